#pragma once

#include "CircuitLetters.h"
#include "tools/common/FontFace.h"

#include <span>
#include <vector>

namespace circuit {

// The labels' font: every glyph a caption or readout needs, bold and monochrome, in a 20-row line.
inline constexpr int kLabelLineHeight = 20;

struct LabelGlyph {
    char32_t code = 0;
    int advance = 0;
    int left = 0; // the ink's first column from the pen position
    int top = 0;  // the ink's first row from the line's top
    tooltext::CoverageMask coverage;
};

// "S" and "D" are the picture's own letters, so a label drawn over the picture covers its letter exactly;
// the other glyphs are rendered at the same size.
std::vector<LabelGlyph> renderLabelGlyphs(const tooltext::FontFace& bold,
                                          std::span<const RenderedLetter> pictureLetters);

} // namespace circuit
