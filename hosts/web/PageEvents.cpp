// What the page tells the program: its screen, pointer input, the wake-up and a request to show everything.
// Positions are CSS pixels of the canvas, which are the window's units.
#include "RunningWindow.h"

#include <emscripten/emscripten.h>

using webhost::RunningWindow;

extern "C" {

// Returns the whole factor of device pixels per panel pixel for this screen.
EMSCRIPTEN_KEEPALIVE int jfet_web_set_screen(double devicePixelRatio) {
    RunningWindow().SetScreen(devicePixelRatio, devicePixelRatio);
    return RunningWindow().Scale().factor();
}

EMSCRIPTEN_KEEPALIVE void jfet_web_expose() {
    RunningWindow().Expose();
}
EMSCRIPTEN_KEEPALIVE void jfet_web_wake() {
    RunningWindow().Wake();
}
EMSCRIPTEN_KEEPALIVE void jfet_web_button_down(double x, double y) {
    RunningWindow().ButtonDown(x, y);
}
EMSCRIPTEN_KEEPALIVE void jfet_web_pointer_move(double x, double y) {
    RunningWindow().PointerMove(x, y);
}
EMSCRIPTEN_KEEPALIVE void jfet_web_button_up(double x, double y) {
    RunningWindow().ButtonUp(x, y);
}
EMSCRIPTEN_KEEPALIVE void jfet_web_pointer_lost() {
    RunningWindow().PointerLost();
}

} // extern "C"
