#include "PixelSets.h"
#include "Reference.h"
#include "Sheet.h"

#include "drawing/Raster.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>

namespace raster_test {
namespace {

struct BoundsCase {
    const char* name;
    int x1, y1, x2, y2;
    Rect covered; // the columns and rows the figure must fill out exactly
};

std::ostream& operator<<(std::ostream& out, const BoundsCase& c) {
    return out << "{name " << c.name << ", x1 " << c.x1 << ", y1 " << c.y1 << ", x2 " << c.x2 << ", y2 "
               << c.y2 << ", covered " << c.covered << '}';
}

// The figure touches all four sides of its box and stays inside it: columns min .. max - 1, rows min .. max
// - 1.
const BoundsCase kBounds[] = {
    {"DrainEndGate0Drain1Upper", 188 + 4, 0, 187, 8, {187, 0, 5, 8}},
    {"DrainEndGate0Drain1Lower", 188 + 4, 64, 187, 55, {187, 55, 5, 9}},
    {"DrainEndGate2Drain2Upper", 188 + 24, 0, 187, 32, {187, 0, 25, 32}},
    {"DrainEndGate2Drain2Lower", 188 + 24, 64, 187, 31, {187, 31, 25, 33}},
    {"DrainEndGate0Drain8Upper", 208, 0, 187, 64, {187, 0, 21, 64}},
    {"DrainEndGate0Drain8Lower", 208, 64, 187, -1, {187, -1, 21, 65}},
    {"DrainEndGate3Drain8Upper", 188 + 35, 0, 187, 88, {187, 0, 36, 88}},
    {"DrainEndGate3Drain8Lower", 188 + 35, 64, 187, -25, {187, -25, 36, 89}},
    {"SourceEndGate1Upper", 38, 0, 46, 8, {38, 0, 8, 8}},
    {"SourceEndGate4Upper", 14, 0, 46, 32, {14, 0, 32, 32}},
    {"SourceEndGate4Lower", 14, 64, 46, 31, {14, 31, 32, 33}},
    {"SinglePixel", 5, 5, 6, 6, {5, 5, 1, 1}},
    {"OneColumn", 5, 0, 6, 9, {5, 0, 1, 9}},
    {"TwoColumns", 5, 0, 7, 40, {5, 0, 2, 40}},
    {"OneRow", 0, 5, 30, 6, {0, 5, 30, 1}},
    {"TwoRows", 0, 5, 40, 7, {0, 5, 40, 2}},
    {"ThreeRows", 0, 5, 90, 8, {0, 5, 90, 3}},
    {"FlatAndWide", 2, 10, 230, 14, {2, 10, 228, 4}},
    {"CornersReversed", 20, 10, 3, 2, {3, 2, 17, 8}},
    {"CornersMixed", 3, 10, 20, 2, {3, 2, 17, 8}},
};

constexpr Rect kBoundsArea{-5, -30, 245, 130};

class EllipseBounds : public testing::TestWithParam<BoundsCase> {};

TEST_P(EllipseBounds, TouchAllFourSidesOfTheBoxAndStayInside) {
    const BoundsCase& c = GetParam();
    Sheet sheet(kBoundsArea);
    sheet.ellipse(c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(boundsOf(united(sheet.pixels(kInk), sheet.pixels(kFill))), c.covered);
    EXPECT_EQ(sheet.touchedBorderPixels(), 0);
}

INSTANTIATE_TEST_SUITE_P(Rules, EllipseBounds, testing::ValuesIn(kBounds),
                         [](const testing::TestParamInfo<BoundsCase>& info) { return info.param.name; });

// The drain end at 0 V / 8 V closes the whole channel: every row of the box.
TEST(Ellipse, DrainEndAtGate0Drain8CoversEveryRowOfTheChannelBox) {
    Sheet sheet({0, 0, 236, 63});
    sheet.ellipse(208, 0, 187, 64);
    for (int y = 0; y < 63; ++y)
        EXPECT_NE(sheet.at({197, y}), kPaper) << "row " << y;
    EXPECT_EQ(sheet.touchedBorderPixels(), 0);
}

struct PictureCase {
    const char* name;
    int width;
    int height;
    std::string expected;
};

// The expected picture is left to the failing comparison, which shows it row by row.
std::ostream& operator<<(std::ostream& out, const PictureCase& c) {
    return out << "{name " << c.name << ", width " << c.width << ", height " << c.height << '}';
}

// Pen and brush in different colours show the outline: the figure's pixels next to its outside.
const PictureCase kPictures[] = {
    {"Disc5x5", 5, 5, rows({".###.", "#ooo#", "#ooo#", "#ooo#", ".###."})},
    {"Disc4x4", 4, 4, rows({".##.", "#oo#", "#oo#", ".##."})},
    {"Disc3x3", 3, 3, rows({"###", "#o#", "###"})},
    {"Disc2x2", 2, 2, rows({"##", "##"})},
    {"Disc7x7", 7, 7, rows({"..###..", ".#ooo#.", "#ooooo#", "#ooooo#", "#ooooo#", ".#ooo#.", "..###.."})},
    {"Ellipse9x5", 9, 5, rows({"..#####..", "##ooooo##", "#ooooooo#", "##ooooo##", "..#####.."})},
    {"Ellipse5x8", 5, 8, rows({".###.", ".#o#.", "#ooo#", "#ooo#", "#ooo#", "#ooo#", ".#o#.", ".###."})},
    // Too thin for the ellipse to reach the box's sides through pixel centres: the middle pair of rows or
    // columns does.
    {"TwoRowsWide", 10, 2, rows({"##########", "##########"})},
    {"TwoColumnsTall", 2, 10, rows({"##", "##", "##", "##", "##", "##", "##", "##", "##", "##"})},
    {"FourRowsVeryWide", 40, 4,
     rows({".......##########################.......", "#######oooooooooooooooooooooooooo#######",
           "#######oooooooooooooooooooooooooo#######", ".......##########################......."})},
};

class EllipsePicture : public testing::TestWithParam<PictureCase> {};

TEST_P(EllipsePicture, IsTheExpectedFigure) {
    const PictureCase& c = GetParam();
    Sheet sheet({0, 0, c.width, c.height});
    sheet.ellipse(0, 0, c.width, c.height);
    EXPECT_EQ(sheet.picture(), c.expected);
    EXPECT_EQ(sheet.writes(), sheet.pixels(kInk).size() + sheet.pixels(kFill).size()) << "each pixel once";
    EXPECT_EQ(sheet.touchedBorderPixels(), 0);
}

INSTANTIATE_TEST_SUITE_P(Shapes, EllipsePicture, testing::ValuesIn(kPictures),
                         [](const testing::TestParamInfo<PictureCase>& info) { return info.param.name; });

PixelSet figureOf(const Sheet& sheet) {
    return united(sheet.pixels(kInk), sheet.pixels(kFill));
}

// Whether the figure's pixels within one row or column are a single unbroken run.
bool isOneRun(const PixelSet& figure, Rect line) {
    PixelSet inLine;
    for (const Pixel& pixel : figure)
        if (line.contains(pixel.first, pixel.second))
            inLine.insert(pixel);
    return !inLine.empty() && boundsOf(inLine).area() == (long long)inLine.size();
}

// For every box up to 24 x 24: the figure fills its box's bounds exactly, is symmetric about both middle
// lines and the same turned by a quarter, and every row and every column of it is one run.
TEST(Ellipse, EverySmallBoxGivesASymmetricConvexFigureThatTouchesAllSides) {
    constexpr int kLargest = 24;
    for (int width = 1; width <= kLargest; ++width)
        for (int height = 1; height <= kLargest; ++height) {
            Sheet sheet({0, 0, width, height});
            sheet.ellipse(0, 0, width, height);
            Sheet turned({0, 0, height, width});
            turned.ellipse(0, 0, height, width);
            const PixelSet figure = figureOf(sheet);
            const PixelSet turnedFigure = figureOf(turned);
            const std::string box = std::to_string(width) + " x " + std::to_string(height);
            ASSERT_EQ(boundsOf(figure), (Rect{0, 0, width, height})) << box;
            for (const auto& [x, y] : figure) {
                ASSERT_TRUE(figure.count({width - 1 - x, y})) << box << " left-right at " << x << ", " << y;
                ASSERT_TRUE(figure.count({x, height - 1 - y})) << box << " top-bottom at " << x << ", " << y;
                ASSERT_TRUE(turnedFigure.count({y, x})) << box << " turned at " << x << ", " << y;
            }
            ASSERT_EQ(figure.size(), turnedFigure.size()) << box;
            for (int y = 0; y < height; ++y)
                ASSERT_TRUE(isOneRun(figure, {0, y, width, 1})) << box << " row " << y;
            for (int x = 0; x < width; ++x)
                ASSERT_TRUE(isOneRun(figure, {x, 0, 1, height})) << box << " column " << x;
        }
}

TEST(Ellipse, CornersInAnyOrderGiveTheSameFigure) {
    const Rect boxes[] = {{2, 3, 9, 6}, {1, 1, 12, 11}, {4, 0, 2, 13}, {0, 5, 14, 3}};
    for (const Rect& box : boxes) {
        Sheet reference({0, 0, 14, 14});
        reference.ellipse(box.x, box.y, box.right(), box.bottom());
        const std::string expected = reference.picture();
        const int corners[][4] = {{box.right(), box.bottom(), box.x, box.y},
                                  {box.x, box.bottom(), box.right(), box.y},
                                  {box.right(), box.y, box.x, box.bottom()}};
        for (const auto& c : corners) {
            Sheet sheet({0, 0, 14, 14});
            sheet.ellipse(c[0], c[1], c[2], c[3]);
            EXPECT_EQ(sheet.picture(), expected) << box;
        }
    }
}

TEST(Ellipse, CornersSharingAColumnOrARowDrawNothing) {
    const int boxes[][4] = {{4, 2, 4, 9}, {2, 6, 11, 6}, {5, 5, 5, 5}, {4, 9, 4, 2}, {-50, 3, -50, 8}};
    for (const auto& b : boxes) {
        Sheet sheet({0, 0, 13, 13});
        sheet.ellipse(b[0], b[1], b[2], b[3], kFill, 3);
        EXPECT_EQ(sheet.writes(), 0u) << b[0] << ", " << b[1] << ", " << b[2] << ", " << b[3];
    }
}

TEST(Ellipse, WithoutABrushOnlyTheOutlineIsDrawn) {
    Sheet sheet({0, 0, 7, 7});
    sheet.ellipse(0, 0, 7, 7, std::nullopt);
    EXPECT_EQ(sheet.picture(),
              rows({"..###..", ".#...#.", "#.....#", "#.....#", "#.....#", ".#...#.", "..###.."}));
}

TEST(Ellipse, WiderPenThickensTheOutlineInwards) {
    Sheet sheet({0, 0, 9, 9});
    sheet.ellipse(0, 0, 9, 9, kFill, 2);
    EXPECT_EQ(sheet.picture(), rows({"..#####..", ".#######.", "##ooooo##", "##ooooo##", "##ooooo##",
                                     "##ooooo##", "##ooooo##", ".#######.", "..#####.."}));
    EXPECT_EQ(sheet.touchedBorderPixels(), 0);
}

// Huge boxes cost only the rows that show: a naive walk over 2^32 rows would never finish.
TEST(Ellipse, HugeBoxesAreCutToTheSurfaceCheaply) {
    {
        Sheet sheet({0, 0, 20, 20});
        drawing::raster::ellipse(sheet.surface(), INT_MIN, INT_MIN, INT_MAX, INT_MAX, kFill, kInk, 1);
        EXPECT_EQ(sheet.pixels(kFill).size(), 400u) << "the middle of a huge disc is all fill";
        EXPECT_EQ(sheet.writes(), 400u);
    }
    {
        Sheet sheet({0, 0, 20, 20});
        drawing::raster::ellipse(sheet.surface(), 1000000000, 1000000000, 2000000000, 2000000000, kFill, kInk,
                                 1);
        drawing::raster::ellipse(sheet.surface(), INT_MIN, 1, INT_MAX, 2, kFill, kInk, 1); // in the border
        EXPECT_EQ(sheet.writes(), 0u) << "far off the surface, or on a row outside the clip";
    }
    {
        // A box 2^32 - 1 pixels tall and 2 wide: its middle pair of columns runs down the whole surface.
        Sheet sheet({0, 0, 20, 20});
        const TPoint at = sheet.toDevice({9, 0});
        drawing::raster::ellipse(sheet.surface(), at.X, INT_MIN, at.X + 2, INT_MAX, kFill, kInk, 1);
        EXPECT_EQ(sheet.pixels(kInk), united(columnPixels(9, 0, 19), columnPixels(10, 0, 19)));
    }
}

struct HugeEdgeCase {
    int x1, y1, x2, y2; // device coordinates
    std::string expected;
};

// Boxes of almost 2^31 pixels, whose squares need 124 bits, chosen where a floating-point estimate of the
// row's reach lands one column pair too far. The pictures were worked out separately with exact big-integer
// arithmetic, pixel by pixel, from the rule.
const HugeEdgeCase kHugeEdges[] = {
    {-1691603048, -505764236, 80506997, 1227761715,
     rows({"ooooo#......", "ooooo#......", "ooooo#......", "oooooo#.....", "oooooo#....."})},
    {-1144909127, -1088089047, 389367404, 75427631,
     rows({"ooooooooo##.", "oooooo###...", "oooo##......", "oo##........", "##.........."})},
};

TEST(Ellipse, EdgeOfAHugeFigureIsExact) {
    for (const HugeEdgeCase& c : kHugeEdges) {
        Sheet sheet({0, 0, 12, 5});
        drawing::raster::ellipse(sheet.surface(), c.x1, c.y1, c.x2, c.y2, kFill, kInk, 1);
        EXPECT_EQ(sheet.picture(), c.expected) << c.x1 << ", " << c.y1 << ", " << c.x2 << ", " << c.y2;
    }
}

// The edge of a large figure, seen through a small sheet, follows the rule exactly.
TEST(Ellipse, EdgeOfALargeFigureMatchesTheReference) {
    const int boxes[][4] = {{-4, -900, 1996, 1100}, {-100000, -3, 100020, 9}, {-7, -20000, 3, 20030}};
    for (const auto& b : boxes) {
        Sheet sheet({0, 0, 16, 16});
        sheet.ellipse(b[0], b[1], b[2], b[3]);
        const Figure expected = referenceEllipse(b[0], b[1], b[2], b[3], true, 1, sheet.area());
        ASSERT_FALSE(expected.pen.empty());
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                EXPECT_EQ(sheet.at({x, y}), expected.colorAt({x, y}))
                    << "(" << x << ", " << y << ") of " << b[0] << ", " << b[1] << ", " << b[2] << ", "
                    << b[3];
    }
}

} // namespace
} // namespace raster_test
