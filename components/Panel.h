#pragma once

#include "Control.h"
#include "DrawingTypes.h"
#include "MarkedArea.h"
#include "WinControl.h"
#include "drawing/Bitmap.h"
#include "drawing/ClipRegion.h"
#include "drawing/Color.h"

#include <array>
#include <optional>
#include <vector>

namespace components {

// The plain rectangle that holds every visible control: it fills with its colour and paints its windowless
// controls bottom to top in their stacking order, then its windowed controls above them.
class TPanel : public TComponent {
  public:
    explicit TPanel(MarkedArea& marked) : m_marked(marked) {}

    TColor Color = clWhite;

    [[nodiscard]] const Rect& BoundsRect() const { return m_bounds; }
    void SetBounds(const Rect& bounds);

    // Adds a windowless control on top of those already there.
    void InsertControl(TControl& control);
    // Adds a windowed control; windowed controls always lie above the windowless ones.
    void InsertWindowedControl(TWinControl& control);

    [[nodiscard]] const std::vector<TControl*>& Controls() const { return m_controls; }
    [[nodiscard]] const std::vector<TWinControl*>& WindowedControls() const { return m_windowed; }
    // The windowed control under a panel point, if any.
    [[nodiscard]] TWinControl* WindowedControlAt(int x, int y) const;

    // Marks part of the panel for painting.
    void MarkArea(const Rect& area);
    // The control the focus ring is drawn around (its rectangle), above every control, or none. A new one
    // marks the old ring's and the new ring's rectangles.
    void SetFocusRing(const std::optional<Rect>& control);
    [[nodiscard]] const std::optional<Rect>& FocusRing() const { return m_focusRing; }
    // Paints `area` (panel coordinates) into `frame`, which holds the panel's pixels. Returns the number of
    // pixel writes it made. Allocates nothing. An area of more than ClipRegion::kReserve rectangles is
    // painted as the one rectangle that covers them. A control whose painting fails leaves the rest of the
    // area to be painted all the same; its error is raised afterwards.
    std::uint64_t PaintArea(const ClipRegion& area, Bitmap& frame);

  private:
    // The lowest windowless control that needs painting in each rectangle of the area: everything beneath
    // the topmost control that covers the rectangle opaquely is hidden by it.
    void findLowestVisibleLayers(const ClipRegion& area);

    MarkedArea& m_marked;
    Rect m_bounds;
    std::vector<TControl*> m_controls;
    std::vector<TWinControl*> m_windowed;
    std::array<int, ClipRegion::kReserve> m_lowestLayer{};
    ClipRegion m_clip;
    ClipRegion m_wholeArea;
    std::optional<Rect> m_focusRing;
};

} // namespace components
