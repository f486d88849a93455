/*
 * Turns changes of bounds or visibility into areas marked on the parent panel, and paints the
 * control through its own persistent canvas with the origin at its top-left corner.
 */
#include "Control.h"

#include "MarkedArea.h"
#include "Panel.h"

namespace components {

void TControl::SetBounds(const Rect& bounds) {
    if (bounds == m_bounds)
        return;
    Rect old = m_bounds;
    m_bounds = bounds;
    // A hidden control still takes its new bounds; SetVisible marks them when it appears.
    if (!m_visible)
        return;
    if (MarkedArea::mergesAsOne(old, m_bounds)) {
        MarkArea(old.united(m_bounds));
        return;
    }
    MarkArea(old);
    MarkArea(m_bounds);
}

void TControl::SetVisible(bool visible) {
    if (visible == m_visible)
        return;
    m_visible = visible;
    // Not Invalidate(), which would mark nothing once m_visible is false and leave a hidden
    // control's pixels on screen.
    MarkArea(m_bounds);
}

void TControl::PaintOn(Surface& surface) {
    // The surface lives for this paint only: the canvas lets go of it even when the handler fails.
    struct EndPaintOnExit {
        TCanvas& canvas;
        ~EndPaintOnExit() { canvas.EndPaint(); }
    };
    m_canvas.BeginPaint(surface, {m_bounds.x, m_bounds.y});
    EndPaintOnExit endPaint{m_canvas};
    Paint(m_canvas);
}

void TControl::Invalidate() {
    if (m_visible)
        MarkArea(m_bounds);
}

void TControl::MarkArea(const Rect& area) {
    // Without a parent the mark is dropped.
    if (m_parent)
        m_parent->MarkArea(area);
}

} // namespace components
