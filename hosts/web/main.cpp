// The program in a browser page. main starts it and returns; the program lives on, driven by the page's
// events and its one timeout, for as long as the page is open.
#include "WebHost.h"

#include "src/Program.h"

#include <memory>

namespace {

webhost::WebHost host;
std::unique_ptr<jfet::Program> program;

} // namespace

namespace webhost {

WebHost& PageHost() {
    return host;
}

} // namespace webhost

int main() {
    program = jfet::Program::Start(host);
    return 0;
}
