#pragma once

#include "drawing/Bitmap.h"
#include "tools/common/TextFitter.h"

namespace tooltext {

// Paints the mask with its top-left pixel at (left, top): each pixel moves from the bitmap's colour towards
// the ink in proportion to its coverage, so full coverage is the ink itself and none leaves the pixel alone.
void paintCoverage(drawing::Bitmap& bitmap, const CoverageMask& mask, int left, int top, drawing::TColor ink);

// Renders the text with its inked box exactly the given box and paints it there.
FittedText drawTextInBox(drawing::Bitmap& bitmap, const FontFace& face, std::u32string_view text,
                         const PixelBox& box, drawing::TColor ink, Rendering rendering,
                         Hinting preferred = Hinting::Native);

} // namespace tooltext
