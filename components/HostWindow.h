#pragma once

#include "AccessibilityModel.h"
#include "DrawingTypes.h"
#include "Host.h"
#include "Keyboard.h"
#include "PixelScale.h"
#include "ScreenFit.h"
#include "Scrolling.h"
#include "ShowingPlan.h"
#include "drawing/Bitmap.h"
#include "drawing/Color.h"
#include "drawing/Geometry.h"

#include <optional>
#include <vector>

namespace components {

class TApplication;
class TForm;
class TimerQueue;

// The extra a window puts around its client area (border, title bar), in window units.
struct FrameMargins {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// The buttons of a mouse or pen: only the primary one presses an arrow.
enum class Button { Primary, Other };

// The layer's side of the window a host shows the main form in: the scale, the opening place, the scroll
// geometry and scrolling, the mapping of input and areas between window units, device pixels and panel
// pixels, the press of the mouse button and its capture, the wake-up, the error report's state and the
// close. components/Host.h says when a host calls what; a host calls nothing else of the layer.
class HostWindow {
  public:
    HostWindow(TForm& form, TApplication& application, TimerQueue& timers, Host& host);

    // The screen a desktop window is on (components/Host.h says what the figures are on each host): the
    // factor, the client size and the scroll bars follow the rule of FitWindow (components/ScreenFit.h) for
    // the room a client area has there (`available`, in window units), unless a factor is fixed.
    void SetScreen(double density, double devicePixelsPerUnit, Size available = {});
    // The container a page's panel lives in, in window (CSS) units: the rule of FitPage. The device pixels
    // of the scale that follows are the canvas's backing store, which the page scales smoothly to its box
    // where the fit is not whole.
    const ScreenFit& SetContainer(Size container, double devicePixelsPerUnit);
    // The largest whole factor up to `atMost` at which the whole panel fits `available` (window units); 0
    // when even 1 does not fit.
    [[nodiscard]] int LargestFactorFitting(Size available, int atMost) const;
    // A factor chosen by the user (a classroom zoom); 0 goes back to following the density.
    void SetFixedFactor(int factor);
    [[nodiscard]] const PixelScale& Scale() const { return m_scale; }
    // The density SetScreen was last told (1 until then): the one a host reads its screen's figures from.
    [[nodiscard]] double Density() const { return m_density; }

    // The client size that shows the whole panel, in window units.
    [[nodiscard]] Size ClientSizeForPanel() const;
    // The client size a desktop window takes on its screen: the whole panel's, within the room SetScreen
    // was last given (no room: no limit). Smaller than the panel only where it scrolls.
    [[nodiscard]] Size ClientSizeOnScreen() const;
    // Where the client area opens: at the form's designed place when the window fits `available` (the
    // screen's area for windows), otherwise moved, and if need be shrunk, to lie within it.
    [[nodiscard]] Rect OpeningClientArea(const Rect& available, const FrameMargins& frame) const;

    // The scroll bars for a client area of `client` (bars not taken off) with bars `bar` thick; the scroll
    // position is kept within their reach from here on.
    ScrollGeometry LayoutScrolling(Size client, Size bar);
    // How far the panel is scrolled, in window units, clamped; input and areas are mapped with it. Each of
    // the moves below returns whether the position changed: then the host moves its bars to
    // ScrollPosition() and paints its client area again.
    bool SetScrollPosition(int x, int y);
    bool ScrollLines(int right, int down);
    bool ScrollPages(int right, int down);
    // The wheel's turns in 1/120 of a notch, positive down and right.
    bool Wheel(int right, int down);
    // The system's setting of what a notch scrolls: so many lines (0: nothing), or a page (kWheelPage).
    // Three lines until told.
    void SetWheelStep(int linesPerNotch) { m_scrolling.SetWheelStep(linesPerNotch); }
    // What one more rectangle put costs the host, in pixels put: a paint's areas are merged where a rectangle
    // over two adds no more (components/ShowingPlan.h). ShowingPlan::kSlackPixels until told.
    void SetPutSlack(long long pixels) { m_plan.SetSlack(pixels); }
    // A key pressed on the window, with Shift and the system's repeat flag (KeyPress). The panel takes it
    // first (Tab and Escape move the focus, a focused up-down steps with the arrows, Home, End, PageUp and
    // PageDown, see TForm::KeyDown); a key the panel does not take scrolls as it always has. Returns whether
    // the layer took it; a key it did not take is the host's (a shortcut, the system menu). When it scrolled,
    // the host moves its bars to ScrollPosition() as for the wheel.
    bool KeyDown(const KeyPress& press);
    [[nodiscard]] TPoint ScrollPosition() const { return m_scrolling.Position(); }

    // A button, in client coordinates (window units). Moves count only while the primary button is down.
    void ButtonDown(double x, double y, Button button = Button::Primary);
    void PointerMove(double x, double y);
    void ButtonUp(double x, double y, Button button = Button::Primary);
    // The host lost the pointer while the button was down (another window took it, a touch was cancelled):
    // the button counts as let go somewhere the controls do not see.
    void PointerLost();
    // The window was hidden, minimised or deactivated: a held button counts as let go, and a key held down
    // is no longer the window's (its repeats are not taken).
    void WindowHidden();
    // While true, the host keeps the pointer captured: a control holds the button that went down on it.
    [[nodiscard]] bool HoldsPointer() const;

    // The wake-up asked for with Host::WakeAt has come (or came early).
    void Wake();
    // The user closed the error report.
    void ReportClosed();
    [[nodiscard]] bool ReportShowing() const;
    // The user closed the window: a held arrow is let go, and the program ends.
    void Close();

    // What a part of the client area shows (device pixels of the client area): the frame's rectangles and
    // the fills beyond the panel. Valid until the next call.
    [[nodiscard]] Showing ShowingFor(const Rect& clientDeviceArea);
    // A panel area in client coordinates (window units), rounded outwards: where a control is on screen.
    [[nodiscard]] Rect ClientRectCovering(const Rect& panelArea) const;
    // The client device rectangle of a panel rectangle (the whole factor, the scroll position taken off).
    [[nodiscard]] Rect DeviceRectOf(const Rect& panelArea) const;
    // The window units that cover a rectangle of the client's device pixels, rounded outwards.
    [[nodiscard]] Rect UnitsCovering(const Rect& clientDeviceArea) const;
    // The device pixels that cover a rectangle of window units, rounded outwards.
    [[nodiscard]] Rect DevicePixelsCovering(const Rect& clientUnitsArea) const;
    [[nodiscard]] TColor BeyondColor() const;
    [[nodiscard]] const Bitmap& Frame() const;
    [[nodiscard]] Size PanelSize() const;
    [[nodiscard]] const std::string& Title() const;
    [[nodiscard]] const TimerQueue& Timers() const { return m_timers; }

    // The window for assistive technology: the elements, their texts in the host's language, the actions and
    // the focus (components/AccessibilityModel.h). Its changes come through Host::AccessibilityChanged.
    [[nodiscard]] AccessibilityModel& Accessibility() { return m_accessibility; }
    [[nodiscard]] const AccessibilityModel& Accessibility() const { return m_accessibility; }

  private:
    friend class TApplication; // the layer's own side: the start and the paints

    // The window was opened: paints are presented from now on.
    void Opened() { m_open = true; }
    // A paint is done: its areas go to the host's Present, merged and mapped, once the window is open.
    void PresentPaint(std::span<const Rect> painted);
    // A change the form noted for assistive technology: told to the host once the window is open.
    void TellAccessibleChange(AccessibleChange change, const TComponent* about);

    [[nodiscard]] TPoint panelPointAt(double x, double y) const;
    [[nodiscard]] TPoint deviceOrigin() const;
    void addPut(const Rect& source);

    TForm& m_form;
    TApplication& m_application;
    TimerQueue& m_timers;
    Host& m_host;
    PixelScale m_scale;
    ScreenFit m_fit;
    double m_density = 1.0;
    Size m_available;
    int m_fixedFactor = 0;
    Scrolling m_scrolling;
    bool m_open = false;
    ShowingPlan m_plan;
    std::vector<FramePut> m_puts; // kept between paints, so a paint allocates nothing once they have grown
    std::vector<Rect> m_fills;
    AccessibilityModel m_accessibility;
    std::optional<Key> m_keyHeld; // the key of the last first press, whose repeats are this window's
};

} // namespace components
