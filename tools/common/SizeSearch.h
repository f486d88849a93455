#pragma once

#include "tools/common/FontFace.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace tooltext {

// The steps of searching for the text size at which a text's ink fills a box: a first guess from the text's
// outlines, then the sizes around it, nearest first. Sizes are in 1/64 pixel per em.

// The size at which text `ems` long would be `pixels` long.
[[nodiscard]] int guessSize64(int pixels, double ems);

// The sizes within the search span of the guess, nearest first: guess, guess + 1, guess - 1, guess + 2, ...;
// none below one pixel per em but the guess itself.
[[nodiscard]] std::vector<int> sizesAround(int guess64);

// A run of horizontal sizes, first to last, both inclusive; empty when last is below first.
struct SizeRun {
    int first = 0;
    int last = -1;
};

// Within the search span of the guess, the horizontal sizes at which the text, at vertical size y64, is from
// minWidth to maxWidth pixels wide. Widths grow with the size (hinting may hold one for a few sizes but never
// shrinks it), so these sizes are one run, found by halving.
[[nodiscard]] SizeRun sizesGivingWidths(const FontFace& face, std::u32string_view text, int minWidth,
                                        int maxWidth, int y64, int guessX64, Rendering rendering,
                                        Hinting hinting);

// The vertical sizes at which the text, at the guessed horizontal size, has the given height, nearest to the
// guessed vertical size first. They are found one at a time, as a search mostly stops at one of the first.
class HeightSearch {
  public:
    HeightSearch(const FontFace& face, std::u32string_view text, int height, PixelScale guess,
                 Rendering rendering, Hinting hinting);

    // The next vertical size that gives the height; nothing when the search span holds no more.
    [[nodiscard]] std::optional<int> next();

  private:
    const FontFace& m_face;
    std::u32string_view m_text;
    int m_height;
    int m_guessX64;
    Rendering m_rendering;
    Hinting m_hinting;
    std::vector<int> m_sizes;
    std::size_t m_nextSize = 0;
};

} // namespace tooltext
