#include "PixelSets.h"
#include "Reference.h"
#include "Sheet.h"

#include "tests/support/PortableRandom.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <ostream>

namespace raster_test {
namespace {

struct ThinLineCase {
    const char* name;
    TPoint from;
    TPoint to;
    PixelSet expected;
};

// The expected pixels by count only: the failing comparison lists them.
std::ostream& operator<<(std::ostream& out, const ThinLineCase& c) {
    return out << "{name " << c.name << ", from " << c.from << ", to " << c.to << ", expected "
               << c.expected.size() << " pixels}";
}

// On a 13 x 13 sheet, mostly from its middle pixel (6, 6): every pixel of the line but the end point.
const ThinLineCase kThinLines[] = {
    {"EastSouthEast", {6, 6}, {11, 8}, {{6, 6}, {7, 6}, {8, 7}, {9, 7}, {10, 8}}},
    {"SouthSouthEast", {6, 6}, {8, 11}, {{6, 6}, {6, 7}, {7, 8}, {7, 9}, {8, 10}}},
    {"SouthSouthWest", {6, 6}, {4, 11}, {{6, 6}, {6, 7}, {5, 8}, {5, 9}, {4, 10}}},
    {"WestSouthWest", {6, 6}, {1, 8}, {{6, 6}, {5, 6}, {4, 7}, {3, 7}, {2, 8}}},
    {"WestNorthWest", {6, 6}, {1, 4}, {{6, 6}, {5, 6}, {4, 5}, {3, 5}, {2, 4}}},
    {"NorthNorthWest", {6, 6}, {4, 1}, {{6, 6}, {6, 5}, {5, 4}, {5, 3}, {4, 2}}},
    {"NorthNorthEast", {6, 6}, {8, 1}, {{6, 6}, {6, 5}, {7, 4}, {7, 3}, {8, 2}}},
    {"EastNorthEast", {6, 6}, {11, 4}, {{6, 6}, {7, 6}, {8, 5}, {9, 5}, {10, 4}}},
    {"DiagonalSouthEast", {6, 6}, {10, 10}, {{6, 6}, {7, 7}, {8, 8}, {9, 9}}},
    {"DiagonalNorthWest", {6, 6}, {2, 2}, {{6, 6}, {5, 5}, {4, 4}, {3, 3}}},
    // A line passing halfway between two pixels takes the one with the larger coordinate, either way round.
    {"HalfwayDownRight", {6, 6}, {10, 8}, {{6, 6}, {7, 7}, {8, 7}, {9, 8}}},
    {"HalfwayUpLeft", {10, 8}, {6, 6}, {{10, 8}, {9, 8}, {8, 7}, {7, 7}}},
    {"HalfwayUpRight", {6, 6}, {10, 4}, {{6, 6}, {7, 6}, {8, 5}, {9, 5}}},
    {"HalfwaySteep", {6, 6}, {8, 10}, {{6, 6}, {7, 7}, {7, 8}, {8, 9}}},
    {"HorizontalRight", {3, 6}, {9, 6}, rowPixels(6, 3, 8)},
    {"HorizontalLeft", {9, 6}, {3, 6}, rowPixels(6, 4, 9)},
    {"VerticalDown", {6, 2}, {6, 8}, columnPixels(6, 2, 7)},
    {"VerticalUp", {6, 8}, {6, 2}, columnPixels(6, 3, 8)},
    {"SingleStepRight", {6, 6}, {7, 6}, {{6, 6}}},
    {"SingleStepUp", {6, 6}, {6, 5}, {{6, 6}}},
    {"SingleStepDiagonal", {6, 6}, {5, 7}, {{6, 6}}},
    {"ZeroLength", {6, 6}, {6, 6}, {}},
    {"ZeroLengthOnTheEdge", {0, 12}, {0, 12}, {}},
};

class ThinLine : public testing::TestWithParam<ThinLineCase> {};

TEST_P(ThinLine, SetsEveryPixelButTheEndPoint) {
    const ThinLineCase& c = GetParam();
    Sheet sheet({0, 0, 13, 13});
    sheet.line(c.from, c.to);
    EXPECT_EQ(sheet.pixels(kInk), c.expected) << sheet.picture();
    EXPECT_EQ(sheet.writes(), c.expected.size()) << "each pixel written once";
    EXPECT_EQ(sheet.touchedBorderPixels(), 0);
}

INSTANTIATE_TEST_SUITE_P(Rules, ThinLine, testing::ValuesIn(kThinLines),
                         [](const testing::TestParamInfo<ThinLineCase>& info) { return info.param.name; });

struct WideLineCase {
    const char* name;
    TPoint from;
    TPoint to;
    int penWidth;
    std::string expected;
};

// The expected picture is left to the failing comparison, which shows it row by row.
std::ostream& operator<<(std::ostream& out, const WideLineCase& c) {
    return out << "{name " << c.name << ", from " << c.from << ", to " << c.to << ", penWidth " << c.penWidth
               << '}';
}

// On an 11 x 9 sheet. A 2-pixel pen adds the pixel below a flat line, right of a steep one, and reaches the
// end.
const WideLineCase kWideLines[] = {
    {"HorizontalTwoWide",
     {2, 3},
     {8, 3},
     2,
     rows({"...........", "...........", "...........", "..#######..", "..#######..", "...........",
           "...........", "...........", "..........."})},
    {"HorizontalTwoWideLeftwards",
     {8, 3},
     {2, 3},
     2,
     rows({"...........", "...........", "...........", "..#######..", "..#######..", "...........",
           "...........", "...........", "..........."})},
    {"VerticalTwoWide",
     {3, 1},
     {3, 7},
     2,
     rows({"...........", "...##......", "...##......", "...##......", "...##......", "...##......",
           "...##......", "...##......", "..........."})},
    {"FlatTwoWide",
     {2, 3},
     {8, 5},
     2,
     rows({"...........", "...........", "...........", "..##.......", "..#####....", "....#####..",
           ".......##..", "...........", "..........."})},
    {"SteepTwoWide",
     {3, 1},
     {5, 7},
     2,
     rows({"...........", "...##......", "...##......", "....##.....", "....##.....", "....##.....",
           ".....##....", ".....##....", "..........."})},
    {"DiagonalTwoWide",
     {2, 1},
     {7, 6},
     2,
     rows({"...........", "..#........", "..##.......", "...##......", "....##.....", ".....##....",
           "......##...", ".......#...", "..........."})},
    {"HorizontalThreeWide",
     {2, 3},
     {8, 3},
     3,
     rows({"...........", "...........", "..#######..", "..#######..", "..#######..", "...........",
           "...........", "...........", "..........."})},
    {"ZeroLengthTwoWide",
     {5, 4},
     {5, 4},
     2,
     rows({"...........", "...........", "...........", "...........", "...........", "...........",
           "...........", "...........", "..........."})},
};

class WideLine : public testing::TestWithParam<WideLineCase> {};

TEST_P(WideLine, IsThePenWideFromStartToEnd) {
    const WideLineCase& c = GetParam();
    Sheet sheet({0, 0, 11, 9});
    sheet.line(c.from, c.to, c.penWidth);
    EXPECT_EQ(sheet.picture(), c.expected);
    EXPECT_EQ(sheet.touchedBorderPixels(), 0);
}

INSTANTIATE_TEST_SUITE_P(Rules, WideLine, testing::ValuesIn(kWideLines),
                         [](const testing::TestParamInfo<WideLineCase>& info) { return info.param.name; });

TEST(Line, PenNarrowerThanOnePixelDrawsOnePixelWide) {
    for (int penWidth : {0, -3}) {
        Sheet sheet({0, 0, 13, 13});
        sheet.line({6, 6}, {11, 8}, penWidth);
        EXPECT_EQ(sheet.pixels(kInk), (PixelSet{{6, 6}, {7, 6}, {8, 7}, {9, 7}, {10, 8}}))
            << "pen " << penWidth;
    }
}

// A line and its reverse run through the same pixels: a 1-pixel one differs only in which end it leaves out,
// a wider one not at all.
TEST(Line, ReverseRunsThroughTheSamePixels) {
    testing_support::PortableRandom random(20240611);
    for (int round = 0; round < 400; ++round) {
        const TPoint a{random.between(-4, 22), random.between(-4, 22)};
        const TPoint b{random.between(-4, 22), random.between(-4, 22)};
        for (int penWidth : {1, 2, 3}) {
            Sheet forward({0, 0, 19, 19});
            Sheet backward({0, 0, 19, 19});
            forward.line(a, b, penWidth);
            backward.line(b, a, penWidth);
            PixelSet forwardPixels = forward.pixels(kInk);
            PixelSet backwardPixels = backward.pixels(kInk);
            if (penWidth == 1 && a != b) {
                for (const TPoint& end : {a, b})
                    if (forward.area().contains(end.X, end.Y)) {
                        forwardPixels.insert({end.X, end.Y});
                        backwardPixels.insert({end.X, end.Y});
                    }
            }
            EXPECT_EQ(forwardPixels, backwardPixels) << a << " to " << b << ", pen " << penWidth;
        }
    }
}

// For every direction: at each step along the major axis exactly two neighbouring pixels across it, from the
// start to the end point, all of one piece.
TEST(Line, TwoPixelLineIsSolidAndTwoPixelsWideInEveryDirection) {
    const TPoint centre{12, 12};
    constexpr int kRadius = 9;
    for (int i = -kRadius; i < kRadius; ++i) {
        for (const TPoint end :
             {TPoint{centre.X + i, centre.Y - kRadius}, TPoint{centre.X + kRadius, centre.Y + i},
              TPoint{centre.X - i, centre.Y + kRadius}, TPoint{centre.X - kRadius, centre.Y - i}}) {
            Sheet sheet({0, 0, 25, 25});
            sheet.line(centre, end, 2);
            const PixelSet pixels = sheet.pixels(kInk);
            const bool steep = std::abs(end.Y - centre.Y) > std::abs(end.X - centre.X);
            EXPECT_EQ(pixels.size(), std::size_t(2 * (kRadius + 1))) << "to " << end;
            EXPECT_TRUE(pixels.count({centre.X, centre.Y}) && pixels.count({end.X, end.Y})) << "to " << end;
            EXPECT_TRUE(isFourConnected(pixels)) << "to " << end << '\n' << sheet.picture();
            for (const auto& [x, y] : pixels) {
                const Pixel partnerAfter = steep ? Pixel{x + 1, y} : Pixel{x, y + 1};
                const Pixel partnerBefore = steep ? Pixel{x - 1, y} : Pixel{x, y - 1};
                EXPECT_NE(pixels.count(partnerAfter), pixels.count(partnerBefore))
                    << "pixel (" << x << ", " << y << ") of the line to " << end << " lacks its one partner";
            }
        }
    }
}

TEST(Line, FarOutsideTheSurfaceWritesNothing) {
    Sheet sheet({0, 0, 13, 13});
    sheet.line({-100, -50}, {200, -2}, 1);
    sheet.line({-100000, 20}, {100000, 40}, 2);
    sheet.line({14, -1000}, {13, 1000}, 1);
    EXPECT_EQ(sheet.writes(), 0u);
    EXPECT_EQ(sheet.touchedBorderPixels(), 0);
}

// A pen billions of pixels wide spreads across the line only: a flat line covers its own columns on every
// row.
TEST(Line, AbsurdlyWidePenSpreadsAcrossTheWholeSurface) {
    Sheet flat({0, 0, 13, 13});
    flat.line({6, 6}, {8, 7}, INT_MAX);
    EXPECT_EQ(flat.pixels(kInk),
              united(united(columnPixels(6, 0, 12), columnPixels(7, 0, 12)), columnPixels(8, 0, 12)));
    Sheet steep({0, 0, 13, 13});
    steep.line({6, 2}, {7, 4}, INT_MAX);
    EXPECT_EQ(steep.pixels(kInk),
              united(united(rowPixels(2, 0, 12), rowPixels(3, 0, 12)), rowPixels(4, 0, 12)));
    EXPECT_EQ(flat.touchedBorderPixels() + steep.touchedBorderPixels(), 0);
}

// A long line through the sheet is worked out only on the rows that can show it.
TEST(Line, LongLineThroughTheSurfaceMatchesTheRuleWhereItShows) {
    Sheet sheet({0, 0, 13, 13});
    constexpr int kFar = 100000000; // the line runs 2 kFar columns and kFar rows either side of (6, 6)
    sheet.line({6 - 2 * kFar, 6 - kFar}, {6 + 2 * kFar, 6 + kFar}, 1);
    PixelSet expected;
    for (int x = 0; x < 13; ++x) {
        const int twiceRise = x - 6; // y = 6 + (x - 6) / 2, a halfway point going down
        expected.insert({x, 6 + (twiceRise + (twiceRise > 0 ? 1 : 0)) / 2});
    }
    EXPECT_EQ(sheet.pixels(kInk), expected) << sheet.picture();
}

} // namespace
} // namespace raster_test
