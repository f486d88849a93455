// The milliammeter: its ring row by row, the mirrored lower half with its one exception, and the scale.
#include "CircuitPictureFixture.h"

#include <gtest/gtest.h>

#include <ostream>

namespace circuit_test {
namespace {

constexpr int kRingLeft = 421, kRingRight = 466;

std::vector<int> scaleColumns(int row) {
    for (const RowRuns& band : meterScaleRows())
        if (band.firstRow == row)
            return columnsOf(band.runs);
    return {};
}

std::vector<int> merged(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    std::sort(a.begin(), a.end());
    a.erase(std::unique(a.begin(), a.end()), a.end());
    return a;
}

class MeterRow : public testing::TestWithParam<int> {};

// Within the ring's bounds a row is black exactly at the ring's columns and the scale's.
TEST_P(MeterRow, IsBlackExactlyAtTheRingAndTheScale) {
    const int row = GetParam();
    const RowRuns ring = meterRingRows()[std::size_t(row - 184)];
    ASSERT_EQ(ring.firstRow, row);
    EXPECT_EQ(blackColumns(row, kRingLeft - 2, kRingRight + 2),
              merged(columnsOf(ring.runs), scaleColumns(row)));
}

INSTANTIATE_TEST_SUITE_P(Rows184To235, MeterRow, testing::Range(184, 236),
                         [](const testing::TestParamInfo<int>& info) {
                             return "Row" + std::to_string(info.param);
                         });

struct MirrorCase {
    const char* name;
    int row;
    int upperRow; // the row of the upper half it mirrors
};

std::ostream& operator<<(std::ostream& out, const MirrorCase& c) {
    return out << "{name " << c.name << ", row " << c.row << ", upperRow " << c.upperRow << '}';
}

class MeterMirror : public testing::TestWithParam<MirrorCase> {};

TEST_P(MeterMirror, LowerRowRepeatsItsUpperRow) {
    const MirrorCase& c = GetParam();
    EXPECT_EQ(blackColumns(c.row, kRingLeft, kRingRight), blackColumns(c.upperRow, kRingLeft, kRingRight));
}

// Rows 210-235 without the scale's rows (198-206 and their mirrors 213-221) and without the exception 222.
INSTANTIATE_TEST_SUITE_P(Rows, MeterMirror,
                         testing::Values(MirrorCase{"Bottom", 235, 184}, MirrorCase{"Row234", 234, 185},
                                         MirrorCase{"Row231", 231, 188}, MirrorCase{"Row228", 228, 191},
                                         MirrorCase{"Row225", 225, 194}, MirrorCase{"Row223", 223, 196},
                                         MirrorCase{"Row212", 212, 207}, MirrorCase{"Centre", 210, 209}),
                         [](const testing::TestParamInfo<MirrorCase>& info) { return info.param.name; });

TEST(MeterRing, Row222IsTheExceptionToTheMirror) {
    EXPECT_EQ(blackColumns(222, kRingLeft, kRingRight), (std::vector<int>{424, 425, 462, 463}));
    EXPECT_NE(blackColumns(222, kRingLeft, kRingRight), blackColumns(419 - 222, kRingLeft, kRingRight));
}

TEST(MeterRing, IsWhiteInside) {
    // Row 215 mirrors row 204 (columns 422-423 and 464-465); between them only white.
    for (int x = 424; x <= 463; ++x)
        EXPECT_EQ(circuitPicture().pixel(x, 215), kWhite) << "column " << x;
}

TEST(MeterScale, ArcTopIsRow200AndTheMiddleTickColumn443) {
    EXPECT_EQ(blackColumns(200, 436, 447),
              (std::vector<int>{436, 437, 438, 439, 440, 441, 442, 443, 444, 445, 446, 447}));
    for (int row = 198; row <= 201; ++row)
        EXPECT_EQ(circuitPicture().pixel(443, row), kBlack) << "row " << row;
    EXPECT_EQ(circuitPicture().pixel(443, 197), kWhite);
    EXPECT_EQ(circuitPicture().pixel(443, 202), kWhite);
    EXPECT_EQ(circuitPicture().pixel(425, 205), kBlack) << "the arc falls to row 205 on the left";
    EXPECT_EQ(circuitPicture().pixel(461, 205), kBlack) << "and on the right";
}

TEST(MeterScale, HasNoNeedle) {
    // Between the scale and the ring's bottom, the drain lead's column is white: the needle is drawn at run
    // time.
    for (int row = 207; row <= 233; ++row)
        EXPECT_EQ(circuitPicture().pixel(444, row), kWhite) << "row " << row;
}

} // namespace
} // namespace circuit_test
