#include "SharpTextFitter.h"

#include "tools/common/SizeSearch.h"

#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <vector>

namespace characteristics {

namespace {

using tooltext::CoverageMask;
using tooltext::FontFace;
using tooltext::Hinting;
using tooltext::PixelScale;
using tooltext::Rendering;

// How many sizes of the right height are tried; the steps between the horizontal sizes and the sub-pixel
// shifts tried, in 1/64 pixel.
constexpr int kHeightsTried = 8;
constexpr int kWidthStep = 4;
constexpr int kShiftStep = 8;

struct Candidate {
    CoverageMask mask;
    long sharpness = -1;
};

// The distance of every pixel from half coverage, summed: larger when more pixels are clearly ink or not.
long sharpness(const CoverageMask& mask) {
    long sum = 0;
    for (std::uint8_t value : mask.values())
        sum += std::abs(2 * int(value) - 255);
    return sum;
}

// The vertical sizes, nearest to the guess first, at which the text has the box's height.
std::vector<int> heightsFitting(const FontFace& face, std::u32string_view text, int height, PixelScale guess,
                                Rendering rendering, Hinting hinting) {
    tooltext::HeightSearch search(face, text, height, guess, rendering, hinting);
    std::vector<int> fitting;
    while (int(fitting.size()) < kHeightsTried) {
        const std::optional<int> y64 = search.next();
        if (!y64)
            break;
        fitting.push_back(*y64);
    }
    return fitting;
}

// The horizontal sizes around the guess at which the text comes within a column of the width: sub-pixel
// shifts can make up that column.
std::vector<int> widthsNearly(const FontFace& face, std::u32string_view text, int width, int y64,
                              int guessX64, Rendering rendering, Hinting hinting) {
    const tooltext::SizeRun run =
        tooltext::sizesGivingWidths(face, text, width - 1, width + 1, y64, guessX64, rendering, hinting);
    std::vector<int> nearly;
    for (int x64 = run.first; x64 <= run.last; x64 += kWidthStep)
        nearly.push_back(x64);
    return nearly;
}

void consider(Candidate& best, CoverageMask mask, const tooltext::PixelBox& box) {
    if (mask.width() != box.width() || mask.height() != box.height())
        return;
    const long score = sharpness(mask);
    if (score > best.sharpness)
        best = {std::move(mask), score};
}

} // namespace

CoverageMask fitSharpest(const FontFace& face, std::u32string_view text, const tooltext::PixelBox& box,
                         Rendering rendering) {
    const tooltext::EmExtent extent = face.outlineExtent(text);
    if (extent.width <= 0 || extent.height <= 0)
        throw std::runtime_error("a text without ink cannot fill a box");
    const PixelScale guess{tooltext::guessSize64(box.width(), extent.width),
                           tooltext::guessSize64(box.height(), extent.height)};
    Candidate best;
    for (Hinting hinting : {Hinting::Native, Hinting::None}) {
        for (int y64 : heightsFitting(face, text, box.height(), guess, rendering, hinting))
            for (int x64 : widthsNearly(face, text, box.width(), y64, guess.x64, rendering, hinting))
                for (int shift = 0; shift < 64; shift += kShiftStep)
                    consider(best, face.render(text, PixelScale{x64, y64}, rendering, hinting, shift), box);
    }
    if (best.sharpness < 0)
        throw std::runtime_error("no size and shift make a text fill its box");
    return std::move(best.mask);
}

} // namespace characteristics
