/*
 * Draws random lines, polygons and ellipses on a clipped Sheet and holds both the resulting
 * colours and the number of writes against the reference functions. Each test seeds its own
 * RandomFigures, takes a figure and a clip region from it, draws, and computes the same figure
 * with the reference. expectMatches then compares the colours and writesOnce predicts the count,
 * which shows up pixels written twice even when the picture is right. The order of the random
 * calls fixes the figures, so adding or moving one changes all that follow it.
 */
#include "Reference.h"
#include "PixelSets.h"
#include "Sheet.h"

#include "tests/support/PortableRandom.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

// Seeded random figures, partly off the sheet, drawn through random regions of one to four rectangles and
// compared pixel by pixel with the brute-force reference; every write is counted once per rectangle.
namespace raster_test {
namespace {

constexpr Rect kFiguresArea{0, 0, 20, 20};

class RandomFigures {
  public:
    explicit RandomFigures(unsigned seed) : m_random(seed) {}

    int number(int lo, int hi) { return m_random.between(lo, hi); }
    // Braces evaluate their elements from left to right, so x is drawn before y with every
    // compiler; plain function arguments would not promise that. The range reaches six pixels past
    // the 20 by 20 area on each side.
    TPoint point() { return {number(-6, 25), number(-6, 25)}; }
    std::vector<Rect> region() {
        std::vector<Rect> rects(std::size_t(number(1, 4)));
        // The rectangles may overlap, stick out of the area or miss it altogether: one at column
        // -2 with width 1 shows nothing.
        for (Rect& rect : rects)
            rect = {number(-2, 18), number(-2, 18), number(1, 14), number(1, 14)};
        return rects;
    }

  private:
    testing_support::PortableRandom m_random;
};

std::string describe(const std::vector<Rect>& region) {
    std::ostringstream out;
    for (const Rect& rect : region)
        out << rect << ' ';
    return out.str();
}

// The sheet shows the reference figure inside its region and paper elsewhere.
void expectMatches(const Sheet& sheet, const Figure& expected, const std::string& what) {
    int mismatches = 0;
    for (int y = kFiguresArea.y; y < kFiguresArea.bottom(); ++y)
        for (int x = kFiguresArea.x; x < kFiguresArea.right(); ++x) {
            const TColor want = sheet.clipContains({x, y}) ? expected.colorAt({x, y}) : kPaper;
            // mismatches grows only when the colours differ, and just the first three are
            // reported, since each message carries the whole picture.
            if (sheet.at({x, y}) != want && ++mismatches <= 3)
                ADD_FAILURE() << what << ": at (" << x << ", " << y << ") " << sheet.at({x, y})
                              << " instead of " << want << '\n'
                              << sheet.picture();
        }
    EXPECT_EQ(sheet.touchedBorderPixels(), 0) << what;
}

// Writes of a figure that sets each of its pixels once.
std::uint64_t writesOnce(const PixelSet& pixels, const std::vector<Rect>& region) {
    std::uint64_t writes = 0;
    for (const Rect& rect : region) {
        // Reference lines are not cut to a window, so pixels off the sheet have to be dropped
        // here. A pixel inside two overlapping rectangles counts twice, as it is written once for
        // each.
        const Rect inside = rect.intersected(kFiguresArea);
        for (const auto& [x, y] : pixels)
            writes += inside.contains(x, y) ? 1 : 0;
    }
    return writes;
}

TEST(Reference, LinesMatch) {
    RandomFigures random(1);
    for (int round = 0; round < 600; ++round) {
        const TPoint from = random.point();
        // When the draw from 0 to 5 gives 0, the line is made horizontal, a case that two free
        // points would seldom produce.
        const TPoint to = random.number(0, 5) == 0 ? TPoint{random.point().X, from.Y} : random.point();
        const int penWidth = random.number(1, 3);
        const std::vector<Rect> region = random.region();
        Sheet sheet(kFiguresArea, region);
        sheet.line(from, to, penWidth);
        std::ostringstream what;
        what << "line " << from << " to " << to << ", pen " << penWidth << ", clip " << describe(region);
        const Figure expected{referenceLine(from, to, penWidth), {}};
        expectMatches(sheet, expected, what.str());
        // Matching colours cannot reveal a pixel set twice in the same ink; the count can.
        EXPECT_EQ(sheet.writes(), writesOnce(expected.pen, region)) << what.str();
    }
}

TEST(Reference, PolygonsMatch) {
    RandomFigures random(2);
    for (int round = 0; round < 300; ++round) {
        std::vector<TPoint> points(std::size_t(random.number(2, 8)));
        for (TPoint& point : points)
            point = random.point();
        // The outline alone is drawn when the draw from 0 to 3 gives 0.
        const bool filled = random.number(0, 3) != 0;
        const int penWidth = random.number(1, 2);
        const std::vector<Rect> region = random.region();
        Sheet sheet(kFiguresArea, region);
        sheet.polygon(points, filled ? std::optional(kFill) : std::nullopt, penWidth);
        std::ostringstream what;
        what << "polygon";
        for (const TPoint& point : points)
            what << ' ' << point;
        what << (filled ? ", filled" : "") << ", pen " << penWidth << ", clip " << describe(region);
        const Figure expected = referencePolygon(points, filled, penWidth, kFiguresArea);
        expectMatches(sheet, expected, what.str());
        // The fill writes each of its pixels once, then every edge writes its own.
        std::uint64_t writes = writesOnce(expected.fill, region);
        // The edges are counted one by one, not through expected.pen: that set holds a pixel
        // shared by two edges once, while both edges write it. Fill pixels under the outline are
        // likewise counted in both parts.
        for (std::size_t i = 0; i < points.size(); ++i)
            writes += writesOnce(referenceLine(points[i], points[(i + 1) % points.size()], penWidth), region);
        EXPECT_EQ(sheet.writes(), writes) << what.str();
    }
}

TEST(Reference, EllipsesMatch) {
    RandomFigures random(3);
    for (int round = 0; round < 500; ++round) {
        const TPoint a = random.point();
        const TPoint b = random.point();
        const bool filled = random.number(0, 3) != 0;
        const int penWidth = random.number(1, 3);
        const std::vector<Rect> region = random.region();
        Sheet sheet(kFiguresArea, region);
        sheet.ellipse(a.X, a.Y, b.X, b.Y, filled ? std::optional(kFill) : std::nullopt, penWidth);
        std::ostringstream what;
        what << "ellipse " << a << ", " << b << (filled ? ", filled" : "") << ", pen " << penWidth
             << ", clip " << describe(region);
        const Figure expected = referenceEllipse(a.X, a.Y, b.X, b.Y, filled, penWidth, kFiguresArea);
        expectMatches(sheet, expected, what.str());
        // An ellipse's pen and fill sets have no pixel in common, so their sum still expects each
        // pixel once per rectangle.
        EXPECT_EQ(sheet.writes(), writesOnce(expected.pen, region) + writesOnce(expected.fill, region))
            << what.str();
    }
}

// Filled in the pen's own colour, as every dot of the animation is, an ellipse is drawn a row at a time in
// one span: its pixels are still the outline's and the fill's together, each written once.
TEST(Reference, EllipsesFilledInThePensColourMatch) {
    RandomFigures random(4);
    for (int round = 0; round < 500; ++round) {
        const TPoint a = random.point();
        const TPoint b = random.point();
        const int penWidth = random.number(1, 3);
        const std::vector<Rect> region = random.region();
        Sheet sheet(kFiguresArea, region);
        sheet.ellipse(a.X, a.Y, b.X, b.Y, kInk, penWidth);
        std::ostringstream what;
        what << "ellipse " << a << ", " << b << " in the pen's colour, pen " << penWidth << ", clip "
             << describe(region);
        Figure expected = referenceEllipse(a.X, a.Y, b.X, b.Y, true, penWidth, kFiguresArea);
        // colorAt would give the fill kFill's colour, so its pixels move into the pen set to be
        // expected in ink. They must be merged before the fill is cleared.
        expected.pen = united(expected.pen, expected.fill);
        expected.fill.clear();
        expectMatches(sheet, expected, what.str());
        EXPECT_EQ(sheet.writes(), writesOnce(expected.pen, region)) << what.str();
    }
}

} // namespace
} // namespace raster_test
