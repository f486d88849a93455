#pragma once

#include "components/Shape.h"
#include "drawing/Color.h"
#include "drawing/Geometry.h"
#include "src/JFET.h"

#include <span>
#include <string_view>

// The window's layout as data: every control with its settings, and the stacking order.
namespace jfet::layout {

using components::Rect;
using components::TColor;
using components::TShapeType;

enum class Picture { Circuit, Characteristics };

struct ImageLayout {
    TImage* TForm1::*field;
    std::string_view name;
    Rect bounds;
    Picture picture;
};

struct PaintBoxLayout {
    TPaintBox* TForm1::*field;
    std::string_view name;
    Rect bounds;
    void (TForm1::*onPaint)(TObject*);
    bool keepDrawing; // its drawing changes only with its own Repaint, while controls cross it
};

struct LabelLayout {
    TLabel* TForm1::*field;
    std::string_view name;
    components::TPoint position; // its size follows its caption in the label font
    std::string_view caption;
    TUpDown* TForm1::*readoutOf = nullptr; // the up-down whose value it shows (its FocusControl), if any
};

struct ShapeLayout {
    TShape* TForm1::*field;
    std::string_view name;
    Rect bounds;
    TShapeType kind;
    TColor color; // brush and pen
};

struct UpDownLayout {
    TUpDown* TForm1::*field;
    std::string_view name;
    Rect bounds;
    int max;
    int tabOrder; // Tab goes from the lowest to the highest
    void (TForm1::*onClick)(TObject*, TUDBtnType);
};

struct WindowLayout {
    std::string_view caption;
    Rect outerBounds; // on the screen, border and title bar included
    Rect panelBounds;
    int timerInterval;
};

const WindowLayout& Window();
std::span<const ImageLayout> Images();
std::span<const PaintBoxLayout> PaintBoxes();
std::span<const LabelLayout> Labels();
std::span<const ShapeLayout> Shapes(); // the four end blocks, the two static marks and the 29 electrons
std::span<const UpDownLayout> UpDowns();
// The windowless controls from bottom to top.
std::span<const std::string_view> StackingOrder();
// The electron shapes in number order, Shape7 to Shape35.
std::span<TShape * TForm1::*const> ElectronsInNumberOrder();

} // namespace jfet::layout
