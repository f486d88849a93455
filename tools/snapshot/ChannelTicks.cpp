// Finds how many ticks the electrons shown in a screenshot have made: the window's tests crop the channel
// from a shot and ask which number of ticks after the clicks puts the electrons so, instead of rendering
// one picture per guess.
//   jfet_channel_ticks SHOWN.ppm X Y W H DENSITY DEPTH GUESS [gs+|gs-|ds+|ds-|key:NAME]...
// SHOWN is the part X, Y, W x H of the panel (panel pixels) as the screen shows it, each panel pixel DENSITY
// x DENSITY device pixels, 8 bits a channel at the levels of a DEPTH-bit screen (16: the high 5, 6, 5 bits
// of red, green and blue; 24 and 30: all 8). Prints the count, within one lap of the electrons, nearest to
// GUESS that shows so, and the timer's interval in ms ("TICKS INTERVAL"); prints nothing and ends with
// status 1 when no count does.
#include "hosts/headless/HeadlessHost.h"
#include "src/JFET.h"
#include "src/Program.h"
#include "tools/snapshot/ArrowClick.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kLap = 232; // ticks until every electron is back where it was

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;
};

// A binary PPM of 8 bits a channel.
std::optional<Picture> ReadPpm(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    int maxValue = 0;
    Picture picture;
    if (!(in >> magic >> picture.width >> picture.height >> maxValue) || magic != "P6" || maxValue != 255)
        return std::nullopt;
    in.get();
    picture.rgb.resize(std::size_t(picture.width) * std::size_t(picture.height) * 3);
    if (!in.read(reinterpret_cast<char*>(picture.rgb.data()), std::streamsize(picture.rgb.size())))
        return std::nullopt;
    return picture;
}

struct Crop {
    int x, y, width, height, density;
    std::uint32_t mask; // the bits of 0xRRGGBB the screen holds
};

bool Shows(const Picture& shown, const components::Bitmap& frame, const Crop& crop) {
    if (shown.width != crop.width * crop.density || shown.height != crop.height * crop.density)
        return false;
    for (int y = 0; y < shown.height; ++y) {
        for (int x = 0; x < shown.width; ++x) {
            const std::uint8_t* p =
                &shown.rgb[(std::size_t(y) * std::size_t(shown.width) + std::size_t(x)) * 3];
            const std::uint32_t seen = (std::uint32_t(p[0]) << 16) | (std::uint32_t(p[1]) << 8) | p[2];
            const std::uint32_t rendered =
                frame.pixel(crop.x + x / crop.density, crop.y + y / crop.density).pixel() & 0xFFFFFF;
            if (((seen ^ rendered) & crop.mask) != 0)
                return false;
        }
    }
    return true;
}

int Usage() {
    std::fprintf(
        stderr,
        "usage: jfet_channel_ticks SHOWN.ppm X Y W H DENSITY DEPTH GUESS [gs+|gs-|ds+|ds-|key:NAME]...\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 9)
        return Usage();
    const std::optional<Picture> shown = ReadPpm(argv[1]);
    const int depth = std::atoi(argv[7]);
    const Crop crop{std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]),
                    std::atoi(argv[5]), std::atoi(argv[6]), depth == 16 ? 0xF8FCF8u : 0xFFFFFFu};
    const int guess = std::atoi(argv[8]);
    if (!shown || crop.density < 1 || crop.width < 1 || crop.height < 1)
        return Usage();

    headless::HeadlessHost host;
    std::unique_ptr<jfet::Program> program = jfet::Program::Start(host);
    jfet::TForm1& form = *jfet::Form1;
    for (int i = 9; i < argc; ++i)
        if (!snapshot::ClickStep(form, argv[i]) && !snapshot::KeyStep(*host.Window(), argv[i]))
            return Usage();
    const int interval = form.Timer1->IsTicking() ? form.Timer1->Interval() : 0;
    // How far a count is from the guess, around the lap.
    const auto fromGuess = [guess](int ticks) {
        const int distance = std::abs(ticks - guess) % kLap;
        return std::min(distance, kLap - distance);
    };
    int best = -1;
    for (int ticks = 0; ticks < kLap; ++ticks) {
        if (Shows(*shown, form.Frame(), crop) && (best < 0 || fromGuess(ticks) < fromGuess(best)))
            best = ticks;
        if (interval == 0)
            break;
        host.Advance(interval);
    }
    if (best < 0)
        return 1;
    std::printf("%d %d\n", best, interval == 0 ? 100 : interval);
    return 0;
}
