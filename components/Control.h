#pragma once

#include "DrawingTypes.h"
#include "Object.h"
#include "drawing/Canvas.h"
#include "drawing/Geometry.h"

namespace components {

class TPanel;

// A visible part of the window with a place in the panel. Its Left and Top are panel coordinates. A new
// Left, Top, Width, Height or Visible marks the rectangles it left and entered for painting; the value it
// already has, or any change while hidden (other than becoming visible), marks nothing.
class TControl : public TComponent {
  public:
    [[nodiscard]] TControl* AsControl() override { return this; }

    [[nodiscard]] int Left() const { return m_bounds.x; }
    [[nodiscard]] int Top() const { return m_bounds.y; }
    [[nodiscard]] int Width() const { return m_bounds.width; }
    [[nodiscard]] int Height() const { return m_bounds.height; }
    [[nodiscard]] bool Visible() const { return m_visible; }
    [[nodiscard]] const Rect& BoundsRect() const { return m_bounds; }

    void SetLeft(int left) { SetBounds({left, m_bounds.y, m_bounds.width, m_bounds.height}); }
    void SetTop(int top) { SetBounds({m_bounds.x, top, m_bounds.width, m_bounds.height}); }
    void SetWidth(int width) { SetBounds({m_bounds.x, m_bounds.y, width, m_bounds.height}); }
    void SetHeight(int height) { SetBounds({m_bounds.x, m_bounds.y, m_bounds.width, height}); }
    void SetBounds(const Rect& bounds);
    void SetVisible(bool visible);

    [[nodiscard]] TPanel* Parent() const { return m_parent; }
    void SetParent(TPanel* parent) { m_parent = parent; }

    // Paints the control onto `surface`, clipped to what the paint may touch.
    virtual void PaintOn(Surface& surface);
    // Whether the control covers every pixel of `area` (panel coordinates) with opaque pixels, so nothing
    // beneath it needs painting there.
    [[nodiscard]] virtual bool CoversOpaquely(const Rect& area) const {
        (void)area;
        return false;
    }

  protected:
    // Draws the control in its own coordinates: (0, 0) is its top-left pixel.
    virtual void Paint(TCanvas& canvas) = 0;

    // Marks the control's rectangle for painting, when it is shown.
    void Invalidate();
    void MarkArea(const Rect& area);

    // The control's own canvas: pen and brush persist from one paint to the next.
    TCanvas m_canvas;

  private:
    Rect m_bounds;
    bool m_visible = true;
    TPanel* m_parent = nullptr;
};

} // namespace components
