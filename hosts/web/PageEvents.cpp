// What the page tells the program: its screen, pointer input and the wake-up. Positions are CSS pixels of
// the canvas, which are the window's units. Events that come while no window is open are dropped.
#include "WebHost.h"

#include <emscripten/emscripten.h>

namespace {

template <typename Action>
void ToWindow(Action action) {
    if (components::HostWindow* window = webhost::PageHost().Window())
        action(*window);
}

} // namespace

extern "C" {

// Returns the whole factor of device pixels per panel pixel for this screen.
EMSCRIPTEN_KEEPALIVE int jfet_web_set_screen(double devicePixelRatio) {
    int factor = 1;
    ToWindow([&](components::HostWindow& window) {
        window.SetScreen(devicePixelRatio, devicePixelRatio);
        factor = window.Scale().factor;
    });
    return factor;
}

EMSCRIPTEN_KEEPALIVE void jfet_web_show_whole_panel() {
    webhost::PageHost().ShowWholePanel();
}
EMSCRIPTEN_KEEPALIVE void jfet_web_wake() {
    ToWindow([](components::HostWindow& window) { window.Wake(); });
}
EMSCRIPTEN_KEEPALIVE void jfet_web_button_down(double x, double y) {
    ToWindow([&](components::HostWindow& window) { window.ButtonDown(x, y); });
}
EMSCRIPTEN_KEEPALIVE void jfet_web_pointer_move(double x, double y) {
    ToWindow([&](components::HostWindow& window) { window.PointerMove(x, y); });
}
EMSCRIPTEN_KEEPALIVE void jfet_web_button_up(double x, double y) {
    ToWindow([&](components::HostWindow& window) { window.ButtonUp(x, y); });
}
EMSCRIPTEN_KEEPALIVE void jfet_web_pointer_lost() {
    ToWindow([](components::HostWindow& window) { window.PointerLost(); });
}

} // extern "C"
