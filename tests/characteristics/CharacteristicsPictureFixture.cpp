/*
 * Gives the picture tests their view of the embedded characteristics bitmap. Pixel reads pass
 * through one accessor to a copy decoded on first use; the colour predicates build on it, and the
 * run finders turn a column of pixels into row spans. A separate table of text boxes lets a test
 * tell lettering from drawn lines by position.
 */
#include "CharacteristicsPictureFixture.h"

#include "resources/Resources.h"

#include <cstdio>
#include <cstdlib>

namespace characteristics_test {

// The static local is initialised once, on the first call, even with several threads, and the
// reference stays valid while tests run. A failed decode aborts the whole test program, since no
// pixel test could say anything without the picture.
const drawing::Bitmap& characteristicsPicture() {
    static const drawing::Bitmap picture = [] {
        std::optional<drawing::Bitmap> decoded =
            drawing::Bitmap::fromBmp(resources::characteristicsPictureBmp());
        if (!decoded) {
            std::fprintf(stderr, "the embedded characteristics picture is no 24-bit BMP\n");
            std::abort();
        }
        // The move is spelled out because *decoded is an lvalue expression, not a local variable
        // that a return would move from by itself.
        return std::move(*decoded);
    }();
    return picture;
}

TColor at(int x, int y) {
    return characteristicsPicture().pixel(x, y);
}

bool isWhite(int x, int y) {
    return at(x, y) == kWhite;
}

// Whatever is not pure white counts, including the pale edge pixels of anti-aliased text.
bool isInk(int x, int y) {
    return !isWhite(x, y);
}

bool isBlack(int x, int y) {
    return at(x, y) == kBlack;
}

bool isGreen(int x, int y) {
    return at(x, y) == kGreen;
}

// Takes a colour, not a position like its neighbours. Black and white also have three equal
// channels, so they are excluded by name.
bool isGrey(TColor colour) {
    return colour.red() == colour.green() && colour.green() == colour.blue() && colour != kWhite &&
           colour != kBlack;
}

std::ostream& operator<<(std::ostream& out, const Box& box) {
    return out << "columns " << box.left << "-" << box.right << " / rows " << box.top << "-" << box.bottom;
}

std::ostream& operator<<(std::ostream& out, const RowSpan& run) {
    return out << "rows " << run.top << "-" << run.bottom;
}

std::ostream& operator<<(std::ostream& out, const TextBox& text) {
    return out << "{name \"" << text.name << "\", box " << text.box << ", "
               << (text.antiAliased ? "anti-aliased" : "monochrome") << '}';
}

// Collects the matching rows of one column, both limits included, as separate runs from top to
// bottom. Matches at rows 10, 11 and 13 give 10-11 and 13-13; no match, or a first row below the
// last, gives an empty list.
std::vector<RowSpan> runsInColumn(int x, int firstRow, int lastRow, bool (*test)(int x, int y)) {
    std::vector<RowSpan> runs;
    for (int y = firstRow; y <= lastRow; ++y) {
        if (!test(x, y))
            continue;
        // The emptiness check must come first, as back() on an empty vector is undefined.
        if (!runs.empty() && runs.back().bottom == y - 1)
            runs.back().bottom = y;
        else
            runs.push_back({y, y});
    }
    return runs;
}

// Grows the span up and down from the given row until white or the picture's edge. A change of
// colour does not end it, so a black stroke touching a green one forms a single run. A white
// starting pixel yields no run.
std::optional<RowSpan> inkRunThrough(int x, int y) {
    if (isWhite(x, y))
        return std::nullopt;
    RowSpan run{y, y};
    // The bound is tested before the pixel, so row -1 is never read; the loop below does the same
    // at kHeight.
    while (run.top > 0 && !isWhite(x, run.top - 1))
        --run.top;
    while (run.bottom < kHeight - 1 && !isWhite(x, run.bottom + 1))
        ++run.bottom;
    return run;
}

// Boxes are left, top, right, bottom. Title letters at different heights have their own boxes,
// which may overlap: the U of U_DS and its index share column 426. The flag is false only for the
// two captions, drawn without anti-aliasing.
const std::vector<TextBox>& textBoxes() {
    static const std::vector<TextBox> boxes = {
        {"U_DS tick label 0", {53, 274, 58, 283}, true},
        {"U_DS tick label 1", {93, 275, 96, 284}, true},
        {"U_DS tick label 2", {134, 274, 139, 283}, true},
        {"U_DS tick label 3", {174, 274, 179, 283}, true},
        {"U_DS tick label 4", {213, 274, 218, 283}, true},
        {"U_DS tick label 5", {254, 274, 259, 283}, true},
        {"U_DS tick label 6", {294, 274, 299, 283}, true},
        {"U_DS tick label 7", {334, 274, 339, 283}, true},
        {"U_DS tick label 8", {374, 274, 379, 283}, true},
        {"I_D tick label 14", {36, 52, 47, 61}, true},
        {"I_D tick label 12", {36, 82, 47, 91}, true},
        {"I_D tick label 10", {36, 112, 47, 121}, true},
        {"I_D tick label 8", {42, 143, 47, 152}, true},
        {"I_D tick label 6", {42, 172, 47, 181}, true},
        {"I_D tick label 4", {42, 203, 47, 212}, true},
        {"I_D tick label 2", {41, 232, 46, 241}, true},
        {"I_D tick label 0", {41, 263, 46, 272}, true},
        {"I_D title I", {4, 10, 7, 19}, true},
        {"I_D title D", {8, 16, 13, 23}, true},
        {"I_D title /", {17, 9, 20, 20}, true},
        {"I_D title m", {24, 13, 33, 19}, true},
        {"I_D title A", {35, 10, 43, 19}, true},
        {"U_DS title U", {416, 276, 426, 285}, true},
        {"U_DS title DS", {426, 283, 438, 290}, true},
        {"U_DS title /", {442, 274, 445, 285}, true},
        {"U_DS title V", {449, 275, 457, 284}, true},
        {"U_GS title U", {448, 10, 458, 19}, true},
        {"U_GS title GS", {457, 17, 470, 24}, true},
        {"U_GS title /", {474, 9, 477, 20}, true},
        {"U_GS title V", {481, 10, 489, 19}, true},
        {"curve label 0", {432, 30, 437, 39}, true},
        {"curve label 1", {431, 103, 434, 112}, true},
        {"curve label 2", {432, 178, 437, 187}, true},
        {"curve label 3", {432, 235, 437, 244}, true},
        {"curve label 4", {432, 255, 437, 264}, true},
        {"caption odporova oblast", {78, 14, 167, 24}, false},
        {"caption oblast saturace", {276, 13, 358, 20}, false},
    };
    return boxes;
}

bool inTextBox(int x, int y) {
    for (const TextBox& text : textBoxes())
        if (text.box.contains(x, y))
            return true;
    return false;
}

} // namespace characteristics_test
