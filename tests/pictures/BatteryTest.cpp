// The two adjustable batteries: plates, "+" signs and arrows pixel by pixel, and the U_DS battery as the U_GS
// battery moved.
#include "CircuitPictureFixture.h"

#include <gtest/gtest.h>

#include <ostream>

namespace circuit_test {
namespace {

// One pixel and the colour it must have. The name becomes the end of the test's name, so it has to
// be unique in the list and made of letters, digits or underscores.
struct BatteryPixelCase {
    const char* name;
    Pixel pixel;
    TColor colour;
};

// GoogleTest prints the parameter with this when a case fails.
std::ostream& operator<<(std::ostream& out, const BatteryPixelCase& c) {
    return out << "{name " << c.name << ", pixel " << c.pixel << ", colour " << c.colour << '}';
}

class BatteryPixel : public testing::TestWithParam<BatteryPixelCase> {};

TEST_P(BatteryPixel, HasItsColour) {
    const BatteryPixelCase& c = GetParam();
    EXPECT_EQ(circuitPicture().pixel(c.pixel.x, c.pixel.y), c.colour);
}

// Many cases come as neighbours, one black and one white, which pins an edge to the pixel: (97,
// 95) is the short plate's narrower top row and (96, 95) its cut corner. UdsPlusNotAtUgsOffset
// guards the plus sign's different shift: the U_GS arm starts at column 111, and 111 + 199 = 310
// must be white.
INSTANTIATE_TEST_SUITE_P(UgsAndUds, BatteryPixel,
                         testing::Values(BatteryPixelCase{"UgsShortPlateCutCornerTop", {96, 95}, kWhite},
                                         BatteryPixelCase{"UgsShortPlateTopMiddle", {97, 95}, kBlack},
                                         BatteryPixelCase{"UgsShortPlateCutCornerBottom", {99, 111}, kWhite},
                                         BatteryPixelCase{"UgsLongPlateTip", {107, 84}, kBlack},
                                         BatteryPixelCase{"UgsLongPlateBesideTip", {106, 84}, kWhite},
                                         BatteryPixelCase{"UgsLongPlateBottomTip", {107, 122}, kBlack},
                                         BatteryPixelCase{"UgsLongPlateBelowTip", {107, 123}, kWhite},
                                         BatteryPixelCase{"UgsGapBetweenPlates", {104, 103}, kWhite},
                                         BatteryPixelCase{"UgsPlusCentre", {113, 114}, kBlack},
                                         BatteryPixelCase{"UgsPlusArmEnd", {116, 115}, kBlack},
                                         BatteryPixelCase{"UgsPlusCorner", {112, 113}, kWhite},
                                         BatteryPixelCase{"UgsArrowTip", {119, 86}, kBlack},
                                         BatteryPixelCase{"UgsArrowAboveTip", {119, 85}, kWhite},
                                         BatteryPixelCase{"UgsArrowLowerEnd", {89, 116}, kBlack},
                                         BatteryPixelCase{"UgsArrowBelowLowerEnd", {89, 117}, kWhite},
                                         BatteryPixelCase{"UgsArrowCrossesGap", {101, 103}, kBlack},
                                         BatteryPixelCase{"UdsShortPlateTop", {296, 250}, kBlack},
                                         BatteryPixelCase{"UdsShortPlateCutCorner", {295, 250}, kWhite},
                                         BatteryPixelCase{"UdsLongPlateTip", {306, 239}, kBlack},
                                         BatteryPixelCase{"UdsLongPlateBottomTip", {306, 277}, kBlack},
                                         BatteryPixelCase{"UdsGapBetweenPlates", {302, 258}, kWhite},
                                         BatteryPixelCase{"UdsPlusCentre", {313, 269}, kBlack},
                                         BatteryPixelCase{"UdsPlusLeftArm", {311, 270}, kBlack},
                                         BatteryPixelCase{"UdsPlusNotAtUgsOffset", {310, 269}, kWhite},
                                         BatteryPixelCase{"UdsArrowTip", {318, 241}, kBlack},
                                         BatteryPixelCase{"UdsArrowLowerEnd", {288, 271}, kBlack}),
                         [](const testing::TestParamInfo<BatteryPixelCase>& info) {
                             return info.param.name;
                         });

// This proves that the arrow's pixels are there, not that their neighbours are free of black; the
// exact rows in the next test look for surplus pixels.
TEST(UgsBattery, ArrowIsBlackAtEveryGivenPixel) {
    for (const Pixel& p : batteryArrowPixels())
        EXPECT_EQ(circuitPicture().pixel(p.x, p.y), kBlack) << "(" << p.x << ", " << p.y << ")";
}

// The search starts at column 109 because the long plate's last column is 108.
TEST(UgsBattery, ArrowHeadRowsAreExact) {
    // Right of the long plate, above the wire, only the arrow is drawn.
    EXPECT_EQ(blackColumns(88, 109, 125), (std::vector<int>{115, 116, 117, 118}));
    // Column 114 is the white gap between the shaft (112-113) and the head (115-117).
    EXPECT_EQ(blackColumns(90, 109, 125), (std::vector<int>{112, 113, 115, 116, 117}));
    EXPECT_EQ(blackColumns(92, 109, 125), (std::vector<int>{113, 114, 116}));
    EXPECT_EQ(blackColumns(97, 109, 125), (std::vector<int>{109}));
}

// The compared box also takes in the wire on both sides of the battery, so rows 102-104 of the
// U_GS branch are matched with rows 257-259 of the bottom wire.
TEST(UdsBattery, IsTheUgsBatteryMoved199ColumnsAnd155RowsButForThePlusSign) {
    const Box ugs{86, 120, 80, 124};
    const Box ugsPlus{111, 116, 112, 117};
    const Box udsPlus{310, 316, 267, 272}; // where the moved sign would be, and one column right of it
    for (int y = ugs.top; y <= ugs.bottom; ++y) {
        for (int x = ugs.left; x <= ugs.right; ++x) {
            const int ux = x + 199, uy = y + 155;
            // Both signs are left out. The U_GS sign moved by 199 covers columns 310-315; the real
            // one reaches 316, which corresponds to column 117 here and lies outside ugsPlus, so
            // the second condition is needed too.
            if (ugsPlus.contains(x, y) || udsPlus.contains(ux, uy))
                continue;
            // The assertion ends the test at the first difference; a battery that is off by one
            // column would otherwise report a long list of pixels.
            ASSERT_EQ(circuitPicture().pixel(ux, uy), circuitPicture().pixel(x, y))
                << "U_GS (" << x << ", " << y << ") against U_DS (" << ux << ", " << uy << ")";
        }
    }
}

// The sign occupies columns 111-116 and rows 112-117. The loops go one pixel further on each side,
// so the white margin is compared as well and a sign that has grown is noticed.
TEST(UdsBattery, PlusSignIsTheUgsSignMoved200Columns) {
    for (int y = 111; y <= 118; ++y)
        for (int x = 110; x <= 117; ++x)
            EXPECT_EQ(circuitPicture().pixel(x + 200, y + 155), circuitPicture().pixel(x, y))
                << "(" << x << ", " << y << ")";
}

} // namespace
} // namespace circuit_test
