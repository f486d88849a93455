#pragma once

#include "drawing/Bitmap.h"
#include "tools/common/FaceStyle.h"
#include "tools/common/FontFace.h"
#include "tools/common/PixelBox.h"
#include "tools/common/Rendering.h"

#include <span>
#include <string_view>

namespace characteristics {

// One text of the picture: what it says, its face and the box its ink fills exactly.
struct TextPlace {
    std::u32string_view text;
    tooltext::FaceStyle face;
    tooltext::PixelBox box;
};

// The tick labels, the curve labels and the three axis titles, glyph by glyph where a title mixes faces.
[[nodiscard]] std::span<const TextPlace> scaleTexts();
// The two region captions.
[[nodiscard]] std::span<const TextPlace> regionCaptions();

// Digits and axis titles: anti-aliased with 14 grey levels between black and white.
inline constexpr tooltext::Rendering kScaleTextRendering = tooltext::Rendering::antiAliased(14);

// The four faces of the sans-serif family.
struct Faces {
    tooltext::FontFace regular;
    tooltext::FontFace bold;
    tooltext::FontFace italic;
    tooltext::FontFace boldItalic;

    [[nodiscard]] const tooltext::FontFace& operator[](tooltext::FaceStyle style) const;
};

// Letters every text in black into its box.
void drawPictureTexts(drawing::Bitmap& picture, const Faces& faces);

} // namespace characteristics
