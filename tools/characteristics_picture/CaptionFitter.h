#pragma once

#include "tools/common/CoverageMask.h"
#include "tools/common/FontFace.h"
#include "tools/common/PixelBox.h"

#include <string_view>

namespace characteristics {

// The lettering of the region captions: lower-case letters six rows high, ascenders and descenders reaching
// two rows beyond them, an acute accent two rows high one row above the letter.
inline constexpr int kCaptionXHeight = 6;
inline constexpr int kCaptionAscender = 8;
inline constexpr int kCaptionDescender = 2;
inline constexpr int kCaptionAccentHeight = 2;
inline constexpr int kCaptionAccentGap = 1;

// The heights a letter of a caption may have (a "t" reaches above the x-height but not as far as the other
// ascenders), and whether it carries an accent on its top rows.
struct LetterHeight {
    int minRows = 0;
    int maxRows = 0;
    bool accented = false;
};
[[nodiscard]] LetterHeight captionLetterHeight(char32_t letter);

// Renders the caption monochrome so that its ink fills the box exactly and every letter has the lettering's
// height, which fitting the box alone does not ensure. The outlines keep the font's hinting, which sets
// whole pixel sizes; a shift by part of a pixel settles the last column of width. Throws std::runtime_error
// when nothing does both.
[[nodiscard]] tooltext::CoverageMask fitCaption(const tooltext::FontFace& face, std::u32string_view text,
                                                const tooltext::PixelBox& box);

} // namespace characteristics
