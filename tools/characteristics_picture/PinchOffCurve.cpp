#include "PinchOffCurve.h"

#include "CentreLine.h"

#include <cmath>

namespace characteristics {

namespace {

// The curve through the knees of the output curves, rising ever more steeply from the origin on the U_DS
// axis (56, 267) to its upper end at row 9. The knots, every tenth column and at 61 and 228, give its row
// and slope there. Their rows are set so that the line has its sampled rows every tenth column and crosses
// the strokes at columns 220-221 (U_GS = 0 V), 196 (1 V), 156 (2 V), 98-100 (3 V) and 62-67 (4 V); at column
// 186 the slope stays just under two rows per column, so that the column holds one row only.
const std::vector<Knot> kKnots = {
    {56, 267.3, -0.30},  {61, 265.6, -0.38},  {66, 263.35, -0.44}, {76, 258.8, -0.47},  {86, 253.8, -0.56},
    {96, 247.6, -0.64},  {106, 240.8, -0.76}, {116, 232.3, -0.88}, {126, 223.1, -0.99}, {136, 212.0, -1.16},
    {146, 200.0, -1.28}, {156, 186.5, -1.45}, {166, 170.5, -1.72}, {176, 152.5, -1.88}, {186, 133.0, -1.97},
    {196, 110.4, -2.45}, {206, 84.9, -2.75},  {216, 54.0, -3.35},  {226, 16.5, -3.95},  {228, 8.5, -4.1},
};

constexpr int kFirstColumn = 56;
constexpr int kLastColumn = 228;
constexpr int kTopRow = 9;

// Rounds half up, as pixel centres lie on whole numbers.
int nearestPixel(double value) {
    return int(std::floor(value + 0.5));
}

} // namespace

// Where the curve is flatter than 45 degrees it has one pixel per column, in the row nearest to it; where it
// is steeper, one pixel per row, in the column nearest to it. Either way the line is unbroken and one pixel
// wide.
std::vector<drawing::TPoint> pinchOffPixels() {
    const CentreLine curve(kKnots);
    std::vector<drawing::TPoint> pixels;
    for (int column = kFirstColumn; column <= kLastColumn; ++column) {
        if (-curve.slopeAt(column) <= 1) {
            pixels.push_back({column, nearestPixel(curve.rowAt(column))});
            continue;
        }
        // The rows whose nearest column is this one: those the curve passes within half a column of it.
        const double rowAtRightEdge = curve.rowAt(column + 0.5);
        const double rowAtLeftEdge = curve.rowAt(column - 0.5);
        for (int row = int(std::floor(rowAtLeftEdge)); row > rowAtRightEdge; --row)
            if (row >= kTopRow)
                pixels.push_back({column, row});
    }
    return pixels;
}

void drawPinchOffCurve(drawing::Bitmap& picture) {
    for (const drawing::TPoint& pixel : pinchOffPixels())
        picture.setPixel(pixel.X, pixel.Y, kPinchOffGreen);
}

} // namespace characteristics
