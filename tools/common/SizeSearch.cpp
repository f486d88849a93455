#include "tools/common/SizeSearch.h"

#include <algorithm>
#include <cmath>

namespace tooltext {

namespace {

// How far from the first guess a size may go, in parts of the guess: enough for any reasonable box, little
// enough that a failing search ends in a moment.
constexpr double kSearchSpan = 0.3;

int spanAround(int guess64) {
    return std::max(64, int(guess64 * kSearchSpan));
}

// The smallest size in [low, high] at which the text is at least the width; high + 1 when there is none.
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

} // namespace

int guessSize64(int pixels, double ems) {
    return int(std::lround(pixels / ems * 64));
}

std::vector<int> sizesAround(int guess64) {
    const int span = spanAround(guess64);
    std::vector<int> sizes{guess64};
    for (int step = 1; step <= span; ++step) {
        sizes.push_back(guess64 + step);
        if (guess64 - step >= 64)
            sizes.push_back(guess64 - step);
    }
    return sizes;
}

SizeRun sizesGivingWidths(const FontFace& face, std::u32string_view text, int minWidth, int maxWidth, int y64,
                          int guessX64, Rendering rendering, Hinting hinting) {
    const int span = spanAround(guessX64);
    const int low = std::max(64, guessX64 - span), high = guessX64 + span;
    const int first = firstSizeReaching(face, text, minWidth, y64, rendering, hinting, low, high);
    const int end = firstSizeReaching(face, text, maxWidth + 1, y64, rendering, hinting, first, high);
    return {first, end - 1};
}

HeightSearch::HeightSearch(const FontFace& face, std::u32string_view text, int height, PixelScale guess,
                           Rendering rendering, Hinting hinting)
    : m_face(face), m_text(text), m_height(height), m_guessX64(guess.x64), m_rendering(rendering),
      m_hinting(hinting), m_sizes(sizesAround(guess.y64)) {}

std::optional<int> HeightSearch::next() {
    while (m_nextSize < m_sizes.size()) {
        const int y64 = m_sizes[m_nextSize++];
        if (m_face.render(m_text, {m_guessX64, y64}, m_rendering, m_hinting).height() == m_height)
            return y64;
    }
    return std::nullopt;
}

} // namespace tooltext
