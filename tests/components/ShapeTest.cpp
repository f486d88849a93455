// A shape: a rectangle over its whole size, outlined with the pen and filled with the brush, or the disc
// inscribed in the largest centred square; nothing at all when its width or height is 0.
#include "ComponentsFixture.h"

#include <ostream>

namespace components_test {
namespace {

using namespace components;

class ShapeTest : public FormTest {};

// WithParamInterface adds the parameter alone. TestWithParam would bring in a second
// ::testing::Test base beside the one from FormTest.
class RectangleSizeTest : public FormTest, public ::testing::WithParamInterface<Rect> {};

TEST_P(RectangleSizeTest, CoversExactlyItsRectangleWithPenOutlineAndBrushInterior) {
    const Rect r = GetParam();
    form->AddShape(r, kBlue, kYellow, stRectangle);
    Show();
    for (int y = r.y; y < r.bottom(); ++y)
        for (int x = r.x; x < r.right(); ++x) {
            // The right and bottom ends are exclusive, so the last column is right() - 1. A
            // rectangle one or two pixels wide or high is all outline; in the 3 x 3 one at (10,
            // 10) just (11, 11) shows the brush.
            bool edge = x == r.x || x == r.right() - 1 || y == r.y || y == r.bottom() - 1;
            EXPECT_EQ(form->At(x, y), edge ? kBlue : kYellow) << "at (" << x << ", " << y << ")";
        }
    EXPECT_TRUE(AllOutsideAre(Frame(), Mask({r}), kWhite));
}

INSTANTIATE_TEST_SUITE_P(Sizes, RectangleSizeTest,
                         ::testing::Values(Rect{10, 10, 1, 1}, Rect{10, 10, 2, 3}, Rect{10, 10, 3, 3},
                                           Rect{7, 9, 7, 4}, Rect{20, 5, 1, 6}, Rect{20, 5, 6, 1},
                                           Rect{2, 2, 60, 44}));

class ZeroSizeTest : public FormTest, public ::testing::WithParamInterface<Rect> {};

// The empty mask leaves no pixel out, so the whole frame must be white. A side of 0 beside one of
// 28 must not leave a line of outline either.
TEST_P(ZeroSizeTest, ShowsNothing) {
    form->AddShape(GetParam(), kRed, stRectangle);
    form->AddShape(GetParam(), kRed, stCircle);
    Show();
    EXPECT_TRUE(AllOutsideAre(Frame(), Mask({}), kWhite));
}

INSTANTIATE_TEST_SUITE_P(Sizes, ZeroSizeTest,
                         ::testing::Values(Rect{22, 10, 0, 28}, Rect{10, 10, 5, 0}, Rect{10, 10, 0, 0}));

TEST_F(ShapeTest, ShrinkingToWidthZeroLeavesNothingBehind) {
    TShape* block = form->AddShape({20, 10, 4, 28}, kGreen);
    Show();
    // The shape no longer covers any pixel after this, so the repaint has to come from the area it
    // covered before.
    form->RunEvent([&] { block->SetWidth(0); });
    EXPECT_TRUE(AllOutsideAre(Frame(), Mask({}), kWhite));
    form->RunEvent([&] { block->SetWidth(4); });
    EXPECT_TRUE(AreaIs(Frame(), {20, 10, 4, 28}, kGreen));
}

// A circle in a rectangle that is not square lies in the centred square of the shorter side.
struct CircleCase {
    // The name ends the test's name and must be unique; square is the expected result, worked out
    // by hand from bounds.
    const char* name;
    Rect bounds;
    Rect square;
};

std::ostream& operator<<(std::ostream& out, const CircleCase& c) {
    return out << "{name " << c.name << ", bounds " << c.bounds << ", square " << c.square << '}';
}

class CircleTest : public FormTest, public ::testing::WithParamInterface<CircleCase> {};

// Checks just that nothing is painted outside the square; the five by five test below settles the
// disc's form.
TEST_P(CircleTest, LiesWithinTheLargestCentredSquare) {
    form->AddShape(GetParam().bounds, kRed, stCircle);
    Show();
    EXPECT_TRUE(AllOutsideAre(Frame(), Mask({GetParam().square}), kWhite));
}

// The spare length is split in half: 9 x 5 has 4 to spare, so the square starts at 10 + 2 = 12.
// With 6 x 5 the one spare pixel halves to 0, and the square stays at 10 with the free column on
// the right.
INSTANTIATE_TEST_SUITE_P(Circles, CircleTest,
                         ::testing::Values(CircleCase{"Dot", {10, 10, 5, 5}, {10, 10, 5, 5}},
                                           CircleCase{"Wide", {10, 10, 9, 5}, {12, 10, 5, 5}},
                                           CircleCase{"Tall", {10, 10, 5, 9}, {10, 12, 5, 5}},
                                           CircleCase{"WideByOne", {10, 10, 6, 5}, {10, 10, 5, 5}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShapeTest, AFiveByFiveCircleIsAFilledDiscInItsSquare) {
    form->AddShape({10, 10, 5, 5}, kRed, stCircle);
    Show();
    // Takes coordinates within the circle's square, 0 to 4 each way, and moves them to the form's.
    auto red = [&](int x, int y) { return form->At(10 + x, 10 + y) == kRed; };
    // Filled through the middle row and column, the corners left out.
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(red(i, 2)) << "middle row, column " << i;
        EXPECT_TRUE(red(2, i)) << "middle column, row " << i;
    }
    EXPECT_TRUE(red(1, 1) && red(3, 1) && red(1, 3) && red(3, 3)) << "the inner ring";
    EXPECT_FALSE(red(0, 0) || red(4, 0) || red(0, 4) || red(4, 4)) << "a corner";
    // Round: the same seen mirrored or turned.
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x) {
            EXPECT_EQ(red(x, y), red(4 - x, y)) << "(" << x << ", " << y << ")";
            EXPECT_EQ(red(x, y), red(x, 4 - y)) << "(" << x << ", " << y << ")";
            // Together with the two mirrorings this covers all eight symmetries of a square. The
            // eight pixels beside the corners, such as (1, 0), are not fixed by the checks above,
            // but they must all be red or all not.
            EXPECT_EQ(red(x, y), red(y, x)) << "(" << x << ", " << y << ")";
        }
}

TEST_F(ShapeTest, AMovingDotLeavesNoTrail) {
    TShape* dot = form->AddShape({10, 10, 5, 5}, kRed, stCircle);
    Show();
    const Bitmap start = Frame();
    // Steps of one pixel make the old and new places overlap; the jump back from 30 to 10 is wider
    // than the dot, so there they lie apart. Both must be cleaned up.
    for (int step = 1; step <= 20; ++step)
        form->RunEvent([&] { dot->SetLeft(10 + step); });
    form->RunEvent([&] { dot->SetLeft(10); });
    EXPECT_TRUE(SamePixels(start, Frame()));
}

} // namespace
} // namespace components_test
