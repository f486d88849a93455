// The pinch-off curve: green, one pixel wide and unbroken, from (56, 267) on the U_DS axis rising ever more
// steeply to (228, 9), through its rows every tenth column.
#include "CharacteristicsPictureFixture.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <utility>

namespace characteristics_test {
namespace {

constexpr int kFirstGreenColumn = 56;
constexpr int kLastGreenColumn = 228;
// Rows count downwards, so the curve's high end has the smaller number: it starts on kBottomRow in
// the first column and ends on kTopRow in the last.
constexpr int kTopRow = 9;
constexpr int kBottomRow = 267;

// Scans the full height of the picture, so a stray green pixel far from the curve shows up as an
// additional run.
std::vector<RowSpan> greenRuns(int x) {
    return runsInColumn(x, 0, kHeight - 1, isGreen);
}

struct GreenSample {
    int column;
    RowSpan rows;
};

std::ostream& operator<<(std::ostream& out, const GreenSample& s) {
    return out << "{column " << s.column << ", " << s.rows << '}';
}

// The same rows stand as pinchOff in the stroke samples of OutputCurvesTest.cpp; a change to the
// curve has to be made in both tables.
const GreenSample kGreenSamples[] = {
    {66, {263, 263}},  {76, {259, 259}},  {86, {254, 254}},  {96, {248, 248}},  {106, {241, 241}},
    {116, {232, 232}}, {126, {223, 223}}, {136, {212, 212}}, {146, {200, 200}}, {156, {186, 187}},
    {166, {170, 171}}, {176, {152, 153}}, {186, {133, 133}}, {196, {110, 111}}, {206, {84, 86}},
    {216, {53, 55}},   {226, {15, 18}},
};

class PinchOffSample : public ::testing::TestWithParam<GreenSample> {};

TEST_P(PinchOffSample, ColumnHasExactlyTheSampledGreenRows) {
    // Comparing whole vectors checks the number of runs as well as their rows.
    EXPECT_EQ(greenRuns(GetParam().column), (std::vector<RowSpan>{GetParam().rows}));
}

INSTANTIATE_TEST_SUITE_P(EveryTenthColumn, PinchOffSample, ::testing::ValuesIn(kGreenSamples),
                         [](const ::testing::TestParamInfo<GreenSample>& info) {
                             return "column_" + std::to_string(info.param.column);
                         });

TEST(PinchOffCurve, StartsOnTheUdsAxisAtTheOriginAndEndsAt228_9) {
    EXPECT_TRUE(isGreen(kFirstGreenColumn, kBottomRow));
    EXPECT_TRUE(isGreen(kLastGreenColumn, kTopRow));
}

TEST(PinchOffCurve, NoGreenOutsideItsSpan) {
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            if (!isGreen(x, y))
                continue;
            // Checks only the bounding rectangle; the tests that follow settle the shape of the
            // line within it.
            EXPECT_TRUE(x >= kFirstGreenColumn && x <= kLastGreenColumn && y >= kTopRow && y <= kBottomRow)
                << "(" << x << ", " << y << ")";
        }
    }
}

TEST(PinchOffCurve, EveryColumnHoldsOneRunOfGreen) {
    for (int x = kFirstGreenColumn; x <= kLastGreenColumn; ++x)
        EXPECT_EQ(greenRuns(x).size(), 1u) << "column " << x;
}

TEST(PinchOffCurve, IsUnbrokenFromColumnToColumn) {
    // Stops one column early because each step also reads column x + 1.
    for (int x = kFirstGreenColumn; x < kLastGreenColumn; ++x) {
        const std::vector<RowSpan> here = greenRuns(x), next = greenRuns(x + 1);
        // Must be an ASSERT: front() on an empty vector below would be undefined behaviour.
        ASSERT_FALSE(here.empty() || next.empty()) << "column " << x;
        // The next column's run begins level with or one row above the top of this one (8-connected).
        EXPECT_GE(next.front().bottom, here.front().top - 1) << "columns " << x << " and " << x + 1;
        // With the check above, this leaves two rows for the lower end of the next run. After rows
        // 84-86 at column 206, the run in column 207 must end on row 83 or 84.
        EXPECT_LE(next.front().bottom, here.front().top) << "columns " << x << " and " << x + 1;
    }
}

TEST(PinchOffCurve, IsOnePixelWide) {
    for (int y = kTopRow; y <= kBottomRow; ++y) {
        for (int x = kFirstGreenColumn; x <= kLastGreenColumn; ++x) {
            if (!isGreen(x, y))
                continue;
            const bool beside = isGreen(x - 1, y) || isGreen(x + 1, y);
            const bool aboveOrBelow = isGreen(x, y - 1) || isGreen(x, y + 1);
            // A level stretch has green only beside a pixel and a steep one only above or below
            // it, so both pass, and so does a diagonal step. A run of several rows must therefore
            // be left diagonally, since a level step from its top would form a corner.
            EXPECT_FALSE(beside && aboveOrBelow) << "a corner two pixels thick at (" << x << ", " << y << ")";
        }
    }
}

TEST(PinchOffCurve, IsOneConnectedLine) {
    std::set<std::pair<int, int>> green;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (isGreen(x, y))
                green.insert({x, y});
    // Flood fill from the curve's lower left end over all eight neighbours. A pixel is queued only
    // when its insertion into reached is new, so each is handled once and the loop ends.
    std::set<std::pair<int, int>> reached{{kFirstGreenColumn, kBottomRow}};
    std::vector<std::pair<int, int>> todo{{kFirstGreenColumn, kBottomRow}};
    while (!todo.empty()) {
        const auto [x, y] = todo.back();
        todo.pop_back();
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (green.count({x + dx, y + dy}) && reached.insert({x + dx, y + dy}).second)
                    todo.push_back({x + dx, y + dy});
    }
    // Everything added to reached comes from green, so equal sizes mean that no green pixel was
    // left unreached.
    EXPECT_EQ(reached.size(), green.size());
}

// The rise over ten columns grows along the curve, up to a row of pixel steps.
TEST(PinchOffCurve, RisesEverMoreSteeply) {
    // Needs green in the column, as front() is taken unchecked. Dividing by 2.0 keeps half rows,
    // so rows 110-111 give 110.5.
    auto middle = [](int x) {
        const RowSpan run = greenRuns(x).front();
        return (run.top + run.bottom) / 2.0;
    };
    double previousRise = 0;
    for (int x = kFirstGreenColumn; x + 10 <= kLastGreenColumn; ++x) {
        // Positive when the curve goes up, since rows fall: from column 66 to 76 it is 263 - 259 =
        // 4, from 206 to 216 it is 85 - 54 = 31.
        const double rise = middle(x) - middle(x + 10);
        EXPECT_GE(rise, previousRise - 1.0) << "columns " << x << " to " << x + 10;
        // Keeps the largest rise so far rather than the last one, so the one-row tolerance cannot
        // add up over many columns into a real flattening.
        previousRise = std::max(previousRise, rise);
    }
}

} // namespace
} // namespace characteristics_test
