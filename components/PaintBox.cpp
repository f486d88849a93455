#include "PaintBox.h"

#include "Form.h"

namespace components {

void TPaintBox::Repaint() {
    Invalidate();
    m_owner.PaintMarkedAreas();
}

void TPaintBox::Paint(TCanvas& canvas) {
    // The handler finds the box's font and colour on the canvas; the pen and the rest of the brush stay as
    // the previous paint left them.
    canvas.Font = Font;
    canvas.Brush.Color = Color;
    if (OnPaint)
        OnPaint(this);
}

} // namespace components
