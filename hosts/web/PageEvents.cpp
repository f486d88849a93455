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

// What the window answers, or `otherwise` while none is open.
template <typename Question>
int FromWindow(int otherwise, Question question) {
    components::HostWindow* window = webhost::PageHost().Window();
    return window != nullptr ? question(*window) : otherwise;
}

} // namespace

extern "C" {

// The page's sizing (components/ScreenFit.h): the container the panel fills (CSS pixels) and the screen's
// device pixels per CSS pixel. Returns 1 where the panel shows at a whole factor, pixel for pixel, 0 where
// the page scales it smoothly; the figures below tell the rest.
EMSCRIPTEN_KEEPALIVE int jfet_web_fit(int containerWidth, int containerHeight, double devicePixelRatio) {
    return FromWindow(1, [&](components::HostWindow& window) {
        return window.SetContainer({containerWidth, containerHeight}, devicePixelRatio).whole() ? 1 : 0;
    });
}
// The whole factor the panel is rendered at.
EMSCRIPTEN_KEEPALIVE int jfet_web_factor() {
    return FromWindow(1, [](components::HostWindow& window) { return window.Scale().factor; });
}
// The canvas's size in CSS pixels (0: width, 1: height), and the backing store that covers it where the
// page scales the panel (where it does not, the store is the canvas's own box in device pixels).
EMSCRIPTEN_KEEPALIVE int jfet_web_canvas_size(int height) {
    return FromWindow(0, [&](components::HostWindow& window) {
        const components::Size units = window.ClientSizeForPanel();
        return height ? units.height : units.width;
    });
}
EMSCRIPTEN_KEEPALIVE int jfet_web_backing_size(int height) {
    return FromWindow(0, [&](components::HostWindow& window) {
        const components::Size units = window.ClientSizeForPanel();
        const components::Rect store = window.DevicePixelsCovering({0, 0, units.width, units.height});
        return height ? store.height : store.width;
    });
}

// The canvas's backing store was sized anew (device pixels): all of it is painted again.
EMSCRIPTEN_KEEPALIVE void jfet_web_show_whole_panel(int width, int height) {
    webhost::PageHost().ShowWholePanel({width, height});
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
    return FromWindow(0, [](components::HostWindow& window) { return window.HoldsPointer() ? 1 : 0; });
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
    return FromWindow(0, [&](components::HostWindow& window) { return window.Wheel(right, down) ? 1 : 0; });
}
// A key by its place in the page's table (components::Key: Up, Down, Left, Right, PageUp, PageDown, Home,
// End, Tab, Escape), with Shift and the browser's repeat flag; returns whether the program took it.
EMSCRIPTEN_KEEPALIVE int jfet_web_key(int key, int shift, int repeat) {
    if (key < 0 || key > int(components::Key::Escape))
        return 0;
    return FromWindow(0, [&](components::HostWindow& window) {
        const components::KeyPress press = components::KeyPress(components::Key(key)).Shifted(shift != 0);
        return window.KeyDown(press.Repeated(repeat != 0)) ? 1 : 0;
    });
}
EMSCRIPTEN_KEEPALIVE int jfet_web_scroll_x() {
    return FromWindow(0, [](components::HostWindow& window) { return window.ScrollPosition().X; });
}
EMSCRIPTEN_KEEPALIVE int jfet_web_scroll_y() {
    return FromWindow(0, [](components::HostWindow& window) { return window.ScrollPosition().Y; });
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
