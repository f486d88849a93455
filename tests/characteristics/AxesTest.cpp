// The I_D and U_DS axes and their ticks: three-pixel black strokes, a one-pixel point at the far ends,
// square near ends, one-pixel ticks.
#include "CharacteristicsPictureFixture.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace characteristics_test {
namespace {

// A named rectangle of pixels, given as left, top, right, bottom with both ends included: {54, 8,
// 56, 272} is 3 columns by 265 rows, and a single pixel repeats its coordinates.
struct BlockCase {
    const char* name;
    Box block;
};

// GoogleTest finds this operator through the argument's namespace and prints a failing parameter
// with it instead of its raw bytes.
std::ostream& operator<<(std::ostream& out, const BlockCase& c) {
    return out << "{name " << c.name << ", block " << c.block << '}';
}

// The result becomes part of the test's name, where GoogleTest accepts only letters, digits and
// underscores and no duplicates within a suite; names added to the tables below must keep to that.
std::string caseName(const ::testing::TestParamInfo<BlockCase>& info) {
    return info.param.name;
}

// The pinch-off curve leaves the origin along the U_DS axis and is drawn over it there.
constexpr int kPinchOffOnAxisLastColumn = 61;

class AxisInk : public ::testing::TestWithParam<BlockCase> {};

TEST_P(AxisInk, EveryPixelIsBlack) {
    const Box& block = GetParam().block;
    for (int y = block.top; y <= block.bottom; ++y) {
        for (int x = block.left; x <= block.right; ++x) {
            // The exception ends at column 61: from column 62 on, a green pixel fails like any
            // other that is not black.
            if (x <= kPinchOffOnAxisLastColumn && isGreen(x, y))
                continue;
            // EXPECT rather than ASSERT lets the loops go on after a miss, so one run lists each
            // wrong pixel with its colour.
            EXPECT_TRUE(isBlack(x, y)) << "(" << x << ", " << y << ") is " << at(x, y);
        }
    }
}

// Ticks follow the scales: U_DS at column 56 + 40 per volt (3 V: 176), I_D at row 267 - 15 per mA
// (14 mA: 57). Even currents have four-pixel ticks, columns 50 to 53, odd ones only columns 52 and
// 53. The zeros need no entry, as each axis runs on past the other to the length of a tick: down
// to row 272 and left to column 50.
INSTANTIATE_TEST_SUITE_P(
    Strokes, AxisInk,
    ::testing::Values(
        BlockCase{"I_D_axis", {54, 8, 56, 272}}, BlockCase{"I_D_axis_top_point", {55, 7, 55, 7}},
        BlockCase{"U_DS_axis", {50, 266, 463, 268}}, BlockCase{"U_DS_axis_end_point", {464, 267, 464, 267}},
        BlockCase{"U_DS_tick_1V", {96, 269, 96, 272}}, BlockCase{"U_DS_tick_2V", {136, 269, 136, 272}},
        BlockCase{"U_DS_tick_3V", {176, 269, 176, 272}}, BlockCase{"U_DS_tick_4V", {216, 269, 216, 272}},
        BlockCase{"U_DS_tick_5V", {256, 269, 256, 272}}, BlockCase{"U_DS_tick_6V", {296, 269, 296, 272}},
        BlockCase{"U_DS_tick_7V", {336, 269, 336, 272}}, BlockCase{"U_DS_tick_8V", {376, 269, 376, 272}},
        BlockCase{"I_D_tick_14mA", {50, 57, 53, 57}}, BlockCase{"I_D_tick_12mA", {50, 87, 53, 87}},
        BlockCase{"I_D_tick_10mA", {50, 117, 53, 117}}, BlockCase{"I_D_tick_8mA", {50, 147, 53, 147}},
        BlockCase{"I_D_tick_6mA", {50, 177, 53, 177}}, BlockCase{"I_D_tick_4mA", {50, 207, 53, 207}},
        BlockCase{"I_D_tick_2mA", {50, 237, 53, 237}}, BlockCase{"I_D_minor_15mA", {52, 42, 53, 42}},
        BlockCase{"I_D_minor_13mA", {52, 72, 53, 72}}, BlockCase{"I_D_minor_11mA", {52, 102, 53, 102}},
        BlockCase{"I_D_minor_9mA", {52, 132, 53, 132}}, BlockCase{"I_D_minor_7mA", {52, 162, 53, 162}},
        BlockCase{"I_D_minor_5mA", {52, 192, 53, 192}}, BlockCase{"I_D_minor_3mA", {52, 222, 53, 222}},
        BlockCase{"I_D_minor_1mA", {52, 252, 53, 252}}),
    caseName);

// White pixels that give the strokes their ends and the ticks their size.
class AxisOutline : public ::testing::TestWithParam<BlockCase> {};

// Unlike the ink test this one makes no exception for green, and the comparison is with pure
// white, so even a pale anti-aliased shade fails.
TEST_P(AxisOutline, EveryPixelIsWhite) {
    const Box& block = GetParam().block;
    for (int y = block.top; y <= block.bottom; ++y)
        for (int x = block.left; x <= block.right; ++x)
            EXPECT_TRUE(isWhite(x, y)) << "(" << x << ", " << y << ") is " << at(x, y);
}

// Blocks end right where ink begins, so a stroke one pixel too long or too thick is caught: the
// gap between the 1 V and 2 V ticks is columns 97 to 135, with the ticks at 96 and 136. Row 273
// and columns 48 and 49 are the narrow free strips between the ticks and their labels, whose boxes
// start at row 274 and end at column 47; a block widened that way would run into text.
INSTANTIATE_TEST_SUITE_P(
    Ends, AxisOutline,
    ::testing::Values(BlockCase{"left_of_I_D_axis_point", {54, 7, 54, 7}},
                      BlockCase{"right_of_I_D_axis_point", {56, 7, 56, 7}},
                      BlockCase{"above_I_D_axis_point", {54, 6, 56, 6}},
                      BlockCase{"below_I_D_axis_square_end", {53, 273, 57, 273}},
                      BlockCase{"beside_I_D_axis_below_U_DS_axis_left", {53, 269, 53, 272}},
                      BlockCase{"beside_I_D_axis_below_U_DS_axis_right", {57, 269, 57, 272}},
                      BlockCase{"left_of_U_DS_axis_square_end", {49, 265, 49, 269}},
                      BlockCase{"above_U_DS_axis_point", {464, 266, 464, 266}},
                      BlockCase{"below_U_DS_axis_point", {464, 268, 464, 268}},
                      BlockCase{"right_of_U_DS_axis_point", {465, 265, 466, 269}},
                      BlockCase{"left_of_I_D_axis_above_ticks", {50, 8, 53, 41}},
                      BlockCase{"under_the_U_DS_ticks", {58, 273, 464, 273}},
                      BlockCase{"between_U_DS_ticks_1_and_2", {97, 269, 135, 272}},
                      BlockCase{"between_U_DS_ticks_7_and_8", {337, 269, 375, 272}},
                      BlockCase{"after_the_last_U_DS_tick", {377, 269, 464, 272}},
                      BlockCase{"left_of_minor_tick_15mA", {50, 42, 51, 42}},
                      BlockCase{"left_of_minor_tick_1mA", {50, 252, 51, 252}},
                      BlockCase{"between_ticks_14_and_13mA", {50, 58, 53, 71}},
                      BlockCase{"between_ticks_2_and_1mA", {50, 238, 53, 251}},
                      BlockCase{"between_tick_1mA_and_the_U_DS_axis", {50, 253, 53, 265}},
                      BlockCase{"left_of_the_major_ticks", {48, 57, 49, 237}}),
    caseName);

} // namespace
} // namespace characteristics_test
