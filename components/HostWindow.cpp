#include "HostWindow.h"

#include "Form.h"
#include "TimerQueue.h"

#include <algorithm>

namespace components {

void HostWindow::SetScreen(double density, double devicePixelsPerUnit, Size available) {
    m_density = density;
    m_available = available;
    m_scale = PixelScale::ForDensity(density, devicePixelsPerUnit);
    if (m_fixedFactor > 0)
        m_scale.factor = m_fixedFactor;
    else if (available.width > 0 && available.height > 0)
        m_scale.factor = std::max(1, LargestFactorFitting(available, m_scale.factor));
}

void HostWindow::SetFixedFactor(int factor) {
    m_fixedFactor = std::max(0, factor);
    SetScreen(m_density, m_scale.devicePixelsPerUnit, m_available);
}

int HostWindow::LargestFactorFitting(Size available, int atMost) const {
    for (int factor = atMost; factor >= 1; --factor) {
        const Size units = PixelScale{factor, m_scale.devicePixelsPerUnit}.unitsSize(PanelSize());
        if (units.width <= available.width && units.height <= available.height)
            return factor;
    }
    return 0;
}

Size HostWindow::PanelSize() const {
    const Rect& panel = m_form.ClientPanel()->BoundsRect();
    return {panel.right(), panel.bottom()};
}

Size HostWindow::ClientSizeForPanel() const {
    return m_scale.unitsSize(PanelSize());
}

Rect HostWindow::OpeningClientArea(const Rect& available, const FrameMargins& frame) const {
    const Size client = ClientSizeForPanel();
    const int extraWidth = frame.left + frame.right;
    const int extraHeight = frame.top + frame.bottom;
    const Rect& designed = m_form.DesignedBounds;
    Rect outer{designed.x, designed.y, client.width + extraWidth, client.height + extraHeight};
    if (!available.isEmpty()) {
        outer.width = std::min(outer.width, available.width);
        outer.height = std::min(outer.height, available.height);
        outer.x = std::clamp(outer.x, available.x, available.right() - outer.width);
        outer.y = std::clamp(outer.y, available.y, available.bottom() - outer.height);
    }
    return {outer.x + frame.left, outer.y + frame.top, std::max(0, outer.width - extraWidth),
            std::max(0, outer.height - extraHeight)};
}

// A bar takes room from the other direction, so one bar can bring the other: decide until nothing changes.
ScrollGeometry HostWindow::LayoutScrolling(Size client, Size bar) const {
    ScrollGeometry geometry;
    geometry.content = ClientSizeForPanel();
    geometry.viewport = client;
    if (m_form.AutoScroll) {
        for (int round = 0; round < 2; ++round) {
            geometry.horizontal = geometry.content.width > geometry.viewport.width;
            geometry.vertical = geometry.content.height > geometry.viewport.height;
            geometry.viewport = {client.width - (geometry.vertical ? bar.width : 0),
                                 client.height - (geometry.horizontal ? bar.height : 0)};
        }
        geometry.horizontal = geometry.content.width > geometry.viewport.width;
        geometry.vertical = geometry.content.height > geometry.viewport.height;
    }
    geometry.viewport = {std::max(0, geometry.viewport.width), std::max(0, geometry.viewport.height)};
    geometry.maxX = geometry.horizontal ? geometry.content.width - geometry.viewport.width : 0;
    geometry.maxY = geometry.vertical ? geometry.content.height - geometry.viewport.height : 0;
    return geometry;
}

void HostWindow::SetScrollPosition(int x, int y) {
    m_scrollX = x;
    m_scrollY = y;
}

TPoint HostWindow::panelPointAt(double x, double y) const {
    return m_scale.panelPointAt(x + m_scrollX, y + m_scrollY);
}

// The press is the form's to keep: the control the button went down on holds it until the button comes up,
// the pointer is lost, or an error report lets go of it. A press on no control holds nothing.
bool HostWindow::HoldsPointer() const {
    return m_form.HasMouseCapture();
}

void HostWindow::ButtonDown(double x, double y) {
    const TPoint at = panelPointAt(x, y);
    m_form.MouseDown(at.X, at.Y);
}

void HostWindow::PointerMove(double x, double y) {
    const TPoint at = panelPointAt(x, y);
    m_form.MouseMove(at.X, at.Y);
}

void HostWindow::ButtonUp(double x, double y) {
    const TPoint at = panelPointAt(x, y);
    m_form.MouseUp(at.X, at.Y);
}

void HostWindow::PointerLost() {
    m_form.MouseCaptureLost();
}

void HostWindow::Wake() {
    m_timers.Wake();
}

void HostWindow::Expose() {
    m_form.PaintWholePanel();
}

void HostWindow::Close() {
    PointerLost();
    m_host.Quit(0);
}

Rect HostWindow::ClientRectCovering(const Rect& panelArea) const {
    return m_scale.unitsRectCovering(panelArea).translated(-m_scrollX, -m_scrollY);
}

Rect HostWindow::PanelRectCovering(const Rect& clientArea) const {
    const Size panel = PanelSize();
    return m_scale.panelRectCovering(clientArea.translated(m_scrollX, m_scrollY))
        .intersected({0, 0, panel.width, panel.height});
}

Rect HostWindow::ClientRectInsidePanel() const {
    const Size panel = PanelSize();
    return m_scale.unitsRectInside({0, 0, panel.width, panel.height}).translated(-m_scrollX, -m_scrollY);
}

TColor HostWindow::BeyondColor() const {
    return m_form.Color;
}

const Bitmap& HostWindow::Frame() const {
    return m_form.Frame();
}

const std::string& HostWindow::Title() const {
    return m_form.Caption;
}

} // namespace components
