// The milliammeter's needle: a red line two pixels wide from the pivot at the bottom of the dial to the
// drain current on the scale. Coordinates are the meter box's own (panel minus (424, 185)).
#include "PanelPixels.h"
#include "WindowData.h"
#include "WindowFixture.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace unit_test {
namespace {

class NeedlePixels : public WindowTest {
  protected:
    [[nodiscard]] bool RedAt(int x, int y) const { return At(kMeterBox.x + x, kMeterBox.y + y) == kRed; }
    [[nodiscard]] int TopmostRedRow() const {
        for (int y = 0; y < kMeterBox.height; ++y)
            for (int x = 0; x < kMeterBox.width; ++x)
                if (RedAt(x, y))
                    return y;
        return -1;
    }
};

struct NeedleCase {
    int ugs, uds;
    NeedleTip tip;
};

std::ostream& operator<<(std::ostream& out, const NeedleCase& c) {
    return out << "{Ugs " << c.ugs << ", Uds " << c.uds << ", tip " << c.tip << '}';
}

// One setting for each end point that occurs.
constexpr NeedleCase kNeedleCases[] = {
    {0, 0, {0, 23}},  {4, 5, {0, 23}},  {3, 1, {4, 21}},  {2, 1, {7, 20}},  {1, 1, {10, 19}},
    {0, 1, {12, 18}}, {2, 2, {13, 18}}, {2, 6, {14, 17}}, {1, 2, {20, 15}}, {0, 2, {24, 16}},
    {1, 3, {26, 17}}, {1, 7, {27, 18}}, {0, 3, {36, 21}}, {0, 6, {40, 23}},
};

class NeedleEnds : public NeedlePixels, public ::testing::WithParamInterface<NeedleCase> {};

TEST_P(NeedleEnds, SolidRedLineFromThePivotToTheTip) {
    ReachState(GetParam().ugs, GetParam().uds);
    EXPECT_TRUE(MeterShowsOnlyNeedleTo(Frame(), GetParam().tip));
}

INSTANTIATE_TEST_SUITE_P(Needle, NeedleEnds, ::testing::ValuesIn(kNeedleCases),
                         [](const ::testing::TestParamInfo<NeedleCase>& info) {
                             return "Ugs" + std::to_string(info.param.ugs) + "_Uds" +
                                    std::to_string(info.param.uds);
                         });

TEST_F(NeedlePixels, AtStartItLeansLeftToTheBoxEdge) {
    EXPECT_TRUE(RedAt(0, 23) || RedAt(0, 24)) << "the needle does not reach the box's left edge at row 23";
    EXPECT_GE(TopmostRedRow(), 22);
    EXPECT_TRUE(RedAt(20, 47) || RedAt(19, 47) || RedAt(21, 47)) << "nothing red above the pivot";
}

// At the largest current the tip (40, 23) lies one column beyond the box: the needle is cut at column 39.
TEST_F(NeedlePixels, AtFullCurrentItIsCutAtTheBoxEdge) {
    ReachState(0, 4);
    bool reachesEdge = false;
    for (int y = 22; y <= 25; ++y)
        reachesEdge = reachesEdge || RedAt(39, y);
    EXPECT_TRUE(reachesEdge) << "the needle does not reach column 39";
    for (int y = kMeterBox.y; y < kMeterBox.bottom(); ++y)
        EXPECT_EQ(At(kMeterBox.right(), y), PictureBeneath(kMeterBox.right(), y)) << "panel row " << y;
    EXPECT_GE(TopmostRedRow(), 22);
}

// At 1 V and 2 V it stands upright, two columns wide, its tip at the top of the scale arc.
TEST_F(NeedlePixels, UprightAtMidScale) {
    ReachState(1, 2);
    for (int y = 16; y <= 47; ++y) {
        int red = 0;
        for (int x = 0; x < kMeterBox.width; ++x)
            if (RedAt(x, y)) {
                EXPECT_GE(x, 19) << "row " << y;
                EXPECT_LE(x, 21) << "row " << y;
                ++red;
            }
        EXPECT_EQ(red, 2) << "row " << y;
    }
    EXPECT_GE(TopmostRedRow(), 14);
    EXPECT_LE(TopmostRedRow(), 16);
}

TEST_F(NeedlePixels, OnlyOneNeedleAfterManyClicks) {
    const int path[][2] = {{0, 8}, {1, 2}, {3, 2}, {0, 1}, {4, 1}, {2, 7}, {0, 3}};
    for (const auto& [ugs, uds] : path) {
        ReachState(ugs, uds);
        ASSERT_TRUE(MeterShowsOnlyNeedleTo(Frame(), NeedleTipForRow(kOperatingRow[ugs][uds])))
            << "at Ugs " << ugs << ", Uds " << uds;
    }
}

} // namespace
} // namespace unit_test
