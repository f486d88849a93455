#include "tools/common/TextFitter.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <vector>

namespace tooltext {

namespace {

// How far from the first guess a size may go, and how many sizes of the right height are tried for a width:
// enough for any reasonable box, few enough that a failing fit ends in a moment.
constexpr double kSearchSpan = 0.3;
constexpr int kHeightMatchesTried = 48;

// Sizes in 1/64 pixel per em around a guess, nearest first: guess, guess + 1, guess - 1, guess + 2, ...
std::vector<int> sizesAround(double guessPixels) {
    const int guess = int(std::lround(guessPixels * 64));
    const int span = std::max(64, int(guess * kSearchSpan));
    std::vector<int> sizes{guess};
    for (int step = 1; step <= span; ++step) {
        sizes.push_back(guess + step);
        if (guess - step >= 64)
            sizes.push_back(guess - step);
    }
    return sizes;
}

bool fills(const CoverageMask& mask, int width, int height) {
    return mask.width() == width && mask.height() == height;
}

// The smallest size in [low, high] whose rendering is at least the given width; high + 1 when none is. Widths
// grow with the size (hinting may hold one for a few sizes, but never shrinks it).
int firstSizeReaching(const FontFace& face, std::u32string_view text, int width, int y64, Rendering rendering,
                      Hinting hinting, int low, int high) {
    while (low <= high) {
        const int middle = low + (high - low) / 2;
        if (face.render(text, {middle, y64}, rendering, hinting).width() >= width)
            high = middle - 1;
        else
            low = middle + 1;
    }
    return low;
}

// For one vertical size, the horizontal sizes that give the width, nearest to the guess first.
std::optional<FittedText> fitWidth(const FontFace& face, std::u32string_view text, int width, int height,
                                   int y64, Rendering rendering, Hinting hinting, int guessX64) {
    const int span = std::max(64, int(guessX64 * kSearchSpan));
    const int low = std::max(64, guessX64 - span), high = guessX64 + span;
    const int first = firstSizeReaching(face, text, width, y64, rendering, hinting, low, high);
    const int last = firstSizeReaching(face, text, width + 1, y64, rendering, hinting, first, high) - 1;
    std::vector<int> sizes;
    for (int x64 = first; x64 <= last; ++x64)
        sizes.push_back(x64);
    std::stable_sort(sizes.begin(), sizes.end(),
                     [&](int a, int b) { return std::abs(a - guessX64) < std::abs(b - guessX64); });
    for (int x64 : sizes) {
        CoverageMask mask = face.render(text, {x64, y64}, rendering, hinting);
        if (fills(mask, width, height))
            return FittedText{std::move(mask), {x64, y64}, hinting};
    }
    return std::nullopt;
}

std::optional<FittedText> fitWith(const FontFace& face, std::u32string_view text, int width, int height,
                                  Rendering rendering, Hinting hinting, EmExtent extent) {
    const int guessX64 = int(std::lround(width / extent.width * 64));
    int heightMatches = 0;
    for (int y64 : sizesAround(height / extent.height)) {
        if (face.render(text, {guessX64, y64}, rendering, hinting).height() != height)
            continue;
        if (++heightMatches > kHeightMatchesTried)
            break;
        if (auto fitted = fitWidth(face, text, width, height, y64, rendering, hinting, guessX64))
            return fitted;
    }
    return std::nullopt;
}

std::string describe(std::u32string_view text) {
    std::string ascii;
    for (char32_t code : text)
        ascii += code < 128 ? char(code) : '?';
    return ascii;
}

} // namespace

FittedText fitText(const FontFace& face, std::u32string_view text, int width, int height, Rendering rendering,
                   Hinting preferred) {
    const EmExtent extent = face.outlineExtent(text);
    if (width <= 0 || height <= 0 || extent.width <= 0 || extent.height <= 0)
        throw std::runtime_error("cannot fit \"" + describe(text) + "\": no ink or an empty box");
    const Hinting other = preferred == Hinting::Native ? Hinting::None : Hinting::Native;
    for (Hinting hinting : {preferred, other})
        if (auto fitted = fitWith(face, text, width, height, rendering, hinting, extent))
            return std::move(*fitted);
    throw std::runtime_error("no size renders \"" + describe(text) + "\" exactly " + std::to_string(width) +
                             " x " + std::to_string(height) + " pixels");
}

} // namespace tooltext
