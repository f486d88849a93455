#pragma once

#include "drawing/Bitmap.h"
#include "drawing/Color.h"

#include <optional>
#include <ostream>
#include <vector>

namespace characteristics_test {

using drawing::TColor;

inline constexpr int kWidth = 507;
inline constexpr int kHeight = 300;
// One output curve for each U_GS of 0 to 4 V.
inline constexpr int kCurves = 5;

inline constexpr TColor kWhite = drawing::clWhite;
inline constexpr TColor kBlack = drawing::clBlack;
inline constexpr TColor kGreen = TColor::fromRgb(0, 128, 0);

// The characteristics picture as the program carries it, decoded once.
const drawing::Bitmap& characteristicsPicture();

[[nodiscard]] TColor at(int x, int y);
[[nodiscard]] bool isWhite(int x, int y);
[[nodiscard]] bool isInk(int x, int y); // not white
[[nodiscard]] bool isBlack(int x, int y);
[[nodiscard]] bool isGreen(int x, int y);
[[nodiscard]] bool isGrey(TColor colour); // equal channels, neither black nor white

// Columns left..right and rows top..bottom, all inclusive, as the picture is described.
struct Box {
    int left, top, right, bottom;

    [[nodiscard]] bool contains(int x, int y) const {
        return x >= left && x <= right && y >= top && y <= bottom;
    }
};
std::ostream& operator<<(std::ostream& out, const Box& box);

// Rows top..bottom of one column, inclusive.
struct RowSpan {
    int top, bottom;

    friend bool operator==(const RowSpan&, const RowSpan&) = default;
};
std::ostream& operator<<(std::ostream& out, const RowSpan& run);

// The maximal runs of rows in firstRow..lastRow of a column whose pixels pass the test, top first.
std::vector<RowSpan> runsInColumn(int x, int firstRow, int lastRow, bool (*test)(int x, int y));
// The run of non-white pixels holding (x, y); nothing when the pixel is white.
std::optional<RowSpan> inkRunThrough(int x, int y);

// Every text of the picture: the box its ink fills, and whether it is anti-aliased (digits and axis titles)
// or monochrome (the region captions).
struct TextBox {
    const char* name;
    Box box;
    bool antiAliased;
};
std::ostream& operator<<(std::ostream& out, const TextBox& text);
const std::vector<TextBox>& textBoxes();
bool inTextBox(int x, int y);

// The area of axes, ticks and curves: columns 50-464, rows 7-272.
inline constexpr Box kPlotArea{50, 7, 464, 272};

} // namespace characteristics_test
