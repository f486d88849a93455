/*
 * Draws test digits as solid bars of full coverage on a transparent cell. The bitmaps are computed
 * at compile time, and each glyph keeps a raw pointer into them, so the table needs static storage
 * for as long as the font is used.
 */
#include "BarFont.h"

#include <array>
#include <cstdint>

namespace qthost_test {

namespace {

constexpr int kWidth = 6;
constexpr int kHeight = 10;
constexpr int kAdvance = 8;

using Coverage = std::array<std::uint8_t, kWidth * kHeight>;

// Rows lie one after another from the top, so barOfRows(3) sets bytes 0 to 17 and leaves the other
// 42 at zero.
constexpr Coverage barOfRows(int rows) {
    Coverage coverage{};
    for (int i = 0; i < rows * kWidth; ++i)
        coverage[std::size_t(i)] = 255;
    return coverage;
}

constexpr std::array<Coverage, 10> kBars = {barOfRows(1), barOfRows(2), barOfRows(3), barOfRows(4),
                                            barOfRows(5), barOfRows(6), barOfRows(7), barOfRows(8),
                                            barOfRows(9), barOfRows(10)};

std::array<components::Glyph, 10> makeGlyphs() {
    std::array<components::Glyph, 10> glyphs{};
    for (int digit = 0; digit < 10; ++digit)
        glyphs[std::size_t(digit)] = {char32_t('0' + digit),           kAdvance, 0, 0, kWidth, kHeight,
                                      kBars[std::size_t(digit)].data()};
    return glyphs;
}

} // namespace

const components::BitmapFont& BarFont() {
    static const std::array<components::Glyph, 10> glyphs = makeGlyphs();
    static const components::BitmapFont font{kHeight, glyphs};
    return font;
}

} // namespace qthost_test
