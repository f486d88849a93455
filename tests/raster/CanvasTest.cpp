// The canvas's rectangles and polygons, drawn on a guarded sheet: a rectangle never reaches outside itself,
// and a polygon keeps every point it is given.
#include "Reference.h"
#include "Sheet.h"

#include "drawing/Canvas.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace raster_test {
namespace {

// A canvas painting on the sheet, its (0, 0) at the sheet's local (0, 0).
class CanvasOnSheet {
  public:
    explicit CanvasOnSheet(Sheet& sheet) {
        canvas.Pen.Color = kInk;
        canvas.Brush.Color = kFill;
        canvas.BeginPaint(sheet.surface(), sheet.toDevice({0, 0}));
    }
    ~CanvasOnSheet() { canvas.EndPaint(); }
    CanvasOnSheet(const CanvasOnSheet&) = delete;
    CanvasOnSheet& operator=(const CanvasOnSheet&) = delete;

    drawing::TCanvas canvas;
};

struct RectangleCase {
    const char* name;
    Rect sheet;
    Rect rectangle; // x1, y1 and the size, so that x2 = right(), y2 = bottom()
    int penWidth;
    std::vector<std::string_view> expected;
};

std::ostream& operator<<(std::ostream& out, const RectangleCase& c) {
    return out << "{name " << c.name << ", rectangle " << c.rectangle << ", pen " << c.penWidth << '}';
}

// Each sheet leaves a margin around its rectangle, so that a pen reaching outside shows.
const RectangleCase kRectangles[] = {
    {"ThinPen",
     {0, 0, 8, 6},
     {1, 1, 6, 4},
     1,
     {"........", ".######.", ".#oooo#.", ".#oooo#.", ".######.", "........"}},
    {"WidePenGrowsInwards",
     {0, 0, 9, 8},
     {1, 1, 7, 6},
     2,
     {".........", ".#######.", ".#######.", ".##ooo##.", ".##ooo##.", ".#######.", ".#######.",
      "........."}},
    // Rectangle(0, 0, 10, 2) with a 3-pixel pen: the pen fills the rectangle and sets nothing around it.
    {"PenWiderThanTheRectangle",
     {-1, -1, 12, 4},
     {0, 0, 10, 2},
     3,
     {"............", ".##########.", ".##########.", "............"}},
    {"PenHalfTheWidth",
     {0, 0, 8, 6},
     {1, 1, 6, 4},
     3,
     {"........", ".######.", ".######.", ".######.", ".######.", "........"}},
    {"PenJustUnderHalfTheWidth",
     {0, 0, 9, 7},
     {1, 1, 7, 5},
     2,
     {".........", ".#######.", ".#######.", ".##ooo##.", ".#######.", ".#######.", "........."}},
    {"OneRow", {0, 0, 6, 3}, {1, 1, 4, 1}, 1, {"......", ".####.", "......"}},
    {"PenOfWidthZeroDrawsOnePixelWide",
     {0, 0, 5, 5},
     {0, 0, 5, 5},
     0,
     {"#####", "#ooo#", "#ooo#", "#ooo#", "#####"}},
};

class CanvasRectangle : public testing::TestWithParam<RectangleCase> {};

TEST_P(CanvasRectangle, StaysInsideItsRectangle) {
    const RectangleCase& c = GetParam();
    Sheet sheet(c.sheet);
    {
        CanvasOnSheet paint(sheet);
        paint.canvas.Pen.Width = c.penWidth;
        paint.canvas.Rectangle(c.rectangle.x, c.rectangle.y, c.rectangle.right(), c.rectangle.bottom());
    }
    std::string expected;
    for (std::string_view row : c.expected)
        expected += std::string(row) + '\n';
    EXPECT_EQ(sheet.picture(), expected);
    EXPECT_EQ(sheet.touchedBorderPixels(), 0);
}

INSTANTIATE_TEST_SUITE_P(Rules, CanvasRectangle, testing::ValuesIn(kRectangles),
                         [](const testing::TestParamInfo<RectangleCase>& info) { return info.param.name; });

// A zigzag down the sheet through `count` points, closed by one more: every point changes the figure.
std::vector<TPoint> zigzag(int count, const Rect& area) {
    std::vector<TPoint> points;
    for (int i = 0; i < count; ++i)
        points.push_back({i % 2 == 0 ? 1 : area.width - 2, 1 + i * (area.height - 3) / (count - 1)});
    points.push_back({area.width / 2, area.height - 1});
    return points;
}

class CanvasPolygon : public testing::TestWithParam<int> {};

TEST_P(CanvasPolygon, KeepsEveryPoint) {
    const Rect area{0, 0, 24, 70};
    const std::vector<TPoint> points = zigzag(GetParam(), area);
    Sheet sheet(area);
    {
        CanvasOnSheet paint(sheet);
        paint.canvas.Polygon(points);
    }
    const Figure expected = referencePolygon(points, true, 1, area);
    for (int y = 0; y < area.height; ++y)
        for (int x = 0; x < area.width; ++x)
            ASSERT_EQ(sheet.at({x, y}), expected.colorAt({x, y})) << "at (" << x << ", " << y << ")\n"
                                                                  << sheet.picture();
    EXPECT_EQ(sheet.touchedBorderPixels(), 0);
}

// Up to 64 points in place, and beyond that on the heap.
INSTANTIATE_TEST_SUITE_P(Sizes, CanvasPolygon, testing::Values(8, 62, 63, 64, 200));

} // namespace
} // namespace raster_test
