// jfet_snapshot OUT.bmp [STEP...]
// Starts the window without a screen and writes its pixels after the steps, each one of:
//   gs+ gs- ds+ ds-   a click on the U_GS or U_DS up-down's upper or lower arrow
//   tick:N            N ms of running time (the timer ticks on the way)
#include "hosts/headless/HeadlessHost.h"
#include "hosts/headless/SimulatedMouse.h"
#include "src/JFET.h"
#include "src/Program.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    using Arrow = components::TUpDown::Arrow;
    if (argc < 2) {
        std::fprintf(stderr, "usage: jfet_snapshot OUT.bmp [gs+|gs-|ds+|ds-|tick:MS]...\n");
        return 2;
    }
    headless::HeadlessHost host;
    std::unique_ptr<jfet::Program> program = jfet::Program::Start(host);
    jfet::TForm1* form = jfet::Form1;
    for (int i = 2; i < argc; ++i) {
        std::string step = argv[i];
        if (step == "gs+" || step == "gs-")
            headless::ClickArrow(*form, *form->UpDown1, step == "gs+" ? Arrow::Up : Arrow::Down);
        else if (step == "ds+" || step == "ds-")
            headless::ClickArrow(*form, *form->UpDown2, step == "ds+" ? Arrow::Up : Arrow::Down);
        else if (step.rfind("tick:", 0) == 0)
            host.Advance(std::stol(step.substr(5)));
        else {
            std::fprintf(stderr, "unknown step: %s\n", step.c_str());
            return 2;
        }
    }
    for (const std::string& error : host.errors)
        std::fprintf(stderr, "error: %s\n", error.c_str());
    std::vector<std::uint8_t> bmp = form->Frame().toBmp();
    FILE* out = std::fopen(argv[1], "wb");
    if (!out || std::fwrite(bmp.data(), 1, bmp.size(), out) != bmp.size()) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    std::fclose(out);
    return 0;
}
