// The program in a browser page. main starts it and returns; the program lives on, driven by the page's
// events and its one timeout, for as long as the page is open.
#include "RunningWindow.h"
#include "WebHost.h"

#include "src/Program.h"

#include <emscripten/emscripten.h>

#include <memory>

namespace {

webhost::WebHost host;
std::unique_ptr<jfet::Program> program;

EM_JS(void, jfet_page_open, (int panelWidth, int panelHeight),
      { Module.jfetPage.open(panelWidth, panelHeight); });

} // namespace

namespace webhost {

components::HostWindow& RunningWindow() {
    return program->Window();
}

} // namespace webhost

int main() {
    program = jfet::Program::Start(host);
    components::HostWindow& window = program->Window();
    host.Attach(window);
    jfet_page_open(window.Frame().width(), window.Frame().height());
    return 0;
}
