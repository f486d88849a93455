#pragma once

#include "drawing/Bitmap.h"
#include "drawing/Color.h"

#include <ostream>
#include <string>
#include <vector>

namespace circuit_test {

using drawing::TColor;

inline constexpr TColor kWhite = drawing::clWhite;
inline constexpr TColor kBlack = drawing::clBlack;
inline constexpr TColor kSilver = drawing::clSilver;
inline constexpr TColor kYellow = TColor::fromRgb(255, 255, 0);
inline constexpr TColor kTeal = TColor::fromRgb(83, 172, 146);

// Columns left..right and rows top..bottom, all inclusive, as the picture is described.
struct Box {
    int left, right;
    int top, bottom;

    [[nodiscard]] bool contains(int x, int y) const {
        return x >= left && x <= right && y >= top && y <= bottom;
    }
};
std::ostream& operator<<(std::ostream& out, const Box& box);

struct Pixel {
    int x, y;
};
std::ostream& operator<<(std::ostream& out, const Pixel& pixel);

// The circuit picture as the program carries it, decoded once.
const drawing::Bitmap& circuitPicture();

// A letter of the picture, the box its ink fills and the colour it stands on.
struct LetterCase {
    const char* name;
    char32_t letter;
    Box box;
    TColor background;
};
std::ostream& operator<<(std::ostream& out, const LetterCase& letter);
const std::vector<LetterCase>& pictureLetters();
bool inLetterBox(int x, int y);

// Black runs on a band of rows.
struct RowRuns {
    int firstRow, lastRow;
    std::vector<std::pair<int, int>> runs;
};

// The meter's ring, row by row (rows 184-235), and the scale inside it.
std::vector<RowRuns> meterRingRows();
const std::vector<RowRuns>& meterScaleRows();

// The U_GS battery's arrow: lower shaft, upper shaft and head.
std::vector<Pixel> batteryArrowPixels();

// Every black column of a picture row within first..last.
std::vector<int> blackColumns(int row, int first, int last);
std::vector<int> columnsOf(const std::vector<std::pair<int, int>>& runs);

} // namespace circuit_test
