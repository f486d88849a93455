#pragma once

// The window's fixed data as the design gives it, written out here on its own so that the tests do not read
// it back from the program's layout tables.

#include "components/DrawingTypes.h"
#include "drawing/Geometry.h"
#include "tests/support/DesignTables.h"

#include <array>
#include <ostream>
#include <string_view>

namespace unit_test {

using components::Rect;
using testing_support::ElectronStart;
using testing_support::kElectrons;
using testing_support::kInterval;
using testing_support::kOperatingRow;
using testing_support::OperatingColumn;

enum class Kind { Image, PaintBox, Label, Shape, UpDown };

struct ControlPlace {
    std::string_view name;
    Kind kind;
    Rect bounds; // panel coordinates
};

// Every control but the electrons, with its place and size at start.
inline constexpr std::array<ControlPlace, 18> kControls = {{
    {"Image1", Kind::Image, {0, 0, 489, 305}},
    {"PaintBox3", Kind::PaintBox, {424, 185, 40, 49}},
    {"PaintBox1", Kind::PaintBox, {184, 72, 236, 63}},
    {"Label6", Kind::Label, {392, 202, 28, 20}},
    {"Label5", Kind::Label, {432, 82, 15, 20}},
    {"Label4", Kind::Label, {160, 82, 13, 20}},
    {"Label2", Kind::Label, {296, 210, 28, 20}},
    {"Label1", Kind::Label, {96, 58, 28, 20}},
    {"Image2", Kind::Image, {0, 304, 497, 300}},
    {"PaintBox2", Kind::PaintBox, {0, 304, 497, 300}},
    {"Shape1", Kind::Shape, {222, 43, 0, 28}},
    {"Shape2", Kind::Shape, {372, 43, 0, 28}},
    {"Shape3", Kind::Shape, {222, 137, 0, 28}},
    {"Shape4", Kind::Shape, {372, 137, 0, 28}},
    {"Shape36", Kind::Shape, {29, 570, 1, 5}},
    {"Shape37", Kind::Shape, {29, 572, 5, 1}},
    {"UpDown2", Kind::UpDown, {272, 209, 17, 25}},
    {"UpDown1", Kind::UpDown, {72, 57, 17, 25}},
}};

struct LabelText {
    std::string_view name;
    std::string_view caption;
    int width; // auto-sized in the label font
    int height;
};

inline constexpr std::array<LabelText, 5> kLabels = {{
    {"Label6", "mA", 28, 20},
    {"Label5", "D", 15, 20},
    {"Label4", "S", 13, 20},
    {"Label2", "0 V", 28, 20},
    {"Label1", "0 V", 28, 20},
}};

// The windowless controls, bottom to top.
inline constexpr std::array<std::string_view, 45> kStackingOrder = {
    "Image1",    "PaintBox3", "PaintBox1", "Label6",  "Label5",  "Label4",  "Label2",  "Label1",  "Image2",
    "PaintBox2", "Shape1",    "Shape9",    "Shape8",  "Shape7",  "Shape4",  "Shape37", "Shape36", "Shape35",
    "Shape34",   "Shape33",   "Shape32",   "Shape31", "Shape30", "Shape3",  "Shape29", "Shape28", "Shape27",
    "Shape26",   "Shape25",   "Shape24",   "Shape23", "Shape22", "Shape21", "Shape20", "Shape2",  "Shape19",
    "Shape18",   "Shape17",   "Shape16",   "Shape15", "Shape14", "Shape13", "Shape12", "Shape11", "Shape10",
};

constexpr bool TimerRuns(int ugs, int uds) {
    return ugs < 4 && uds > 0;
}

// The source-end blocks Shape1 and Shape3 for each U_GS: first and last column, and their rows.
struct SourceEndBlocks {
    int firstColumn; // -1: width 0
    int lastColumn;
    int upperFirstRow, upperLastRow;
    int lowerFirstRow, lowerLastRow;
};

inline constexpr std::array<SourceEndBlocks, 5> kSourceEndBlocks = {{
    {-1, -1, 43, 70, 137, 164}, // width 0: Left 230, height 28
    {222, 229, 43, 74, 133, 164},
    {214, 229, 43, 78, 129, 164},
    {206, 229, 43, 82, 125, 164},
    {198, 229, 43, 86, 121, 164},
}};

struct Size {
    int width;
    int height;
};

// Width x height of the drain-end blocks Shape2 and Shape4, [Ugs][Uds].
inline constexpr Size kDrainEndBlocks[5][9] = {
    {{0, 28}, {4, 32}, {8, 36}, {12, 40}, {16, 44}, {17, 46}, {18, 48}, {19, 50}, {20, 52}},
    {{8, 32}, {12, 36}, {16, 40}, {20, 44}, {21, 46}, {22, 48}, {23, 50}, {24, 52}, {25, 54}},
    {{16, 36}, {20, 40}, {24, 44}, {25, 46}, {26, 48}, {27, 50}, {28, 52}, {29, 54}, {30, 56}},
    {{24, 40}, {28, 44}, {29, 46}, {30, 48}, {31, 50}, {32, 52}, {33, 54}, {34, 56}, {35, 58}},
    {{32, 44}, {32, 44}, {32, 44}, {32, 44}, {32, 44}, {32, 44}, {32, 44}, {32, 44}, {32, 44}},
};

// The electrons shown for each U_GS, by number.
inline constexpr std::array<std::array<bool, 36>, 5> ShownElectrons() {
    std::array<std::array<bool, 36>, 5> shown{};
    for (int n = 7; n <= 35; ++n)
        shown[0][std::size_t(n)] = true;
    shown[1] = shown[0];
    for (int n : {11, 14, 19, 22, 26, 31, 32, 34, 35})
        shown[1][std::size_t(n)] = false;
    for (int n : {9, 10, 13, 16, 17, 20, 23, 24, 27, 29, 30})
        shown[2][std::size_t(n)] = true;
    for (int n : {13, 17, 23, 29, 30})
        shown[3][std::size_t(n)] = true;
    return shown; // none at 4 V
}
inline constexpr auto kShown = ShownElectrons();

// The needle's end point in PaintBox3's coordinates, [Ugs][Uds].
struct NeedleTip {
    int x;
    int y;
};

inline std::ostream& operator<<(std::ostream& out, const NeedleTip& tip) {
    return out << '(' << tip.x << ", " << tip.y << ')';
}

constexpr NeedleTip NeedleTipForRow(int row) {
    switch (row) {
    case 265:
    case 263:
        return {0, 23};
    case 245:
        return {4, 21};
    case 225:
        return {7, 20};
    case 208:
        return {10, 19};
    case 195:
        return {12, 18};
    case 191:
        return {13, 18};
    case 186:
        return {14, 17};
    case 153:
        return {20, 15};
    case 129:
        return {24, 16};
    case 114:
        return {26, 17};
    case 110:
        return {27, 18};
    case 61:
        return {36, 21};
    case 37:
        return {40, 23};
    default:
        return {-1000, -1000};
    }
}

inline constexpr components::TPoint kNeedlePivot{20, 48};

} // namespace unit_test
