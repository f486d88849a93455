// jfet_random_run SEED COUNT [HISTORY]
// The seeded random run's long mode: COUNT random events (clicks, presses, moves and releases anywhere,
// waits, stalls, a pointer lost) on the program through the headless host, every invariant and a full
// repaint checked after each. Prints the first divergence with the last HISTORY events (default 40) and
// ends with status 1; ends with 0 when every event held, and 2 on a bad argument.
#include "RandomRun.h"

#include <charconv>
#include <cstdio>
#include <string_view>
#include <system_error>

namespace {

template <typename Number>
bool ParseNumber(std::string_view text, Number& number) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return !text.empty() && text.front() != '-' && error == std::errc() && stop == end;
}

} // namespace

int main(int argc, char** argv) {
    std::uint32_t seed = 0;
    long count = 0;
    std::size_t history = 40;
    if (argc < 3 || argc > 4 || !ParseNumber(argv[1], seed) || !ParseNumber(argv[2], count) ||
        (argc == 4 && !ParseNumber(argv[3], history))) {
        std::fprintf(stderr,
                     "usage: jfet_random_run SEED COUNT [HISTORY]   (whole numbers, SEED below 2^32)\n");
        return 2;
    }
    const random_run::RunReport report = random_run::RunRandomEvents(seed, count, history);
    if (!report.held) {
        std::fprintf(stderr, "%s", report.report.c_str());
        return 1;
    }
    std::printf("seed %u: %ld events, every invariant held\n", unsigned(seed), report.events);
    return 0;
}
