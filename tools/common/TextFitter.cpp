/*
 * Searches for the horizontal and vertical scale at which rendered ink has an exact pixel size.
 * fitText measures the outlines and runs fitWith for one hinting, then the other; fitWith derives
 * the starting sizes and takes matching heights from HeightSearch; fitWidth looks for a horizontal
 * size to go with each height. An empty optional means no match and sends the search on to the
 * next candidate, while the first exact mask ends it.
 */
#include "tools/common/TextFitter.h"

#include "tools/common/SizeSearch.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <vector>

namespace tooltext {

namespace {

// How many sizes of the right height are tried for a width: enough for any reasonable box, few enough that a
// failing fit ends in a moment.
constexpr int kHeightMatchesTried = 48;

bool fills(const CoverageMask& mask, int width, int height) {
    return mask.width() == width && mask.height() == height;
}

// For one vertical size, the horizontal sizes that give the width, nearest to the guess first.
std::optional<FittedText> fitWidth(const FontFace& face, std::u32string_view text, int width, int height,
                                   int y64, Rendering rendering, Hinting hinting, int guessX64) {
    const SizeRun run = sizesGivingWidths(face, text, width, width, y64, guessX64, rendering, hinting);
    std::vector<int> sizes;
    for (int x64 = run.first; x64 <= run.last; ++x64)
        sizes.push_back(x64);
    // The run is ascending, so among equally distant sizes the stable sort keeps the smaller
    // first: guess 640 and run 638 to 641 give 640, 639, 641, 638.
    std::stable_sort(sizes.begin(), sizes.end(),
                     [&](int a, int b) { return std::abs(a - guessX64) < std::abs(b - guessX64); });
    for (int x64 : sizes) {
        CoverageMask mask = face.render(text, {x64, y64}, rendering, hinting);
        // The height was matched at the guessed horizontal size and this one may differ, so the
        // finished mask is checked again.
        if (fills(mask, width, height))
            return FittedText{std::move(mask), {x64, y64}, hinting};
    }
    return std::nullopt;
}

std::optional<FittedText> fitWith(const FontFace& face, std::u32string_view text, int width, int height,
                                  Rendering rendering, Hinting hinting, EmExtent extent) {
    // A width of 100 pixels over 2.5 ems starts at 40 pixels per em, that is 2560.
    const int guessX64 = guessSize64(width, extent.width);
    HeightSearch heights(face, text, height, {guessX64, guessSize64(height, extent.height)}, rendering,
                         hinting);
    for (int tried = 0; tried < kHeightMatchesTried; ++tried) {
        const std::optional<int> y64 = heights.next();
        if (!y64)
            break;
        if (auto fitted = fitWidth(face, text, width, height, *y64, rendering, hinting, guessX64))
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
    // Has to come before the guesses, which divide by both extents.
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
