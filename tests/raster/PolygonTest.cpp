/*
 * Checks the pixels that Sheet::polygon sets, from small figures written out by hand to large ones
 * cut off by the sheet. The small cases compare a whole picture, or a pixel set and a write count,
 * with literal expectations; the depletion layers and the polygon with far-off points are compared
 * pixel by pixel with referencePolygon. Every test draws on a Sheet of its own, so no state passes
 * from one to the next. The parameterised suites take their cases from tables, whose stream
 * operators share printPoints.
 */
#include "PixelSets.h"
#include "Reference.h"
#include "Sheet.h"

#include "tests/support/PortableRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace raster_test {
namespace {

// Each point names the centre of its pixel: the fill and the outline meet without a gap.
TEST(Polygon, TriangleIsFilledAndOutlinedAlongEveryEdge) {
    Sheet sheet({0, 0, 13, 13});
    // The slanted edge lies on x + y = 12: row 4 has ink in columns 2 and 8 with fill in 3 to 7,
    // while row 9 has ink in 2 and 3 and no room for fill.
    sheet.polygon({{2, 2}, {10, 2}, {2, 10}});
    EXPECT_EQ(sheet.picture(),
              rows({".............", ".............", "..#########..", "..#oooooo#...", "..#ooooo#....",
                    "..#oooo#.....", "..#ooo#......", "..#oo#.......", "..#o#........", "..##.........",
                    "..#..........", ".............", "............."}));
    EXPECT_EQ(sheet.touchedBorderPixels(), 0);
}

TEST(Polygon, WithoutABrushOnlyTheOutlineIsDrawn) {
    Sheet sheet({0, 0, 8, 7});
    sheet.polygon({{1, 1}, {6, 1}, {6, 5}, {1, 5}}, std::nullopt);
    EXPECT_EQ(sheet.picture(),
              rows({"........", ".######.", ".#....#.", ".#....#.", ".#....#.", ".######.", "........"}));
}

// A square gone round twice crosses every row four times: the alternate rule leaves it hollow.
TEST(Polygon, FillFollowsTheAlternateRule) {
    Sheet sheet({0, 0, 8, 7});
    // For a pixel inside, the side at x = 6 lies to its right twice, and an even count means
    // outside. A winding rule would see two turns and fill the square.
    sheet.polygon({{1, 1}, {6, 1}, {6, 5}, {1, 5}, {1, 1}, {6, 1}, {6, 5}, {1, 5}});
    EXPECT_EQ(sheet.picture(),
              rows({"........", ".######.", ".#....#.", ".#....#.", ".#....#.", ".######.", "........"}));

    Sheet star({0, 0, 21, 21});
    // At (10, 11) the edges to the right pass at about x = 13.3 and 15.1, two crossings, hence
    // paper. At (10, 4) just one does, at x = 11.2, hence fill.
    star.polygon({{10, 0}, {16, 20}, {0, 7}, {20, 7}, {4, 20}});
    EXPECT_EQ(star.at({10, 11}), kPaper) << "the pentagram's middle is crossed twice\n" << star.picture();
    EXPECT_EQ(star.at({10, 4}), kFill) << "its top point is crossed once\n" << star.picture();
}

// Unless all its points coincide: then it has no edge and draws nothing.
TEST(Polygon, CoversAllItsPointsWithAOnePixelPen) {
    // The fixed seed makes every run test the same polygons, so the round number in a message is
    // enough to find a failing one again.
    testing_support::PortableRandom random(7);
    for (int round = 0; round < 200; ++round) {
        std::vector<TPoint> points(std::size_t(random.between(2, 9)));
        for (TPoint& point : points)
            point = {random.between(0, 16), random.between(0, 16)};
        Sheet sheet({0, 0, 17, 17});
        sheet.polygon(points);
        // With all points equal, each edge has zero length and draws nothing, so the check for ink
        // below would fail on such a round.
        if (std::all_of(points.begin(), points.end(), [&](const TPoint& p) { return p == points[0]; })) {
            EXPECT_EQ(sheet.writes(), 0u) << "round " << round;
            continue;
        }
        // A 1-pixel edge leaves its end point out, so a corner relies on the next edge, which
        // starts there. For a point repeated in succession, it is the first edge of non-zero
        // length leaving it that sets the pixel.
        for (const TPoint& point : points)
            EXPECT_EQ(sheet.at({point.X, point.Y}), kInk) << "point " << point << " of round " << round;
    }
}

void printPoints(std::ostream& out, const std::vector<TPoint>& points) {
    out << '[';
    for (std::size_t i = 0; i < points.size(); ++i)
        out << (i ? " " : "") << points[i];
    out << ']';
}

struct DegenerateCase {
    const char* name;
    std::vector<TPoint> points;
    PixelSet expected;
    // Counts repeated writes too: the sum over the edges of the larger of |dx| and |dy|.
    // ThreePointsOnOneColumn makes 7 + 4 + 3 = 14 writes on 8 distinct pixels.
    std::uint64_t writes;
};

// The expected pixels by count only: the failing comparison lists them.
std::ostream& operator<<(std::ostream& out, const DegenerateCase& c) {
    out << "{name " << c.name << ", points ";
    printPoints(out, c.points);
    return out << ", expected " << c.expected.size() << " pixels, writes " << c.writes << '}';
}

// Polygons without an inside draw just their outline lines, each leaving its end point to the next.
const DegenerateCase kDegenerate[] = {
    // Out and back along one row, each end given twice: 7 pixels out, 7 back.
    {"FlatWithRepeatedPoints", {{2, 3}, {9, 3}, {9, 3}, {2, 3}}, rowPixels(3, 2, 9), 14},
    {"TwoPoints", {{4, 1}, {4, 8}}, columnPixels(4, 1, 8), 14},
    {"ThreePointsOnOneColumn", {{5, 2}, {5, 9}, {5, 5}}, columnPixels(5, 2, 9), 7 + 4 + 3},
    {"ThreePointsOnADiagonal",
     {{1, 1}, {7, 7}, {4, 4}},
     {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}},
     6 + 3 + 3},
    {"OnePoint", {{5, 5}}, {}, 0},
    {"AllPointsEqual", {{5, 5}, {5, 5}, {5, 5}}, {}, 0},
    {"NoPoints", {}, {}, 0},
};

class DegeneratePolygon : public testing::TestWithParam<DegenerateCase> {};

TEST_P(DegeneratePolygon, DrawsOnlyItsOutline) {
    const DegenerateCase& c = GetParam();
    Sheet sheet({0, 0, 11, 11});
    sheet.polygon(c.points);
    EXPECT_EQ(sheet.pixels(kInk), c.expected) << sheet.picture();
    // No row has an odd number of crossings: horizontal edges do not count, and edges lying on one
    // line cross a row in pairs at the same x.
    EXPECT_TRUE(sheet.pixels(kFill).empty()) << sheet.picture();
    EXPECT_EQ(sheet.writes(), c.writes);
}

// GoogleTest builds the test names from these, so each must be unique in its table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Rules, DegeneratePolygon, testing::ValuesIn(kDegenerate),
                         [](const testing::TestParamInfo<DegenerateCase>& info) { return info.param.name; });

constexpr Rect kChannelBox{0, 0, 236, 63};

// The depletion layer at zero volts lies on the row just above the box: nothing of it shows.
TEST(Polygon, FlatLayerAboveTheBoxWritesNothing) {
    Sheet sheet(kChannelBox);
    sheet.polygon({{46, -1}, {188, -1}, {188, -1}, {46, -1}});
    // The box is 63 rows high, so its last row is 62 and this polygon lies on the first row below
    // it.
    sheet.polygon({{46, 63}, {188, 63}, {188, 63}, {46, 63}});
    EXPECT_EQ(sheet.writes(), 0u);
    EXPECT_EQ(sheet.touchedBorderPixels(), 0);
}

struct LayerCase {
    const char* name;
    std::vector<TPoint> points;
};

std::ostream& operator<<(std::ostream& out, const LayerCase& c) {
    out << "{name " << c.name << ", points ";
    printPoints(out, c.points);
    return out << '}';
}

// Depletion-layer polygons, partly outside the box, for a few bias settings.
const LayerCase kLayers[] = {
    {"Gate0Drain1Upper", {{46, -1}, {188, -1}, {188, 7}, {46, -1}}},
    {"Gate0Drain1Lower", {{46, 63}, {188, 63}, {188, 55}, {46, 63}}},
    {"Gate2Drain2Upper", {{38, -1}, {197, -1}, {197, 31}, {38, 15}}},
    {"Gate2Drain2Lower", {{38, 63}, {197, 63}, {197, 31}, {38, 47}}},
    {"Gate0Drain8Upper", {{46, -1}, {195, -1}, {195, 35}, {46, -1}}},
    {"Gate3Drain8Lower", {{34, 63}, {207, 63}, {207, 25}, {34, 40}}},
};

class LayerPolygon : public testing::TestWithParam<LayerCase> {};

TEST_P(LayerPolygon, MatchesTheReferenceInsideTheBox) {
    const LayerCase& c = GetParam();
    Sheet sheet(kChannelBox);
    sheet.polygon(c.points);
    const Figure expected = referencePolygon(c.points, true, 1, kChannelBox);
    // ASSERT ends the test at the first wrong pixel; otherwise a shifted edge could report many of
    // the box's 236 * 63 = 14868 pixels one by one.
    for (int y = 0; y < kChannelBox.height; ++y)
        for (int x = 0; x < kChannelBox.width; ++x)
            ASSERT_EQ(sheet.at({x, y}), expected.colorAt({x, y})) << "at (" << x << ", " << y << ")";
    EXPECT_EQ(sheet.touchedBorderPixels(), 0);
}

INSTANTIATE_TEST_SUITE_P(Layers, LayerPolygon, testing::ValuesIn(kLayers),
                         [](const testing::TestParamInfo<LayerCase>& info) { return info.param.name; });

TEST(Polygon, ThinLayerReachesDownItsDrainSide) {
    Sheet sheet(kChannelBox);
    sheet.polygon({{46, -1}, {188, -1}, {188, 7}, {46, -1}});
    // Row 7 belongs to the layer because the slanted edge starts at (188, 7), the point the
    // upright edge leaves out. Ink and fill are both accepted here.
    for (int y = 0; y <= 7; ++y)
        EXPECT_NE(sheet.at({188, y}), kPaper) << "row " << y;
    EXPECT_EQ(sheet.at({188, 8}), kPaper);
    const Rect bounds = boundsOf(united(sheet.pixels(kInk), sheet.pixels(kFill)));
    // right() and bottom() are one past the last pixel: column 188 and row 7 are the outermost
    // ones set.
    EXPECT_EQ(bounds.right(), 189);
    EXPECT_EQ(bounds.bottom(), 8);
}

TEST(Polygon, WithPointsFarOutsideTheSurfaceMatchesTheReference) {
    const std::vector<TPoint> points{{-5, -300}, {4000, 6}, {6, 9}, {-2000, 12}};
    Sheet sheet({0, 0, 13, 13});
    sheet.polygon(points);
    const Figure expected = referencePolygon(points, true, 1, sheet.area());
    // Without any fill expected inside the window, the comparison could pass without testing how
    // the far-reaching edges bound the fill.
    ASSERT_FALSE(expected.fill.empty());
    for (int y = 0; y < 13; ++y)
        for (int x = 0; x < 13; ++x)
            EXPECT_EQ(sheet.at({x, y}), expected.colorAt({x, y})) << "(" << x << ", " << y << ")";
    EXPECT_EQ(sheet.touchedBorderPixels(), 0);
}

} // namespace
} // namespace raster_test
