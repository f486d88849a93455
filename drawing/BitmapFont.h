#pragma once

#include <cstdint>
#include <span>

namespace drawing {

// One glyph of a pre-rendered font. Its box is placed relative to the pen position and the text's top row.
struct Glyph {
    char32_t code = 0;
    int advance = 0; // columns the pen moves on after this glyph
    int left = 0;    // the box's first column, relative to the pen position
    int top = 0;     // the box's first row, relative to the text's top row
    int width = 0;
    int height = 0;
    const std::uint8_t* coverage = nullptr; // width * height bytes, row by row: 0 background .. 255 full ink
};

// A small pre-rendered font: the glyphs a text of the window needs, at one size.
struct BitmapFont {
    int lineHeight = 0; // the height of a line of text, as an auto-sized label takes it
    std::span<const Glyph> glyphs;

    [[nodiscard]] const Glyph* find(char32_t code) const {
        for (const Glyph& glyph : glyphs)
            if (glyph.code == code)
                return &glyph;
        return nullptr;
    }
};

} // namespace drawing
