#pragma once

#include "tools/common/FontFace.h"

#include <string_view>

namespace tooltext {

// A text rendered to fill a box exactly, and how it was rendered.
struct FittedText {
    CoverageMask coverage; // exactly the box's size; its ink touches all four sides
    PixelScale scale;
    Hinting hinting = Hinting::Native;
};

// Renders the text so that its inked box is exactly width x height pixels, stretching or squeezing it a
// little where the font's proportions do not give that box. Sizes are tried from the closest guess outwards,
// first with the preferred hinting, then with the other. Throws std::runtime_error when no size fits.
[[nodiscard]] FittedText fitText(const FontFace& face, std::u32string_view text, int width, int height,
                                 Rendering rendering, Hinting preferred = Hinting::Native);

} // namespace tooltext
