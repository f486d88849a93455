#include "WebHost.h"

#include "CanvasPixels.h"

#include <emscripten/emscripten.h>

#include <cmath>

namespace {

// The page's side, in page.js.
EM_JS(int, jfet_page_wake_at, (double at), { return Module.jfetPage.wakeAt(at) ? 1 : 0; });
EM_JS(void, jfet_page_open, (int panelWidth, int panelHeight),
      { Module.jfetPage.open(panelWidth, panelHeight); });
EM_JS(void, jfet_page_present,
      (const void* pixels, int x, int y, int width, int height, int toX, int toY, int toWidth, int toHeight),
      { Module.jfetPage.present(pixels, x, y, width, height, toX, toY, toWidth, toHeight); });
EM_JS(void, jfet_page_fill, (int x, int y, int width, int height, int red, int green, int blue),
      { Module.jfetPage.fill(x, y, width, height, red, green, blue); });
EM_JS(void, jfet_page_show_error, (const char* title, const char* message),
      { Module.jfetPage.showError(UTF8ToString(title), UTF8ToString(message)); });
EM_JS(void, jfet_page_quit, (int status), { Module.jfetPage.quit(status); });

} // namespace

namespace webhost {

components::Millis WebHost::Now() {
    // The page's monotonic clock (performance.now()), in whole milliseconds.
    return static_cast<components::Millis>(std::floor(emscripten_get_now()));
}

// One timeout each time: a page's timeouts are cheap to set, so a series needs nothing of its own.
bool WebHost::WakeAt(components::Millis at, components::Millis) {
    return jfet_page_wake_at(at == components::kNoWakeUp ? -1.0 : static_cast<double>(at)) != 0;
}

void WebHost::OpenWindow(components::HostWindow& window) {
    m_window = &window;
    TellLanguage(window);
    // The page sizes the canvas for its container (through jfet_web_fit) and shows the whole frame.
    jfet_page_open(window.PanelSize().width, window.PanelSize().height);
    OpenAccessibleElements();
}

void WebHost::CloseWindow(components::HostWindow& window) {
    if (m_window == &window)
        m_window = nullptr;
}

void WebHost::ShowWholePanel(components::Size backing) {
    if (m_window != nullptr)
        Present(m_window->ShowingFor({0, 0, backing.width, backing.height}));
}

void WebHost::Present(const components::Showing& showing) {
    if (m_window == nullptr)
        return;
    const components::TColor color = showing.fillColor;
    for (const components::Rect& fill : showing.fills)
        jfet_page_fill(fill.x, fill.y, fill.width, fill.height, color.red(), color.green(), color.blue());
    const components::Bitmap& frame = m_window->Frame();
    for (const components::FramePut& put : showing.puts) {
        const components::Rect shown = ToCanvasPixels(frame, put.source, m_canvasPixels);
        if (shown == put.source)
            jfet_page_present(m_canvasPixels.data(), shown.x, shown.y, shown.width, shown.height,
                              put.target.x, put.target.y, put.target.width, put.target.height);
    }
}

// The dialog shows and this returns; the page tells the layer when it is closed (jfet_web_report_closed).
void WebHost::ShowError(const std::string& title, const std::string& message) {
    jfet_page_show_error(title.c_str(), message.c_str());
}

void WebHost::Quit(int status) {
    // A page cannot close itself: the program stops asking to be woken, and the page stays as it is.
    jfet_page_quit(status);
}

} // namespace webhost
