/*
 * Paints a shape in its own coordinates, handing the canvas the shape's pen and brush first.
 */
#include "Shape.h"

#include <algorithm>

namespace components {

void TShape::Paint(TCanvas& canvas) {
    if (Width() <= 0 || Height() <= 0)
        return;
    canvas.Pen = Pen;
    canvas.Brush = Brush;
    if (Shape == stRectangle) {
        canvas.Rectangle(0, 0, Width(), Height());
        return;
    }
    int side = std::min(Width(), Height());
    // At 50 by 30, side is 30, x is 10 and y is 0.
    int x = (Width() - side) / 2;
    int y = (Height() - side) / 2;
    canvas.Ellipse(x, y, x + side, y + side);
}

} // namespace components
