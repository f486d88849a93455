#include "tools/common/TextFitter.h"

#include <cmath>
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

std::optional<FittedText> fitWith(const FontFace& face, std::u32string_view text, int width, int height,
                                  Rendering rendering, Hinting hinting, EmExtent extent) {
    const std::vector<int> xSizes = sizesAround(width / extent.width);
    const int squareX = xSizes.front();
    int heightMatches = 0;
    for (int y64 : sizesAround(height / extent.height)) {
        if (face.render(text, {squareX, y64}, rendering, hinting).height() != height)
            continue;
        if (++heightMatches > kHeightMatchesTried)
            break;
        for (int x64 : xSizes) {
            CoverageMask mask = face.render(text, {x64, y64}, rendering, hinting);
            if (fills(mask, width, height))
                return FittedText{std::move(mask), {x64, y64}, hinting};
        }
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
