// Between the sampled columns the curves bend smoothly: no kink where the straight rise meets the bend or the
// bend meets the plateau, no gap where a stroke is steep.
#include "CharacteristicsPictureFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <optional>

namespace characteristics_test {
namespace {

constexpr int kFirstApartColumn = 71; // from here every stroke has a run of its own
constexpr int kLastStrokeColumn = 422;
const int kCrossingColumns[] = {62, 63, 64, 65, 66, 67, 98, 99, 100, 156, 196, 220, 221};

// The black runs of the five strokes in one column, top (0 V) first; nothing where the pinch-off curve's
// green lies on or beside a stroke and the runs do not show the strokes whole.
std::optional<std::array<RowSpan, kCurves>> strokesInColumn(int x) {
    const std::vector<RowSpan> runs = runsInColumn(x, 25, 265, isBlack);
    if (runs.size() != kCurves)
        return std::nullopt;
    std::array<RowSpan, kCurves> strokes{};
    for (int curve = 0; curve < kCurves; ++curve) {
        const RowSpan& run = runs[std::size_t(curve)];
        if (isGreen(x, run.top - 1) || isGreen(x, run.bottom + 1))
            return std::nullopt;
        strokes[std::size_t(curve)] = run;
    }
    return strokes;
}

struct StrokeColumns {
    std::map<int, std::array<RowSpan, kCurves>> known;
    std::vector<int> skipped;
};

const StrokeColumns& strokeColumns() {
    static const StrokeColumns columns = [] {
        StrokeColumns result;
        for (int x = kFirstApartColumn; x <= kLastStrokeColumn; ++x) {
            if (auto strokes = strokesInColumn(x))
                result.known[x] = *strokes;
            else
                result.skipped.push_back(x);
        }
        return result;
    }();
    return columns;
}

double centre(const RowSpan& run) {
    return (run.top + run.bottom) / 2.0;
}

TEST(CurveSmoothness, OnlyColumnsBesideThePinchOffCrossingsAreLeftOut) {
    for (int x : strokeColumns().skipped) {
        bool nearCrossing = false;
        for (int crossing : kCrossingColumns)
            nearCrossing = nearCrossing || std::abs(x - crossing) <= 3;
        EXPECT_TRUE(nearCrossing) << "column " << x << " does not show five separate strokes";
    }
}

// The centre line's bend over five columns each side. A corner between the straight rise and the plateau
// would give 5 rows per unit of slope (8.5 for the 0 V curve, 3.6 for 3 V); a smooth bend and the pixel
// steps stay within 2.5.
TEST(CurveSmoothness, CentreLineSecondDifferenceStaysSmall) {
    constexpr int kSpan = 5;
    constexpr double kLimit = 2.5;
    const auto& known = strokeColumns().known;
    int checked = 0;
    for (const auto& [x, strokes] : known) {
        const auto before = known.find(x - kSpan), after = known.find(x + kSpan);
        if (before == known.end() || after == known.end())
            continue;
        for (int curve = 0; curve < kCurves; ++curve) {
            const std::size_t k = std::size_t(curve);
            const double bend = centre(before->second[k]) - 2 * centre(strokes[k]) + centre(after->second[k]);
            EXPECT_LE(std::abs(bend), kLimit) << "U_GS = " << curve << " V at column " << x;
        }
        ++checked;
    }
    EXPECT_GT(checked, 300);
}

// Rising straight and bending over: the centre line never drops back, and its rise over ten columns only
// shrinks (by up to a row of pixel steps).
TEST(CurveSmoothness, CurvesRiseThenFlattenWithoutRisingAgain) {
    const auto& known = strokeColumns().known;
    for (int curve = 0; curve < kCurves; ++curve) {
        const std::size_t k = std::size_t(curve);
        double smallestRise = 1e9;
        for (const auto& [x, strokes] : known) {
            const auto next = known.find(x + 1), tenOn = known.find(x + 10);
            if (next != known.end()) {
                EXPECT_LE(centre(next->second[k]), centre(strokes[k]) + 0.5)
                    << "U_GS = " << curve << " V drops at column " << x;
            }
            if (tenOn == known.end())
                continue;
            const double rise = centre(strokes[k]) - centre(tenOn->second[k]);
            EXPECT_LE(rise, smallestRise + 1.0) << "U_GS = " << curve << " V steepens at column " << x;
            smallestRise = std::min(smallestRise, rise);
        }
    }
}

// Neighbouring columns of a stroke share at least one row, however steep it is.
TEST(CurveSmoothness, StrokesHaveNoGaps) {
    const auto& known = strokeColumns().known;
    for (const auto& [x, strokes] : known) {
        const auto next = known.find(x + 1);
        if (next == known.end())
            continue;
        for (int curve = 0; curve < kCurves; ++curve) {
            const RowSpan& here = strokes[std::size_t(curve)];
            const RowSpan& there = next->second[std::size_t(curve)];
            EXPECT_TRUE(here.top <= there.bottom && there.top <= here.bottom)
                << "U_GS = " << curve << " V between columns " << x << " and " << x + 1;
        }
    }
}

// Where the strokes still overlap near the origin, every run of ink joins one in the column before, so no
// piece of a stroke stands apart.
TEST(CurveSmoothness, MergedStrokesNearTheOriginAreConnected) {
    for (int x = 58; x < kFirstApartColumn; ++x) {
        const std::vector<RowSpan> before = runsInColumn(x - 1, 150, 265, isInk);
        for (const RowSpan& run : runsInColumn(x, 150, 265, isInk)) {
            bool joined = false;
            for (const RowSpan& other : before)
                joined = joined || (run.top <= other.bottom + 1 && other.top <= run.bottom + 1);
            EXPECT_TRUE(joined) << "column " << x << ", " << run;
        }
    }
}

} // namespace
} // namespace characteristics_test
