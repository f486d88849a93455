#include "PaintBox.h"

#include "Form.h"

#include <exception>

namespace components {

void TPaintBox::Invalidate() {
    m_keptIsCurrent = false;
    TControl::Invalidate();
}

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

bool TPaintBox::keptDrawingFits() const {
    return m_keptIsCurrent && m_kept.width() == Width() && m_kept.height() == Height();
}

void TPaintBox::drawIntoLayer() {
    m_kept.begin(Width(), Height());
    Surface layer = m_kept.surface();
    struct EndPaintOnExit {
        TCanvas& canvas;
        ~EndPaintOnExit() { canvas.EndPaint(); }
    };
    {
        m_canvas.BeginPaint(layer, {0, 0});
        EndPaintOnExit endPaint{m_canvas};
        Paint(m_canvas);
    }
    m_keptIsCurrent = layer.recordedAll();
}

void TPaintBox::PaintOn(Surface& surface) {
    if (!KeepDrawing || m_drawsInPlace) {
        TControl::PaintOn(surface);
        return;
    }
    if (keptDrawingFits()) {
        m_kept.drawOn(surface, {Left(), Top()});
        return;
    }
    std::exception_ptr failure;
    try {
        drawIntoLayer();
    } catch (...) {
        failure = std::current_exception();
        m_keptIsCurrent = false;
    }
    if (m_keptIsCurrent || failure) {
        m_kept.drawOn(surface, {Left(), Top()});
    } else {
        // It blended or copied a picture: from now on it draws where it lies, over what is beneath, and this
        // once a second time.
        m_drawsInPlace = true;
        TControl::PaintOn(surface);
    }
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace components
