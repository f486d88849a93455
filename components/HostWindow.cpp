#include "HostWindow.h"

#include "Application.h"
#include "Form.h"
#include "TimerQueue.h"
#include "drawing/Rounding.h"

#include <algorithm>

namespace components {

namespace {

int floorDiv(int value, int divisor) {
    return value >= 0 ? value / divisor : -((-value + divisor - 1) / divisor);
}

int ceilDiv(int value, int divisor) {
    return -floorDiv(-value, divisor);
}

} // namespace

HostWindow::HostWindow(TForm& form, TApplication& application, TimerQueue& timers, Host& host)
    : m_form(form), m_application(application), m_timers(timers), m_host(host), m_accessibility(form, *this) {
    m_puts.reserve(ShowingPlan::kReserve);
    m_fills.reserve(4); // above, below, left and right of the panel
}

void HostWindow::SetScreen(double density, double devicePixelsPerUnit, Size available) {
    m_density = density;
    m_available = available;
    const PixelScale unit = PixelScale::ForDensity(density, devicePixelsPerUnit);
    // The room in device pixels, rounded down: what the client area can show whole.
    const Size room{drawing::floorToInt(available.width * unit.devicePixelsPerUnit + 1e-9),
                    drawing::floorToInt(available.height * unit.devicePixelsPerUnit + 1e-9)};
    m_fit = FitWindow(PanelSize(), room, density, unit.devicePixelsPerUnit, m_fixedFactor);
    m_scale = {m_fit.factor, unit.devicePixelsPerUnit};
}

const ScreenFit& HostWindow::SetContainer(Size container, double devicePixelsPerUnit) {
    const double perUnit = PixelScale::ForDensity(1.0, devicePixelsPerUnit).devicePixelsPerUnit;
    const Size device{drawing::floorToInt(container.width * perUnit + 1e-9),
                      drawing::floorToInt(container.height * perUnit + 1e-9)};
    m_fit = FitPage(PanelSize(), device, perUnit);
    // The panel is rendered at the whole factor into a backing store that covers the canvas's box: a window
    // unit is this many of its pixels.
    m_scale = {m_fit.factor, m_fit.factor / m_fit.unitsPerPanelPixel(perUnit)};
    return m_fit;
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
    // Until the host tells the screen, one device pixel per unit and per panel pixel.
    return m_fit.units.width > 0 ? m_fit.units : m_scale.unitsSize(PanelSize());
}

Size HostWindow::ClientSizeOnScreen() const {
    const Size client = ClientSizeForPanel();
    if (m_available.width <= 0 || m_available.height <= 0)
        return client;
    return {std::min(client.width, m_available.width), std::min(client.height, m_available.height)};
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
ScrollGeometry HostWindow::LayoutScrolling(Size client, Size bar) {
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
    m_scrolling.SetGeometry(geometry);
    return geometry;
}

bool HostWindow::SetScrollPosition(int x, int y) {
    return m_scrolling.ScrollTo(x, y);
}

bool HostWindow::ScrollLines(int right, int down) {
    return m_scrolling.ScrollLines(right, down);
}

bool HostWindow::ScrollPages(int right, int down) {
    return m_scrolling.ScrollPages(right, down);
}

bool HostWindow::Wheel(int right, int down) {
    return !ReportShowing() && m_scrolling.Wheel(right, down);
}

// A repeat whose first press went to another window (a key held down while this one was activated) is
// not this window's: it neither steps nor scrolls.
bool HostWindow::KeyDown(const KeyPress& press) {
    if (ReportShowing())
        return false;
    if (press.repeat && m_keyHeld != press.key)
        return false;
    if (!press.repeat)
        m_keyHeld = press.key;
    return m_form.KeyDown(press) || m_scrolling.Key(press.key);
}

TPoint HostWindow::panelPointAt(double x, double y) const {
    const TPoint scroll = ScrollPosition();
    return m_scale.panelPointAt(x + scroll.X, y + scroll.Y);
}

// The press is the form's to keep: the control the button went down on holds it until the button comes up,
// the pointer is lost, or an error report lets go of it. A press on no control holds nothing.
bool HostWindow::HoldsPointer() const {
    return m_form.HasMouseCapture();
}

// Only the primary button presses; while the error report shows, the panel takes no press at all. Any
// button hides the focus ring: the mouse is in use.
void HostWindow::ButtonDown(double x, double y, Button button) {
    if (ReportShowing())
        return;
    m_form.MouseUsed();
    if (button != Button::Primary)
        return;
    const TPoint at = panelPointAt(x, y);
    m_form.MouseDown(at.X, at.Y);
}

void HostWindow::PointerMove(double x, double y) {
    const TPoint at = panelPointAt(x, y);
    m_form.MouseMove(at.X, at.Y);
}

void HostWindow::ButtonUp(double x, double y, Button button) {
    if (button != Button::Primary)
        return;
    const TPoint at = panelPointAt(x, y);
    m_form.MouseUp(at.X, at.Y);
}

void HostWindow::PointerLost() {
    m_form.MouseCaptureLost();
}

void HostWindow::WindowHidden() {
    PointerLost();
    m_keyHeld.reset();
}

void HostWindow::TellAccessibleChange(AccessibleChange change, const TComponent* about) {
    if (m_open)
        m_accessibility.Tell(m_host, change, about);
}

void HostWindow::Wake() {
    m_timers.Wake();
}

void HostWindow::ReportClosed() {
    m_application.ReportClosed();
}

bool HostWindow::ReportShowing() const {
    return m_application.ReportShowing();
}

void HostWindow::Close() {
    PointerLost();
    m_host.Quit(0);
}

TPoint HostWindow::deviceOrigin() const {
    const TPoint scroll = ScrollPosition();
    const double ratio = m_scale.devicePixelsPerUnit;
    return {-drawing::roundToInt(scroll.X * ratio), -drawing::roundToInt(scroll.Y * ratio)};
}

Rect HostWindow::DeviceRectOf(const Rect& panelArea) const {
    const TPoint origin = deviceOrigin();
    const int factor = m_scale.factor;
    return {origin.X + panelArea.x * factor, origin.Y + panelArea.y * factor, panelArea.width * factor,
            panelArea.height * factor};
}

Rect HostWindow::ClientRectCovering(const Rect& panelArea) const {
    const TPoint scroll = ScrollPosition();
    return m_scale.unitsRectCovering(panelArea).translated(-scroll.X, -scroll.Y);
}

Rect HostWindow::UnitsCovering(const Rect& area) const {
    return m_scale.unitsRectCoveringDevice(area);
}

Rect HostWindow::DevicePixelsCovering(const Rect& area) const {
    return m_scale.deviceRectCovering(area);
}

void HostWindow::addPut(const Rect& source) {
    if (!source.isEmpty())
        m_puts.push_back({source, DeviceRectOf(source)});
}

Showing HostWindow::ShowingFor(const Rect& area) {
    m_puts.clear();
    m_fills.clear();
    const Size size = PanelSize();
    const Rect panelOnDevice = DeviceRectOf({0, 0, size.width, size.height});
    // The panel pixels under the area, rounded outwards: the targets reach no further than a panel pixel
    // beyond it.
    const TPoint origin = deviceOrigin();
    const int factor = m_scale.factor;
    const Rect inPanel = area.intersected(panelOnDevice);
    if (!inPanel.isEmpty()) {
        const int left = floorDiv(inPanel.x - origin.X, factor);
        const int top = floorDiv(inPanel.y - origin.Y, factor);
        const int right = ceilDiv(inPanel.right() - origin.X, factor);
        const int bottom = ceilDiv(inPanel.bottom() - origin.Y, factor);
        addPut(Rect{left, top, right - left, bottom - top});
    }
    // Above, below, left and right of the panel.
    const Rect strips[] = {
        {area.x, area.y, area.width, panelOnDevice.y - area.y},
        {area.x, panelOnDevice.bottom(), area.width, area.bottom() - panelOnDevice.bottom()},
        {area.x, panelOnDevice.y, panelOnDevice.x - area.x, panelOnDevice.height},
        {panelOnDevice.right(), panelOnDevice.y, area.right() - panelOnDevice.right(), panelOnDevice.height},
    };
    for (const Rect& strip : strips)
        if (const Rect fill = strip.intersected(area); !fill.isEmpty())
            m_fills.push_back(fill);
    return {{}, m_puts, m_fills, BeyondColor()};
}

void HostWindow::PresentPaint(std::span<const Rect> painted) {
    if (!m_open || painted.empty())
        return;
    m_puts.clear();
    m_fills.clear();
    for (const Rect& merged : m_plan.Merge(painted))
        addPut(merged);
    m_host.Present({painted, m_puts, m_fills, BeyondColor()});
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
