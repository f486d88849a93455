#pragma once

#include "LabelFontGlyphs.h"

#include <span>
#include <string>

namespace circuit {

// The C++ source of resources::labelFont(): one block a glyph, its coverage rows written as rows of
// background (_) and ink (X) bytes, so the glyphs can be read in the source.
std::string labelFontSource(std::span<const LabelGlyph> glyphs);

} // namespace circuit
