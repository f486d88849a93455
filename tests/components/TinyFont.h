#pragma once

#include "components/DrawingTypes.h"
#include "drawing/BitmapFont.h"
#include "drawing/Canvas.h"

namespace components_test {

// A font of three glyphs with full-ink boxes, so a label's size and pixels follow from simple sums:
//   'I': a bar 1 column wide and 5 rows high, advance 2
//   'W': a block 3 columns wide and 4 rows high, one row down, advance 4
//   ' ': no ink, advance 3
// A line is 6 rows high.
inline constexpr int kTinyLineHeight = 6;
inline constexpr int kAdvanceI = 2;
inline constexpr int kAdvanceW = 4;
inline constexpr int kAdvanceSpace = 3;

const components::BitmapFont& TinyFont();
// The tiny font in `color`, as a label takes it.
components::TFont TinyLabelFont(components::TColor color);

} // namespace components_test
