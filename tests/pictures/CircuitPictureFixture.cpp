/*
 * Holds what the picture tests measure against: the decoded circuit picture, the letters' boxes
 * and the pixel lists for the meter and the battery arrow. The shapes are written as runs of
 * columns on bands of rows, and columnsOf turns such runs into single columns. Picture, letters
 * and meter scale are built on first use and then shared; the meter ring and the arrow are
 * computed anew at each call. Coordinates are inclusive at both ends throughout.
 */
#include "CircuitPictureFixture.h"

#include "resources/Resources.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>

namespace circuit_test {

std::ostream& operator<<(std::ostream& out, const Box& box) {
    return out << "columns " << box.left << "-" << box.right << " / rows " << box.top << "-" << box.bottom;
}

std::ostream& operator<<(std::ostream& out, const Pixel& pixel) {
    return out << '(' << pixel.x << ", " << pixel.y << ')';
}

// The picture's letters are capitals of plain ASCII.
std::ostream& operator<<(std::ostream& out, const LetterCase& letter) {
    // Without the cast the char32_t would not be printed as a character on this stream.
    return out << "{name " << letter.name << ", letter " << char(letter.letter) << ", box " << letter.box
               << ", background " << letter.background << '}';
}

const drawing::Bitmap& circuitPicture() {
    // The function returns a reference, so a picture has to exist; if decoding fails, the whole
    // test program stops with a message instead of running on.
    static const drawing::Bitmap picture = [] {
        auto decoded = drawing::Bitmap::fromBmp(resources::circuitPictureBmp());
        if (!decoded) {
            std::cerr << "the embedded circuit picture is no 24-bit BMP\n";
            std::abort();
        }
        return *decoded;
    }();
    return picture;
}

const std::vector<LetterCase>& pictureLetters() {
    // Each box is twelve rows high, for example rows 21-32 for the upper G. An entry here also
    // takes its box out of the recipe comparison, so a box that is too large hides pixels from the
    // tests.
    static const std::vector<LetterCase> letters = {
        {"UpperG", U'G', {307, 318, 21, 32}, kWhite},  {"LowerG", U'G', {307, 318, 175, 186}, kWhite},
        {"N", U'N', {186, 195, 51, 62}, kYellow},      {"UpperP", U'P', {299, 307, 48, 59}, kTeal},
        {"LowerP", U'P', {299, 307, 149, 160}, kTeal}, {"S", U'S', {161, 170, 86, 97}, kWhite},
        {"D", U'D', {433, 444, 86, 97}, kWhite},
    };
    return letters;
}

bool inLetterBox(int x, int y) {
    const auto& letters = pictureLetters();
    return std::any_of(letters.begin(), letters.end(),
                       [&](const LetterCase& l) { return l.box.contains(x, y); });
}

std::vector<RowRuns> meterRingRows() {
    // The upper half as drawn; the lower half mirrors it (row y takes the columns of row 419 - y) but for row
    // 222.
    const std::vector<RowRuns> upper = {
        {184, 184, {{437, 450}}},
        {185, 185, {{435, 452}}},
        {186, 186, {{433, 437}, {450, 454}}},
        {187, 187, {{432, 435}, {452, 455}}},
        {188, 188, {{431, 433}, {454, 456}}},
        {189, 189, {{429, 432}, {455, 458}}},
        {190, 190, {{428, 431}, {456, 459}}},
        {191, 191, {{427, 429}, {458, 460}}},
        {192, 192, {{426, 428}, {459, 461}}},
        {193, 193, {{426, 427}, {460, 461}}},
        {194, 195, {{425, 426}, {461, 462}}},
        {196, 196, {{424, 425}, {462, 463}}},
        {197, 198, {{423, 425}, {462, 464}}},
        {199, 199, {{423, 424}, {463, 464}}},
        {200, 204, {{422, 423}, {464, 465}}},
        {205, 209, {{421, 422}, {465, 466}}},
    };
    // The bands are spread out to one entry per row, so that row y sits at index y - 184. The
    // mirroring and the correction below depend on that.
    std::vector<RowRuns> rows;
    for (int y = 184; y <= 209; ++y)
        for (const RowRuns& band : upper)
            if (y >= band.firstRow && y <= band.lastRow)
                rows.push_back({y, y, band.runs});
    // Row 210 takes the columns of row 209 (index 25), and row 235 those of row 184 (index 0).
    for (int y = 210; y <= 235; ++y)
        rows.push_back({y, y, rows[std::size_t(419 - y - 184)].runs});
    // The mirror image of row 197 would give 423-425 and 462-464 here; the picture's row is one
    // column narrower on each outer side. This must come after the mirroring, which fills the
    // entry.
    rows[222 - 184].runs = {{424, 425}, {462, 463}};
    return rows;
}

// A run whose two ends are equal, such as 443-443, is a single pixel.
const std::vector<RowRuns>& meterScaleRows() {
    static const std::vector<RowRuns> scale = {
        {198, 198, {{435, 435}, {443, 443}, {451, 451}}},
        {199, 199, {{435, 435}, {443, 443}, {450, 450}}},
        {200, 200, {{430, 430}, {436, 447}, {450, 450}, {456, 456}}},
        {201, 201, {{430, 430}, {433, 436}, {443, 443}, {448, 452}, {456, 456}}},
        {202, 202, {{431, 432}, {437, 437}, {449, 449}, {453, 455}}},
        {203, 203, {{425, 425}, {429, 431}, {455, 458}, {461, 461}}},
        {204, 204, {{426, 428}, {431, 431}, {459, 460}}},
        {205, 205, {{425, 427}, {460, 461}}},
        {206, 206, {{427, 428}, {459, 459}}},
    };
    return scale;
}

std::vector<Pixel> batteryArrowPixels() {
    std::vector<Pixel> pixels;
    // The lower shaft is a diagonal where x + y is 204 or 205, which makes it two pixels wide. The
    // column limits cut its ends to one pixel: (105, 99) at the top and (89, 116) at the bottom.
    // Columns 106-108 are left to the long plate, and the arrow goes on at 109.
    for (int y = 99; y <= 116; ++y)
        for (int x = 89; x <= 105; ++x)
            if (x + y == 204 || x + y == 205)
                pixels.push_back({x, y});
    const std::vector<RowRuns> head = {
        {86, 86, {{119, 119}}},
        {87, 87, {{117, 119}}},
        {88, 88, {{115, 118}}},
        {89, 89, {{113, 118}}},
        {90, 90, {{112, 113}, {115, 117}}},
        {91, 91, {{114, 117}}},
        {92, 92, {{113, 114}, {116, 116}}},
        {93, 93, {{112, 113}, {116, 116}}},
        {94, 94, {{111, 112}}},
        {95, 95, {{110, 111}}},
        {96, 96, {{109, 110}}},
        {97, 97, {{109, 109}}},
    };
    // The bands of the head are one row each, so firstRow is enough.
    for (const RowRuns& band : head)
        for (int x : columnsOf(band.runs))
            pixels.push_back({x, band.firstRow});
    return pixels;
}

// The result is in ascending order, so tests can compare it with a written list directly.
std::vector<int> blackColumns(int row, int first, int last) {
    std::vector<int> columns;
    for (int x = first; x <= last; ++x)
        if (circuitPicture().pixel(x, row) == kBlack)
            columns.push_back(x);
    return columns;
}

// Runs may overlap or come in any order: 3-5 and 1-3 give 1, 2, 3, 4, 5, with the shared 3 listed
// once.
std::vector<int> columnsOf(const std::vector<std::pair<int, int>>& runs) {
    std::vector<int> columns;
    for (auto [first, last] : runs)
        for (int x = first; x <= last; ++x)
            columns.push_back(x);
    std::sort(columns.begin(), columns.end());
    columns.erase(std::unique(columns.begin(), columns.end()), columns.end());
    return columns;
}

} // namespace circuit_test
