/*
 * Holds the window's layout as constant tables and hands them out through read-only accessors.
 * Rows name their control twice, by a pointer to the form's member, which receives the created
 * object, and by a string, which the stacking order uses to find it again. The tables are
 * compile-time constants, so they can be read at any moment and need no form to exist; a form is
 * needed only to apply the member pointers. Rectangles are left, top, width and height, and apart
 * from the window's outer bounds they are measured within the panel.
 */
#include "src/FormLayout.h"

namespace jfet::layout {

using components::clRed;
using components::clSilver;
using components::stCircle;
using components::stRectangle;

namespace {

// The outer size, 506 by 643, exceeds the panel's 497 by 609 because it includes the border and
// title bar. The last number is the timer's starting interval.
constexpr WindowLayout kWindow{"JFET", {234, 66, 506, 643}, {0, 0, 497, 609}, 100};

// The pictures share one pixel row: Image1 covers rows 0 to 304 and Image2 starts at row 304.
// Image2 stands later in the stacking order, so it lies on top there. PaintBox2 has exactly
// Image2's rectangle, which makes its drawing coordinates equal to the picture's; move or resize
// the two together.
constexpr ImageLayout kImages[] = {
    {&TForm1::Image1, "Image1", {0, 0, 489, 305}, Picture::Circuit},
    {&TForm1::Image2, "Image2", {0, 304, 497, 300}, Picture::Characteristics},
};

// The depletion drawing keeps what it drew: it changes only with the clicks, which repaint it, while the
// electrons cross it on every tick. Nothing moves across the marker or the needle.
constexpr PaintBoxLayout kPaintBoxes[] = {
    {&TForm1::PaintBox3,
     "PaintBox3",
     {424, 185, 40, 49},
     &TForm1::PaintBox3Paint,
     false}, // milliammeter needle
    {&TForm1::PaintBox1, "PaintBox1", {184, 72, 236, 63}, &TForm1::PaintBox1Paint, true},  // depletion layers
    {&TForm1::PaintBox2, "PaintBox2", {0, 304, 497, 300}, &TForm1::PaintBox2Paint, false}, // operating point
};

// Both readouts start 7 pixels right of their up-down: UpDown2 ends at 272 + 17 = 289 and Label2
// starts at 296, UpDown1 ends at 89 and Label1 starts at 96. The other three labels leave the
// readout pointer null and so get no FocusControl.
constexpr LabelLayout kLabels[] = {
    {&TForm1::Label6, "Label6", {392, 202}, "mA"},
    {&TForm1::Label5, "Label5", {432, 82}, "D"},
    {&TForm1::Label4, "Label4", {160, 82}, "S"},
    {&TForm1::Label2, "Label2", {296, 210}, "0 V", &TForm1::UpDown2}, // U_DS readout
    {&TForm1::Label1, "Label1", {96, 58}, "0 V", &TForm1::UpDown1},   // U_GS readout
};

// The electrons all start inside PaintBox1's rectangle, columns 184 to 419 and rows 72 to 134,
// while the end blocks lie just above and below it. The two static bars meet at column 29, row
// 572, where the horizontal one begins at the middle of the vertical one.
constexpr ShapeLayout kShapes[] = {
    // The depletion layers' end blocks, 0 wide until the first click lays them out.
    {&TForm1::Shape1, "Shape1", {222, 43, 0, 28}, stRectangle, clSilver},
    {&TForm1::Shape2, "Shape2", {372, 43, 0, 28}, stRectangle, clSilver},
    {&TForm1::Shape3, "Shape3", {222, 137, 0, 28}, stRectangle, clSilver},
    {&TForm1::Shape4, "Shape4", {372, 137, 0, 28}, stRectangle, clSilver},
    // A small static mark on the characteristics picture.
    {&TForm1::Shape36, "Shape36", {29, 570, 1, 5}, stRectangle, clRed},
    {&TForm1::Shape37, "Shape37", {29, 572, 5, 1}, stRectangle, clRed},
    // The electrons at their starting places.
    {&TForm1::Shape7, "Shape7", {186, 81, 5, 5}, stCircle, clRed},
    {&TForm1::Shape8, "Shape8", {191, 116, 5, 5}, stCircle, clRed},
    {&TForm1::Shape9, "Shape9", {212, 90, 5, 5}, stCircle, clRed},
    {&TForm1::Shape10, "Shape10", {210, 113, 5, 5}, stCircle, clRed},
    {&TForm1::Shape11, "Shape11", {218, 77, 5, 5}, stCircle, clRed},
    {&TForm1::Shape12, "Shape12", {222, 120, 5, 5}, stCircle, clRed},
    {&TForm1::Shape13, "Shape13", {227, 101, 5, 5}, stCircle, clRed},
    {&TForm1::Shape14, "Shape14", {240, 124, 5, 5}, stCircle, clRed},
    {&TForm1::Shape15, "Shape15", {245, 82, 5, 5}, stCircle, clRed},
    {&TForm1::Shape16, "Shape16", {370, 106, 5, 5}, stCircle, clRed},
    {&TForm1::Shape17, "Shape17", {263, 97, 5, 5}, stCircle, clRed},
    {&TForm1::Shape18, "Shape18", {262, 118, 5, 5}, stCircle, clRed},
    {&TForm1::Shape19, "Shape19", {268, 78, 5, 5}, stCircle, clRed},
    {&TForm1::Shape20, "Shape20", {387, 110, 5, 5}, stCircle, clRed},
    {&TForm1::Shape21, "Shape21", {280, 87, 5, 5}, stCircle, clRed},
    {&TForm1::Shape22, "Shape22", {285, 125, 5, 5}, stCircle, clRed},
    {&TForm1::Shape23, "Shape23", {413, 101, 5, 5}, stCircle, clRed},
    {&TForm1::Shape24, "Shape24", {308, 106, 5, 5}, stCircle, clRed},
    {&TForm1::Shape25, "Shape25", {308, 82, 5, 5}, stCircle, clRed},
    {&TForm1::Shape26, "Shape26", {315, 122, 5, 5}, stCircle, clRed},
    {&TForm1::Shape27, "Shape27", {322, 89, 5, 5}, stCircle, clRed},
    {&TForm1::Shape28, "Shape28", {330, 118, 5, 5}, stCircle, clRed},
    {&TForm1::Shape29, "Shape29", {282, 104, 5, 5}, stCircle, clRed},
    {&TForm1::Shape30, "Shape30", {344, 100, 5, 5}, stCircle, clRed},
    {&TForm1::Shape31, "Shape31", {355, 77, 5, 5}, stCircle, clRed},
    {&TForm1::Shape32, "Shape32", {360, 128, 5, 5}, stCircle, clRed},
    {&TForm1::Shape33, "Shape33", {378, 86, 5, 5}, stCircle, clRed},
    {&TForm1::Shape34, "Shape34", {400, 123, 5, 5}, stCircle, clRed},
    {&TForm1::Shape35, "Shape35", {395, 74, 5, 5}, stCircle, clRed},
};

// The maximum is in whole volts, since the builder sets a minimum of 0 and a step of 1. Tab
// reaches U_DS (order 0) before U_GS (order 1).
constexpr UpDownLayout kUpDowns[] = {
    {&TForm1::UpDown2, "UpDown2", {272, 209, 17, 25}, 8, 0, &TForm1::UpDown2Click}, // U_DS, 0 to 8 V
    {&TForm1::UpDown1, "UpDown1", {72, 57, 17, 25}, 4, 1, &TForm1::UpDown1Click},   // U_GS, 0 to 4 V
};

// These 45 names cover each image, paint box, label and shape once. What must show above something
// has to come later: PaintBox2 follows Image2, and the electrons follow PaintBox1, so they stay
// visible over the depletion layers. Renaming a control means changing its string here too.
constexpr std::string_view kStackingOrder[] = {
    "Image1",    "PaintBox3", "PaintBox1", "Label6",  "Label5",  "Label4",  "Label2",  "Label1",  "Image2",
    "PaintBox2", "Shape1",    "Shape9",    "Shape8",  "Shape7",  "Shape4",  "Shape37", "Shape36", "Shape35",
    "Shape34",   "Shape33",   "Shape32",   "Shape31", "Shape30", "Shape3",  "Shape29", "Shape28", "Shape27",
    "Shape26",   "Shape25",   "Shape24",   "Shape23", "Shape22", "Shape21", "Shape20", "Shape2",  "Shape19",
    "Shape18",   "Shape17",   "Shape16",   "Shape15", "Shape14", "Shape13", "Shape12", "Shape11", "Shape10",
};

// Index i stands for Shape(i + 7), so index 0 is Shape7 and index 28 is Shape35. The order is
// independent of the rows in the shape table. The list must fill kElectronCount exactly: surplus
// entries would not compile, but missing ones would become null member pointers.
constexpr TShape* TForm1::*kElectronsInNumberOrder[kElectronCount] = {
    &TForm1::Shape7,  &TForm1::Shape8,  &TForm1::Shape9,  &TForm1::Shape10, &TForm1::Shape11,
    &TForm1::Shape12, &TForm1::Shape13, &TForm1::Shape14, &TForm1::Shape15, &TForm1::Shape16,
    &TForm1::Shape17, &TForm1::Shape18, &TForm1::Shape19, &TForm1::Shape20, &TForm1::Shape21,
    &TForm1::Shape22, &TForm1::Shape23, &TForm1::Shape24, &TForm1::Shape25, &TForm1::Shape26,
    &TForm1::Shape27, &TForm1::Shape28, &TForm1::Shape29, &TForm1::Shape30, &TForm1::Shape31,
    &TForm1::Shape32, &TForm1::Shape33, &TForm1::Shape34, &TForm1::Shape35,
};

} // namespace

const WindowLayout& Window() {
    return kWindow;
}
// The span takes its length from the array, so a new row reaches the builder's loop without a
// count to update.
std::span<const ImageLayout> Images() {
    return kImages;
}
std::span<const PaintBoxLayout> PaintBoxes() {
    return kPaintBoxes;
}
std::span<const LabelLayout> Labels() {
    return kLabels;
}
std::span<const ShapeLayout> Shapes() {
    return kShapes;
}
std::span<const UpDownLayout> UpDowns() {
    return kUpDowns;
}
// Names serve here because the list mixes control classes, whose member pointers have different
// types and could not share one array.
std::span<const std::string_view> StackingOrder() {
    return kStackingOrder;
}
// The elements are pointers to members, not shapes: apply one to a form, as in form.*entry, and
// only after the builder has filled the fields.
std::span<TShape * TForm1::*const> ElectronsInNumberOrder() {
    return kElectronsInNumberOrder;
}

} // namespace jfet::layout
