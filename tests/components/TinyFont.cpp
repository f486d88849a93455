/*
 * Builds one constant font from glyph records that point into the ink arrays, and hands it out by
 * reference, so labels made here share it.
 */
#include "TinyFont.h"

#include <array>
#include <cstdint>

namespace components_test {

namespace {

// One byte per pixel: 1 x 5 here, 3 x 4 = 12 for the block.
constexpr std::array<std::uint8_t, 5> kBarInk{255, 255, 255, 255, 255};
constexpr std::array<std::uint8_t, 12> kBlockInk{255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255};

constexpr std::array<components::Glyph, 3> kGlyphs{{
    {U'I', kAdvanceI, 0, 0, 1, 5, kBarInk.data()},
    {U'W', kAdvanceW, 0, 1, 3, 4, kBlockInk.data()},
    {U' ', kAdvanceSpace, 0, 0, 0, 0, nullptr},
}};

constexpr components::BitmapFont kTinyFont{kTinyLineHeight, kGlyphs};

} // namespace

const components::BitmapFont& TinyFont() {
    return kTinyFont;
}

components::TFont TinyLabelFont(components::TColor color) {
    components::TFont font;
    font.Color = color;
    font.Glyphs = &TinyFont();
    return font;
}

} // namespace components_test
