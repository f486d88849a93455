#include "Panel.h"

#include "FocusRing.h"

#include "drawing/Raster.h"

#include <exception>

namespace components {

void TPanel::SetBounds(const Rect& bounds) {
    if (bounds == m_bounds)
        return;
    MarkArea(m_bounds);
    m_bounds = bounds;
    MarkArea(m_bounds);
}

void TPanel::InsertControl(TControl& control) {
    control.SetParent(this);
    m_controls.push_back(&control);
    MarkArea(control.BoundsRect());
}

void TPanel::InsertWindowedControl(TWinControl& control) {
    control.SetParent(this);
    m_windowed.push_back(&control);
    MarkArea(control.BoundsRect());
}

TWinControl* TPanel::WindowedControlAt(int x, int y) const {
    for (auto it = m_windowed.rbegin(); it != m_windowed.rend(); ++it)
        if ((*it)->Visible() && (*it)->BoundsRect().contains(x, y))
            return *it;
    return nullptr;
}

void TPanel::MarkArea(const Rect& area) {
    // The panel lies at the window's client origin, so its coordinates are those of its frame.
    m_marked.mark(area.intersected({0, 0, m_bounds.width, m_bounds.height}));
}

void TPanel::SetFocusRing(const std::optional<Rect>& control) {
    if (control == m_focusRing)
        return;
    if (m_focusRing)
        MarkArea(FocusRingBounds(*m_focusRing));
    m_focusRing = control;
    if (m_focusRing)
        MarkArea(FocusRingBounds(*m_focusRing));
}

void TPanel::findLowestVisibleLayers(const ClipRegion& area) {
    auto rects = area.rects();
    for (std::size_t i = 0; i < rects.size(); ++i) {
        m_lowestLayer[i] = -1;
        for (int layer = int(m_controls.size()) - 1; layer >= 0; --layer) {
            const TControl& control = *m_controls[std::size_t(layer)];
            if (control.Visible() && control.CoversOpaquely(rects[i])) {
                m_lowestLayer[i] = layer;
                break;
            }
        }
    }
}

namespace {

// Paints one control. A control that fails does not stop the others: the first error is kept and raised
// once the whole area is painted.
std::uint64_t paintControl(TControl& control, Bitmap& frame, const ClipRegion& clip,
                           std::exception_ptr& firstError) {
    Surface surface(frame, clip);
    try {
        control.PaintOn(surface);
    } catch (...) {
        if (!firstError)
            firstError = std::current_exception();
    }
    return surface.pixelsWritten();
}

} // namespace

std::uint64_t TPanel::PaintArea(const ClipRegion& area, Bitmap& frame) {
    if (area.isEmpty())
        return 0;
    if (area.rects().size() > m_lowestLayer.size()) {
        // More pieces than the painter keeps track of: one rectangle over all of them paints the same.
        m_wholeArea.clear();
        m_wholeArea.add(area.bounds());
        return PaintArea(m_wholeArea, frame);
    }
    auto rects = area.rects();
    findLowestVisibleLayers(area);
    std::uint64_t written = 0;
    std::exception_ptr firstError;

    // 1. The panel's colour where no opaque control hides it.
    m_clip.clear();
    for (std::size_t i = 0; i < rects.size(); ++i)
        if (m_lowestLayer[i] < 0)
            m_clip.add(rects[i]);
    if (!m_clip.isEmpty()) {
        Surface surface(frame, m_clip);
        raster::fillRect(surface, m_clip.bounds(), Color);
        written += surface.pixelsWritten();
    }

    // 2. The windowless controls, bottom to top, each clipped to its own rectangle.
    for (std::size_t layer = 0; layer < m_controls.size(); ++layer) {
        TControl& control = *m_controls[layer];
        if (!control.Visible() || !control.BoundsRect().intersects(area.bounds()))
            continue;
        m_clip.clear();
        for (std::size_t i = 0; i < rects.size(); ++i)
            if (m_lowestLayer[i] <= int(layer))
                m_clip.add(rects[i].intersected(control.BoundsRect()));
        if (m_clip.isEmpty())
            continue;
        written += paintControl(control, frame, m_clip, firstError);
    }

    // 3. The windowed controls draw themselves above everything else.
    for (TWinControl* control : m_windowed) {
        if (!control->Visible())
            continue;
        m_clip.assignIntersection(area, control->BoundsRect());
        if (m_clip.isEmpty())
            continue;
        written += paintControl(*control, frame, m_clip, firstError);
    }

    // 4. The focus ring above all of them.
    if (m_focusRing) {
        m_clip.assignIntersection(area, FocusRingBounds(*m_focusRing));
        if (!m_clip.isEmpty())
            written += PaintFocusRing(*m_focusRing, frame, m_clip);
    }
    if (firstError)
        std::rethrow_exception(firstError);
    return written;
}

} // namespace components
