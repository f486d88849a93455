#include "LabelFontGlyphs.h"

#include "tools/common/TextFitter.h"

#include <cmath>
#include <stdexcept>

namespace circuit {

namespace {

// Capitals and digits stand on rows 4-15 of the line; lower-case letters share their baseline.
constexpr int kCapitalTop = 4;
constexpr int kCapitalHeight = 12;
constexpr int kBaselineRow = kCapitalTop + kCapitalHeight; // first row below the ink of a capital

enum class Shape {
    PictureLetter, // the picture's rendering of the letter
    Capital,       // cap height, its own width at the letters' size
    SmallLetter,   // x-height in proportion to the cap height
    Space,         // no ink
};

struct GlyphSpec {
    char32_t code;
    int advance;
    Shape shape;
};

// The advances come from the layout, where each label is as wide as its caption: "S" 13, "D" 15, "mA" 28, and
// every readout "0 V" to "8 V" 28 (all digits one advance).
constexpr GlyphSpec kGlyphSpecs[] = {
    {U'S', 13, Shape::PictureLetter}, {U'D', 15, Shape::PictureLetter}, {U'm', 15, Shape::SmallLetter},
    {U'A', 13, Shape::Capital},       {U' ', 5, Shape::Space},          {U'V', 13, Shape::Capital},
    {U'0', 10, Shape::Capital},       {U'1', 10, Shape::Capital},       {U'2', 10, Shape::Capital},
    {U'3', 10, Shape::Capital},       {U'4', 10, Shape::Capital},       {U'5', 10, Shape::Capital},
    {U'6', 10, Shape::Capital},       {U'7', 10, Shape::Capital},       {U'8', 10, Shape::Capital},
    {U'9', 10, Shape::Capital},
};

const tooltext::CoverageMask& pictureLetter(std::span<const RenderedLetter> letters, char32_t code) {
    for (const RenderedLetter& letter : letters)
        if (letter.place.letter == code)
            return letter.coverage;
    throw std::logic_error("the picture has no such letter");
}

// The glyph's ink size at the size where a capital is 12 rows high.
struct InkSize {
    int width, height;
};
InkSize naturalInkSize(const tooltext::FontFace& bold, char32_t code) {
    const double pixelsPerEm = kCapitalHeight / bold.outlineExtent(U"H").height;
    const tooltext::EmExtent extent = bold.outlineExtent(std::u32string(1, code));
    return {int(std::lround(extent.width * pixelsPerEm)), int(std::lround(extent.height * pixelsPerEm))};
}

tooltext::CoverageMask renderFitted(const tooltext::FontFace& bold, char32_t code, int width, int height) {
    return tooltext::fitText(bold, std::u32string(1, code), width, height, tooltext::Rendering::monochrome())
        .coverage;
}

// Ink centred in the advance, rounded to the left: "S" and "D" then start one column in, as on the picture.
LabelGlyph placed(const GlyphSpec& spec, tooltext::CoverageMask coverage, int top) {
    const int left = (spec.advance - coverage.width()) / 2;
    if (left < 0)
        throw std::runtime_error("a label glyph is wider than its advance");
    return {spec.code, spec.advance, left, top, std::move(coverage)};
}

LabelGlyph labelGlyph(const tooltext::FontFace& bold, std::span<const RenderedLetter> pictureLetters,
                      const GlyphSpec& spec) {
    switch (spec.shape) {
    case Shape::PictureLetter:
        return placed(spec, pictureLetter(pictureLetters, spec.code), kCapitalTop);
    case Shape::Capital:
        return placed(spec,
                      renderFitted(bold, spec.code, naturalInkSize(bold, spec.code).width, kCapitalHeight),
                      kCapitalTop);
    case Shape::SmallLetter: {
        const InkSize size = naturalInkSize(bold, spec.code);
        return placed(spec, renderFitted(bold, spec.code, size.width, size.height),
                      kBaselineRow - size.height);
    }
    case Shape::Space:
        return {spec.code, spec.advance, 0, 0, {}};
    }
    throw std::logic_error("unknown glyph shape");
}

} // namespace

std::vector<LabelGlyph> renderLabelGlyphs(const tooltext::FontFace& bold,
                                          std::span<const RenderedLetter> pictureLetters) {
    std::vector<LabelGlyph> glyphs;
    for (const GlyphSpec& spec : kGlyphSpecs)
        glyphs.push_back(labelGlyph(bold, pictureLetters, spec));
    return glyphs;
}

} // namespace circuit
