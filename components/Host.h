#pragma once

// The seam between the component layer and a windowing system.
//
// Everything that every host would otherwise write again lives in the layer: the timers and the up-downs'
// auto-repeat (kept on the host's clock with one wake-up), the whole-factor scale, the mapping between window
// and panel coordinates, the scroll geometry of AutoScroll, the mouse capture, the first paint, the form's
// colour beyond the panel, the error report's policy and the start that returns. A host is a window, its
// pixels on screen, raw input, a clock, a wake-up and an error box.
//
// What a host implements: the class Host below.
//
// What a host calls, in order:
//   1. Start the program: jfet::Program::Start(host), or TApplication::Run after CreateForm. The layer
//      paints the whole panel into its frame first, then calls Host::OpenWindow with the HostWindow.
//   2. In OpenWindow, make the window. Before it shows: tell the layer the screen (HostWindow::SetScreen),
//      size the client area (ClientSizeForPanel) and place it (OpeningClientArea).
//   3. While it runs, report to the HostWindow:
//        - a new screen or density: SetScreen (the client size may change with it);
//        - the client area's size: LayoutScrolling says which scroll bars to show and how far they reach;
//          the scroll position: SetScrollPosition;
//        - the primary button's presses, moves and releases in client coordinates: ButtonDown,
//          PointerMove, ButtonUp; capture the pointer while HoldsPointer() says so, and report
//          PointerLost when the capture is taken away (another window, a cancelled touch, a hidden window);
//        - the wake-up asked for with Host::WakeAt: Wake;
//        - an uncovered or resized window: paint from Frame() (ClientRectCovering and PanelRectCovering
//          map the areas), the rest in BeyondColor().
//        - the user closing the window: Close. The layer answers with Host::Quit(0).
//   4. Destroy the program (the jfet::Program handle) after Quit. On the way the layer calls
//      Host::CloseWindow: the HostWindow is gone from then on.
//
// Checklist for a new host: a monotonic clock in ms; one wake-up that can be replaced and cancelled (the
// layer starts a stalled timer's period over, a host need not); Present shows only the areas it is handed,
// merged with ShowingPlan where each rectangle costs; the whole factor's device pixels, never stretched by
// the system; capture while held; a modal error box titled as given; Quit leaves the event loop.
// hosts/headless is the reference host.

#include "DrawingTypes.h"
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

class Host {
  public:
    virtual ~Host() = default;

    // The host's monotonic clock, in milliseconds from any fixed moment.
    [[nodiscard]] virtual Millis Now() = 0;

    // The one wake-up: call HostWindow::Wake once, from the event loop and never from inside this call, when
    // Now() reaches `at`; an `at` already past means as soon as the loop can. A call replaces the wake-up
    // asked before it, and kNoWakeUp cancels it. Returns false when the host cannot give a wake-up (the
    // system has no timer left); the layer then reports "Not enough timers available" where the design says
    // so.
    virtual bool WakeAt(Millis at) = 0;

    // The program's main window is ready to show: the panel is painted into window.Frame(). The host makes
    // its window for it, as the steps above say.
    virtual void OpenWindow(HostWindow& window) = 0;

    // The window handed over by OpenWindow is going (the program ends): forget it.
    virtual void CloseWindow(HostWindow& window) = 0;

    // One paint's areas of the frame (panel coordinates), handed over at once when the paint is done: show
    // them. Before OpenWindow there is nothing to show them in, and the host may ignore them.
    virtual void Present(std::span<const Rect> areas) = 0;

    // The application's standard error report, titled `title`, modal where the platform's report is. A held
    // arrow has been let go before it is called.
    virtual void ShowError(const std::string& title, const std::string& message) = 0;

    // The program is over (its window was closed): leave the event loop with this exit status.
    virtual void Quit(int status) = 0;
};

} // namespace components
