#include "SharpTextFitter.h"

#include <cmath>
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

// How far from the first guess a size may go, in parts of the guess; how many sizes of the right height are
// tried; the steps between the horizontal sizes and the sub-pixel shifts tried, in 1/64 pixel.
constexpr double kSearchSpan = 0.3;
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

std::vector<int> sizesAround(int guess64) {
    const int span = std::max(64, int(guess64 * kSearchSpan));
    std::vector<int> sizes{guess64};
    for (int step = 1; step <= span; ++step) {
        sizes.push_back(guess64 + step);
        if (guess64 - step >= 64)
            sizes.push_back(guess64 - step);
    }
    return sizes;
}

// The vertical sizes, nearest to the guess first, at which the text has the box's height.
std::vector<int> heightsFitting(const FontFace& face, std::u32string_view text, int height, int guessX64,
                                int guessY64, Rendering rendering, Hinting hinting) {
    std::vector<int> fitting;
    for (int y64 : sizesAround(guessY64)) {
        if (face.render(text, {guessX64, y64}, rendering, hinting).height() == height)
            fitting.push_back(y64);
        if (int(fitting.size()) == kHeightsTried)
            break;
    }
    return fitting;
}

// The smallest size in [low, high] at which the text is at least the width; high + 1 when there is none.
// Widths grow with the size (hinting may hold one for a few sizes but never shrinks it).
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

// The horizontal sizes around the guess at which the text comes within a column of the width: sub-pixel
// shifts can make up that column.
std::vector<int> widthsNearly(const FontFace& face, std::u32string_view text, int width, int y64,
                              int guessX64, Rendering rendering, Hinting hinting) {
    const int span = std::max(64, int(guessX64 * kSearchSpan));
    const int low = std::max(64, guessX64 - span), high = guessX64 + span;
    const int first = firstSizeReaching(face, text, width - 1, y64, rendering, hinting, low, high);
    const int end = firstSizeReaching(face, text, width + 2, y64, rendering, hinting, first, high);
    std::vector<int> nearly;
    for (int x64 = first; x64 < end; x64 += kWidthStep)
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
    const int guessX64 = int(std::lround(box.width() / extent.width * 64));
    const int guessY64 = int(std::lround(box.height() / extent.height * 64));
    Candidate best;
    for (Hinting hinting : {Hinting::Native, Hinting::None}) {
        for (int y64 : heightsFitting(face, text, box.height(), guessX64, guessY64, rendering, hinting))
            for (int x64 : widthsNearly(face, text, box.width(), y64, guessX64, rendering, hinting))
                for (int shift = 0; shift < 64; shift += kShiftStep)
                    consider(best, face.render(text, PixelScale{x64, y64}, rendering, hinting, shift), box);
    }
    if (best.sharpness < 0)
        throw std::runtime_error("no size and shift make a text fill its box");
    return std::move(best.mask);
}

} // namespace characteristics
