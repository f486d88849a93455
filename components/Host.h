#pragma once

// The seam between the component layer and a windowing system.
//
// Everything that every host would otherwise write again lives in the layer: the timers and the up-downs'
// auto-repeat (kept on the host's clock with one wake-up), the whole-factor scale, the mapping between window
// and panel coordinates, the scroll geometry of AutoScroll and the scrolling by wheel and keys, the pointer
// rules and the mouse capture, the rectangles to put on screen for a paint (merged, the form's colour beyond
// the panel included), the first paint, the error report's rule and the start that returns. A host is a
// window, its pixels on screen, raw input, a clock, a wake-up and an error box.
//
// What a host implements: the class Host below. What it calls: HostWindow (components/HostWindow.h), and
// nothing else of the layer but the program's start and end.
//
// The order of calls:
//   1. Start the program: jfet::Program::Start(host), or TApplication::Run after CreateForm. The layer
//      paints the whole panel into its frame, then calls Host::OpenWindow with the HostWindow.
//   2. In OpenWindow, make the window. Before it shows: tell the layer the screen (HostWindow::SetScreen),
//      size the client area (ClientSizeForPanel) and place it (OpeningClientArea), and tell the
//      accessibility model the system's or the browser's language (Accessibility().SetLanguageTag). Nothing
//      is presented before OpenWindow returns: the window's first paint is the system's, from
//      HostWindow::ShowingFor.
//   3. While it runs, report to the HostWindow:
//        - a new screen, density or available area: SetScreen (the client size may change with it: a
//          desktop window takes ClientSizeOnScreen);
//        - the client area's size: LayoutScrolling says which scroll bars to show and how far they reach;
//          a scroll bar dragged or clicked: SetScrollPosition, ScrollLines or ScrollPages;
//        - the wheel (Wheel) and the keys (KeyDown, see below): where they scroll, the layer says so by its
//          answer, and the host moves its scroll bars to ScrollPosition() and paints its client area again;
//        - every button's presses and releases and the pointer's moves, in client coordinates: ButtonDown,
//          PointerMove, ButtonUp (the layer takes the primary button only; a double click is a press like
//          any other); capture the pointer while HoldsPointer() says so; report PointerLost when the capture
//          is taken away (another window, a cancelled touch) and WindowHidden when the window is hidden,
//          minimised or deactivated;
//        - the wake-up asked for with Host::WakeAt: Wake;
//        - an uncovered or resized part of the client area: put what ShowingFor(that area) lists;
//        - the error report closed by the user: ReportClosed;
//        - the user closing the window: Close. The layer answers with Host::Quit(0);
//        - assistive technology's questions and actions: answer from Accessibility() (the elements, their
//          texts, places and focus) and pass its actions to it (Increment, Decrement, Focus); forward each
//          Host::AccessibilityChanged to the platform as its event.
//   4. Destroy the program (the jfet::Program handle) after Quit. On the way the layer calls
//      Host::CloseWindow: the HostWindow is gone from then on.
//
// Threads: one. Every call in both directions is made on the thread that runs the host's event loop, and
// the layer never calls the host from another thread. Re-entry: only ShowError may run a nested event loop
// (a modal box); while it runs, the host goes on delivering wake-ups, paints and input to the HostWindow,
// which lets the timers tick, paints and presents, and drops the input (see ShowError). No other call of
// the host may run the event loop or call back into the layer before it returns.
//
// The frame: HostWindow::Frame() is the panel's pixels, one 32-bit word per pixel, 0xFFRRGGBB (in memory
// on a little-endian machine: blue, green, red, 0xFF), rows top-down, Frame().bytesPerLine() bytes apart,
// the panel's width by its height. Its buffer stays valid and in place for the window's whole life, but
// for the panel changing size (then read Frame() again); its pixels change only during the layer's calls
// (a wake-up, input, a screen change), never between them.
//
// The screen figures (HostWindow::SetScreen, and HostWindow::SetContainer for a page), from which the rule
// of components/ScreenFit.h decides the factor, the client size and the scroll bars: `density` is the
// screen's device pixels per pixel of the layout (96 dpi), the figure the whole factor follows at most;
// `devicePixelsPerUnit` is how many device pixels one of the host's window units is; `available` is the
// room a client area has on that screen, in window units. A host passes them at start and on every change
// and applies the answer: ClientSizeForPanel is the client size. On each host:
//   - Qt: both are the window's devicePixelRatio (QT_SCALE_FACTOR and the screen's ratio included), the
//     units are Qt's logical pixels; available: the screen's available geometry.
//   - Windows (per-monitor aware): density = the window's dpi / 96, devicePixelsPerUnit = 1 (the units are
//     device pixels); available: the monitor's work area less the window's frame.
//   - The browser (SetContainer): devicePixelsPerUnit is window.devicePixelRatio, the units are CSS pixels;
//     the container is the page's viewport (an iframe's, embedded). The panel fills it; where the fit is
//     not whole, the scale's device pixels are the canvas's backing store, which the page scales smoothly.
//   - Headless: both are the host's `density`; available: none (no limit).
//
// Keys and the wheel: the host hands the layer every press of the keys it knows (components/Keyboard.h),
// first presses and the system's repeats alike, with Shift and the repeat flag: HostWindow::KeyDown. It
// maps no key itself: Tab, Shift+Tab and Escape move the focus between the up-downs, the arrows, Home, End,
// PageUp and PageDown step the focused one (each step exactly a click on that arrow), and a key the panel
// does not take scrolls; a key the layer does not take at all is the host's. Tab goes round the up-downs as
// in any window. A host whose platform moves the focus between elements itself (a page's focusable
// elements, which Tab must be able to leave) hands no Tab to the layer: it tells the model where the focus
// went (Accessibility().Focus, by the keyboard when its own Tab moved it, so that the ring shows) and passes
// the other keys of a focused element. The focus ring is the layer's, drawn into the frame.
// The wheel's turns come in 1/120 of a notch, whatever the platform's sign convention: positive turns
// scroll down and right. One line is kScrollLine window units, a notch three lines unless the host hands
// over the system's setting (HostWindow::SetWheelStep: so many lines, or a page); smaller turns add up, the
// remainder kept.
//
// Texts: every text a host tells assistive technology comes from the model, in the language the host
// passed (Czech or English; English when the system's is neither). No host holds a text of its own.
//
// Checklist for a new host: a monotonic clock in ms; one wake-up that can be replaced and cancelled, early
// or late (the layer asks again after every Wake); Present puts exactly what it is handed, at once or when
// the window shows again, and may not wait for the screen; the whole factor's device pixels, never
// stretched by the system; capture while held; a modal error box titled as given; Quit leaves the event
// loop. hosts/headless is the reference host.

#include "Accessible.h"
#include "DrawingTypes.h"
#include "drawing/Color.h"
#include "drawing/Geometry.h"

#include <cstdint>
#include <limits>
#include <span>
#include <string>

namespace components {

class HostWindow;

// Milliseconds on the host's monotonic clock.
using Millis = std::int64_t;
inline constexpr Millis kNoWakeUp = std::numeric_limits<Millis>::max();

// One rectangle of the frame to put on screen: `source` in panel pixels, `target` where it goes in the
// client area's device pixels (each panel pixel a square of the whole factor, the scroll position taken
// off). A target may reach beyond the area a host paints by less than a panel pixel: clip to that area.
struct FramePut {
    Rect source;
    Rect target;
};

// What one paint, or one area of the client area, shows.
struct Showing {
    std::span<const Rect> painted;  // the paint's areas as marked, in panel pixels (empty for ShowingFor)
    std::span<const FramePut> puts; // the frame's rectangles to put, merged where one costs less than two
    std::span<const Rect> fills;    // client device rectangles beyond the panel, to fill in fillColor
    TColor fillColor;
};

class Host {
  public:
    virtual ~Host() = default;

    // The host's monotonic clock, in milliseconds from any fixed moment.
    [[nodiscard]] virtual Millis Now() = 0;

    // The one wake-up: call HostWindow::Wake once, from the event loop and never from inside this call, when
    // Now() reaches `at`; an `at` already past means as soon as the loop can. With `every` above 0 the
    // wake-ups after that one are likely to be asked for `every` ms apart: a host whose timer repeats may
    // arm it so, and need not set it again while they are. A call replaces the wake-up asked before it,
    // and kNoWakeUp cancels it. A host may wake the layer early or late: the layer asks again.
    // Returns false when the host cannot give this wake-up; the layer then asks once more without `every`,
    // and reports "Not enough timers available" when that is refused too.
    virtual bool WakeAt(Millis at, Millis every) = 0;

    // The program's main window is ready to show: the panel is painted into window.Frame(). The host makes
    // its window for it, as the steps above say.
    virtual void OpenWindow(HostWindow& window) = 0;

    // The window handed over by OpenWindow is going (the program ends): forget it.
    virtual void CloseWindow(HostWindow& window) = 0;

    // One paint's rectangles, handed over at once when the paint is done: put them on screen. Only called
    // between OpenWindow and CloseWindow. A window not on screen now (hidden, minimised) may keep them for
    // its next paint, or paint the whole client area from ShowingFor then.
    virtual void Present(const Showing& showing) = 0;

    // The application's standard error report, titled `title`, modal. A held arrow has been let go before
    // it is called. The host may show it and return at once, or run a nested loop until it is closed;
    // either way it calls HostWindow::ReportClosed once the user has closed it (a nested loop: before
    // returning). While it shows, the timers go on ticking behind it and the panel takes no input; a
    // further report waits until this one is closed.
    virtual void ShowError(const std::string& title, const std::string& message) = 0;

    // The program is over (its window was closed): leave the event loop with this exit status.
    virtual void Quit(int status) = 0;

    // Something assistive technology must hear of (components/Accessible.h): a spin button's value, once
    // for every step; the window's description; the keyboard focus. Called once the event that changed it
    // is over and its paint presented, only between OpenWindow and CloseWindow. The host tells its platform
    // (Qt: QAccessibleValueChangeEvent, DescriptionChanged, Focus; Windows: EVENT_OBJECT_VALUECHANGE,
    // EVENT_OBJECT_DESCRIPTIONCHANGE, EVENT_OBJECT_FOCUS; a page: the element's attributes and its polite
    // live region) and may read the model meanwhile, but calls nothing else of the layer before it returns. A
    // host without assistive technology leaves it as it is.
    virtual void AccessibilityChanged(const AccessibleEvent& event) { (void)event; }
};

} // namespace components
