#pragma once

#include "DrawingTypes.h"
#include "Host.h"
#include "PixelScale.h"
#include "drawing/Bitmap.h"
#include "drawing/Color.h"
#include "drawing/Geometry.h"

namespace components {

class TForm;
class TimerQueue;

// The extra a window puts around its client area (border, title bar), in window units.
struct FrameMargins {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// The scroll bars of a form with AutoScroll for a given client area, in window units.
struct ScrollGeometry {
    bool horizontal = false; // a horizontal scroll bar shows
    bool vertical = false;
    Size viewport; // what is left of the client area for the panel beside the bars
    Size content;  // the panel's extent
    int maxX = 0;  // the furthest scroll offsets
    int maxY = 0;

    friend bool operator==(const ScrollGeometry&, const ScrollGeometry&) = default;
};

// The layer's side of the window a host shows the main form in: the scale, the opening place, the scroll
// geometry, the mapping of input and areas between window units and panel pixels, the press of the mouse
// button and its capture, the wake-up and the close. components/Host.h says when a host calls what.
class HostWindow {
  public:
    HostWindow(TForm& form, TimerQueue& timers, Host& host) : m_form(form), m_timers(timers), m_host(host) {}

    // The screen the window is on: `density` picks the whole factor (see PixelScale) unless a factor is
    // fixed; `devicePixelsPerUnit` is how many device pixels one of the host's window units is. Given the
    // screen's area for windows (window units), the factor that follows the density is lowered until the
    // whole panel fits it, never below 1.
    void SetScreen(double density, double devicePixelsPerUnit, Size available = {});
    // The largest whole factor up to `atMost` at which the whole panel fits `available` (window units); 0
    // when even 1 does not fit.
    [[nodiscard]] int LargestFactorFitting(Size available, int atMost) const;
    // A factor chosen by the user (a classroom zoom); 0 goes back to following the density.
    void SetFixedFactor(int factor);
    [[nodiscard]] const PixelScale& Scale() const { return m_scale; }

    // The client size that shows the whole panel, in window units.
    [[nodiscard]] Size ClientSizeForPanel() const;
    // Where the client area opens: at the form's designed place when the window fits `available` (the
    // screen's area for windows), otherwise moved, and if need be shrunk, to lie within it.
    [[nodiscard]] Rect OpeningClientArea(const Rect& available, const FrameMargins& frame) const;
    // The scroll bars for a client area of `client` (bars not taken off) with bars `bar` thick.
    [[nodiscard]] ScrollGeometry LayoutScrolling(Size client, Size bar) const;
    // How far the panel is scrolled, in window units; input and areas are mapped with it.
    void SetScrollPosition(int x, int y);
    [[nodiscard]] TPoint ScrollPosition() const { return {m_scrollX, m_scrollY}; }

    // The primary button, in client coordinates (window units). Moves count only while the button is down.
    void ButtonDown(double x, double y);
    void PointerMove(double x, double y);
    void ButtonUp(double x, double y);
    // The host lost the pointer while the button was down (another window took it, a touch was cancelled,
    // the window was hidden): the button counts as let go somewhere the controls do not see.
    void PointerLost();
    // While true, the host keeps the pointer captured: a control holds the button that went down on it.
    [[nodiscard]] bool HoldsPointer() const;

    // The wake-up asked for with Host::WakeAt has come.
    void Wake();
    // Paints the whole panel and presents it, as when the window is first shown; the form paints from then on.
    void Expose();
    // The user closed the window: a held arrow is let go, and the program ends.
    void Close();

    // A panel area in client coordinates, rounded outwards.
    [[nodiscard]] Rect ClientRectCovering(const Rect& panelArea) const;
    // The panel pixels a client area shows, rounded outwards and cut to the panel.
    [[nodiscard]] Rect PanelRectCovering(const Rect& clientArea) const;
    // The client area the panel's pixels fill entirely; the rest shows BeyondColor.
    [[nodiscard]] Rect ClientRectInsidePanel() const;
    [[nodiscard]] TColor BeyondColor() const;
    [[nodiscard]] const Bitmap& Frame() const;
    [[nodiscard]] Size PanelSize() const;
    [[nodiscard]] const std::string& Title() const;
    [[nodiscard]] const TimerQueue& Timers() const { return m_timers; }

  private:
    [[nodiscard]] TPoint panelPointAt(double x, double y) const;

    TForm& m_form;
    TimerQueue& m_timers;
    Host& m_host;
    PixelScale m_scale;
    double m_density = 1.0;
    Size m_available;
    int m_fixedFactor = 0;
    int m_scrollX = 0;
    int m_scrollY = 0;
};

} // namespace components
