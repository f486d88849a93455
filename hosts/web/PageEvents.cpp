// What the page tells the program: its screen, pointer input, scrolling and the wake-up. Positions are CSS
// pixels of the page's viewport, the window's units. Events that come while no window is open are dropped.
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

// The screen's density and the room the page gives the panel (CSS pixels); returns the whole factor of
// device pixels per panel pixel.
EMSCRIPTEN_KEEPALIVE int jfet_web_set_screen(double devicePixelRatio, int availableWidth,
                                             int availableHeight) {
    int factor = 1;
    ToWindow([&](components::HostWindow& window) {
        window.SetScreen(devicePixelRatio, devicePixelRatio, {availableWidth, availableHeight});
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
// `primary`: the primary pointer's main button (a mouse's left button, a pen's tip, the first finger).
EMSCRIPTEN_KEEPALIVE void jfet_web_button_down(double x, double y, int primary) {
    ToWindow([&](components::HostWindow& window) {
        window.ButtonDown(x, y, primary ? components::Button::Primary : components::Button::Other);
    });
}
EMSCRIPTEN_KEEPALIVE int jfet_web_holds_pointer() {
    int holds = 0;
    ToWindow([&](components::HostWindow& window) { holds = window.HoldsPointer() ? 1 : 0; });
    return holds;
}
EMSCRIPTEN_KEEPALIVE void jfet_web_window_hidden() {
    ToWindow([](components::HostWindow& window) { window.WindowHidden(); });
}
// The viewport (CSS pixels, its scroll bars included) and the scroll bars' thickness.
EMSCRIPTEN_KEEPALIVE void jfet_web_lay_out(int width, int height, int barWidth, int barHeight) {
    ToWindow([&](components::HostWindow& window) {
        window.LayoutScrolling({width, height}, {barWidth, barHeight});
    });
}
EMSCRIPTEN_KEEPALIVE void jfet_web_set_scroll(int x, int y) {
    ToWindow([&](components::HostWindow& window) { window.SetScrollPosition(x, y); });
}
EMSCRIPTEN_KEEPALIVE int jfet_web_wheel(int right, int down) {
    int moved = 0;
    ToWindow([&](components::HostWindow& window) { moved = window.Wheel(right, down) ? 1 : 0; });
    return moved;
}
// A key by its place in the page's table (components::Key: Up, Down, Left, Right, PageUp, PageDown, Home,
// End, Tab, Escape), with Shift and the browser's repeat flag; returns whether the program took it.
EMSCRIPTEN_KEEPALIVE int jfet_web_key(int key, int shift, int repeat) {
    int taken = 0;
    if (key >= 0 && key <= int(components::Key::Escape))
        ToWindow([&](components::HostWindow& window) {
            const components::KeyPress press = components::KeyPress(components::Key(key)).Shifted(shift != 0);
            taken = window.KeyDown(press.Repeated(repeat != 0)) ? 1 : 0;
        });
    return taken;
}
EMSCRIPTEN_KEEPALIVE int jfet_web_scroll_x() {
    int x = 0;
    ToWindow([&](components::HostWindow& window) { x = window.ScrollPosition().X; });
    return x;
}
EMSCRIPTEN_KEEPALIVE int jfet_web_scroll_y() {
    int y = 0;
    ToWindow([&](components::HostWindow& window) { y = window.ScrollPosition().Y; });
    return y;
}
EMSCRIPTEN_KEEPALIVE void jfet_web_report_closed() {
    ToWindow([](components::HostWindow& window) { window.ReportClosed(); });
}
EMSCRIPTEN_KEEPALIVE void jfet_web_pointer_move(double x, double y) {
    ToWindow([&](components::HostWindow& window) { window.PointerMove(x, y); });
}
EMSCRIPTEN_KEEPALIVE void jfet_web_button_up(double x, double y, int primary) {
    ToWindow([&](components::HostWindow& window) {
        window.ButtonUp(x, y, primary ? components::Button::Primary : components::Button::Other);
    });
}
EMSCRIPTEN_KEEPALIVE void jfet_web_pointer_lost() {
    ToWindow([](components::HostWindow& window) { window.PointerLost(); });
}

} // extern "C"
