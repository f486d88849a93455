#include "Axes.h"

namespace characteristics {

namespace {

// Columns and rows inclusive.
struct Block {
    int left;
    int top;
    int right;
    int bottom;
};

const Block kAxisStrokes[] = {
    {54, 8, 56, 272},     // I_D axis; below the U_DS axis it is the U_DS scale's tick at 0
    {55, 7, 55, 7},       // the point at its top end, on its middle column
    {50, 266, 463, 268},  // U_DS axis; left of the I_D axis it is the I_D scale's tick at 0
    {464, 267, 464, 267}, // the point at its right end, on its middle row
};

// U_DS = 1 to 8 V, 40 columns per volt from column 56.
const int kVoltTickColumns[] = {96, 136, 176, 216, 256, 296, 336, 376};
constexpr int kVoltTickTop = 269;
constexpr int kVoltTickBottom = 272;

// I_D = 14, 12, .. 2 mA and 15, 13, .. 1 mA, 15 rows per milliampere up from row 267.
const int kMajorCurrentTickRows[] = {57, 87, 117, 147, 177, 207, 237};
const int kMinorCurrentTickRows[] = {42, 72, 102, 132, 162, 192, 222, 252};
constexpr int kMajorTickLeft = 50;
constexpr int kMinorTickLeft = 52;
constexpr int kTickRight = 53;

void fill(drawing::Bitmap& picture, const Block& block) {
    for (int y = block.top; y <= block.bottom; ++y)
        for (int x = block.left; x <= block.right; ++x)
            picture.setPixel(x, y, drawing::clBlack);
}

} // namespace

void drawAxes(drawing::Bitmap& picture) {
    for (const Block& stroke : kAxisStrokes)
        fill(picture, stroke);
    for (int column : kVoltTickColumns)
        fill(picture, {column, kVoltTickTop, column, kVoltTickBottom});
    for (int row : kMajorCurrentTickRows)
        fill(picture, {kMajorTickLeft, row, kTickRight, row});
    for (int row : kMinorCurrentTickRows)
        fill(picture, {kMinorTickLeft, row, kTickRight, row});
}

} // namespace characteristics
