// jfet_snapshot OUT.bmp [STEP...]
// Starts the window without a screen and writes its pixels after the steps, each one of:
//   gs+ gs- ds+ ds-   a click on the U_GS or U_DS up-down's upper or lower arrow
//   key:NAME          a press of the key NAME (Up, Down, Left, Right, PageUp, PageDown, Home, End, Tab,
//                     Escape; key:shift+Tab with Shift), as a host hands it to the window
//   tick:N            N ms of running time (the timer ticks on the way), N a whole number from 0 to an hour
// A bad step is named in one line on the error output, and the tool ends with status 2 and writes nothing.
#include "hosts/headless/HeadlessHost.h"
#include "src/JFET.h"
#include "src/Program.h"
#include "tools/snapshot/ArrowClick.h"

#include <charconv>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace {

constexpr components::Millis kLongestTick = 60 * 60 * 1000;

// The milliseconds of a "tick:N" step, or nothing when N is not a whole number from 0 to kLongestTick.
std::optional<components::Millis> tickLength(std::string_view digits) {
    components::Millis ms = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, ms);
    if (digits.empty() || digits.front() == '-' || error != std::errc() || stop != end || ms > kLongestTick)
        return std::nullopt;
    return ms;
}

int badStep(const std::string& step) {
    std::fprintf(
        stderr,
        "jfet_snapshot: bad step '%s': expected gs+, gs-, ds+, ds-, key:NAME or tick:N with N from 0 to "
        "%lld ms\n",
        step.c_str(), static_cast<long long>(kLongestTick));
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: jfet_snapshot OUT.bmp [gs+|gs-|ds+|ds-|key:NAME|tick:MS]...\n");
        return 2;
    }
    headless::HeadlessHost host;
    std::unique_ptr<jfet::Program> program = jfet::Program::Start(host);
    jfet::TForm1* form = jfet::Form1;
    for (int i = 2; i < argc; ++i) {
        std::string step = argv[i];
        if (snapshot::ClickStep(*form, step) || snapshot::KeyStep(*host.Window(), step))
            continue;
        if (auto ms = step.starts_with("tick:") ? tickLength(std::string_view(step).substr(5)) : std::nullopt)
            host.Advance(*ms);
        else
            return badStep(step);
    }
    for (const std::string& error : host.errors)
        std::fprintf(stderr, "error: %s\n", error.c_str());
    std::vector<std::uint8_t> bmp = form->Frame().toBmp();
    FILE* out = std::fopen(argv[1], "wb");
    const bool written = out && std::fwrite(bmp.data(), 1, bmp.size(), out) == bmp.size();
    const bool closed = out && std::fclose(out) == 0;
    if (!written || !closed) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
