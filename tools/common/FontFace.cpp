/*
 * Turns text into coverage masks and measures its outlines through FreeType. render sets the size,
 * then loads, shifts and rasterises one glyph after another in the face's single glyph slot,
 * copies each bitmap out and merges the copies into one cropped mask. outlineExtent walks the text
 * the same way in unscaled font units. Both are const but change state inside the FreeType face,
 * so calls on one FontFace must not overlap.
 */
#include "tools/common/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_BBOX_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace tooltext {

// Owns both FreeType objects; copying is deleted because two owners would release them twice. The
// face belongs to the library, so it goes first, and the null checks let a half-finished open
// clean up after itself.
struct FontFace::Handles {
    FT_Library library = nullptr;
    FT_Face face = nullptr;

    Handles() = default;
    Handles(const Handles&) = delete;
    Handles& operator=(const Handles&) = delete;
    ~Handles() {
        if (face)
            FT_Done_Face(face);
        if (library)
            FT_Done_FreeType(library);
    }
};

namespace {

void check(FT_Error error, const std::string& what) {
    if (error)
        throw std::runtime_error(what + " (FreeType error " + std::to_string(error) + ")");
}

std::string codePointName(char32_t code) {
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", unsigned(code));
    return name;
}

FT_UInt glyphIndex(FT_Face face, char32_t code) {
    FT_UInt index = FT_Get_Char_Index(face, FT_ULong(code));
    // FreeType gives index 0 for a character the font lacks; throwing keeps a placeholder shape
    // out of the result.
    if (index == 0)
        throw std::runtime_error("the font has no glyph for " + codePointName(code));
    return index;
}

// One rendered glyph and the place of its top-left pixel: columns from the line's start, rows from the
// baseline (negative above it).
struct PlacedGlyph {
    int left = 0;
    int top = 0;
    CoverageMask coverage;
};

CoverageMask coverageOf(const FT_Bitmap& bitmap) {
    CoverageMask mask(int(bitmap.width), int(bitmap.rows));
    const int maxGrey = bitmap.num_grays > 1 ? bitmap.num_grays - 1 : 255;
    for (int y = 0; y < int(bitmap.rows); ++y) {
        const unsigned char* row = bitmap.buffer + std::ptrdiff_t(y) * bitmap.pitch;
        for (int x = 0; x < int(bitmap.width); ++x) {
            // Monochrome rows pack eight pixels to a byte, leftmost in the highest bit: pixel 10
            // is in byte 1, shifted right by 5.
            if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO)
                mask.set(x, y, ((row[x >> 3] >> (7 - (x & 7))) & 1) ? 255 : 0);
            else
                mask.set(x, y, std::uint8_t(row[x] * 255 / maxGrey));
        }
    }
    return mask;
}

FT_Int32 loadFlags(Rendering rendering, Hinting hinting) {
    // Embedded bitmaps are refused with either hinting, since render shifts the outline before
    // rasterising it.
    if (hinting == Hinting::None)
        return FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;
    return FT_LOAD_NO_BITMAP | (rendering.isMonochrome() ? FT_LOAD_TARGET_MONO : FT_LOAD_TARGET_NORMAL);
}

// Lays the glyphs side by side (all drawn with the higher coverage where two overlap), quantised.
CoverageMask combine(const std::vector<PlacedGlyph>& glyphs, Rendering rendering) {
    if (glyphs.empty())
        return {};
    int left = glyphs.front().left, top = glyphs.front().top;
    // right and bottom are exclusive edges, one past the last pixel, so the differences below are
    // the size without adding 1.
    int right = left, bottom = top;
    for (const PlacedGlyph& glyph : glyphs) {
        left = std::min(left, glyph.left);
        top = std::min(top, glyph.top);
        right = std::max(right, glyph.left + glyph.coverage.width());
        bottom = std::max(bottom, glyph.top + glyph.coverage.height());
    }
    CoverageMask line(right - left, bottom - top);
    for (const PlacedGlyph& glyph : glyphs) {
        for (int y = 0; y < glyph.coverage.height(); ++y) {
            for (int x = 0; x < glyph.coverage.width(); ++x) {
                const int lx = glyph.left - left + x, ly = glyph.top - top + y;
                const std::uint8_t value = rendering.quantise(glyph.coverage.at(x, y));
                line.set(lx, ly, std::max(line.at(lx, ly), value));
            }
        }
    }
    return line;
}

} // namespace

FontFace::FontFace(std::unique_ptr<Handles> handles) : m_handles(std::move(handles)) {}
FontFace::FontFace(FontFace&&) noexcept = default;
FontFace& FontFace::operator=(FontFace&&) noexcept = default;
// Defined here, where Handles is complete, because std::unique_ptr needs the full type to delete
// it.
FontFace::~FontFace() = default;

FontFace FontFace::open(const std::filesystem::path& file) {
    // Owned before FreeType starts, so that a throw from a check below still releases what was
    // opened.
    auto handles = std::make_unique<Handles>();
    check(FT_Init_FreeType(&handles->library), "cannot start FreeType");
    check(FT_New_Face(handles->library, file.string().c_str(), 0, &handles->face),
          "cannot open the font " + file.string());
    if (!FT_IS_SCALABLE(handles->face))
        throw std::runtime_error("the font " + file.string() + " has no outlines");
    return FontFace(std::move(handles));
}

FontFace FontFace::open(FaceStyle style, const std::filesystem::path& directory) {
    return open(directory / faceFileName(style));
}

namespace {

// How far the pen moves between two glyphs beyond the first one's advance; nothing before the first glyph.
FT_Pos kerningBetween(FT_Face face, FT_UInt previous, FT_UInt index, FT_UInt mode) {
    // 0 marks the start of the text; it cannot be a real glyph here because glyphIndex rejects it.
    if (previous == 0 || !FT_HAS_KERNING(face))
        return 0;
    FT_Vector kerning{};
    FT_Get_Kerning(face, previous, index, mode, &kerning);
    return kerning.x;
}

} // namespace

CoverageMask FontFace::render(std::u32string_view text, PixelScale scale, Rendering rendering,
                              Hinting hinting, int subpixelX64) const {
    FT_Face face = m_handles->face;
    // At 72 dots per inch a point is one pixel, so sizes in 1/64 point are sizes in 1/64 pixel.
    check(FT_Set_Char_Size(face, scale.x64, scale.y64, 72, 72), "cannot set the text size");
    const FT_Int32 flags = loadFlags(rendering, hinting);
    const FT_Render_Mode mode = rendering.isMonochrome() ? FT_RENDER_MODE_MONO : FT_RENDER_MODE_NORMAL;
    const FT_UInt kerningMode = hinting == Hinting::None ? FT_KERNING_UNFITTED : FT_KERNING_DEFAULT;

    std::vector<PlacedGlyph> glyphs;
    FT_Pos pen64 = subpixelX64;
    FT_UInt previous = 0;
    for (char32_t code : text) {
        const FT_UInt index = glyphIndex(face, code);
        pen64 += kerningBetween(face, previous, index, kerningMode);
        check(FT_Load_Glyph(face, index, flags), "cannot load the glyph for " + codePointName(code));
        FT_GlyphSlot slot = face->glyph;
        // Splits the pen into whole pixels and a rest of 0 to 63 that moves the outline: 150 gives
        // 128 and 22, so the bitmap lands 2 columns on. A negative pen rounds down too: -10 gives
        // -64 and 54.
        const FT_Pos whole = pen64 & ~FT_Pos(63);
        FT_Outline_Translate(&slot->outline, pen64 - whole, 0);
        check(FT_Render_Glyph(slot, mode), "cannot render the glyph for " + codePointName(code));
        // A space has no bitmap and is not stored, yet its advance below still moves the pen.
        // bitmap_top counts upwards from the baseline while rows count downwards, hence the minus.
        if (slot->bitmap.width > 0 && slot->bitmap.rows > 0)
            glyphs.push_back(
                {int(whole / 64) + slot->bitmap_left, -slot->bitmap_top, coverageOf(slot->bitmap)});
        pen64 += slot->advance.x;
        previous = index;
    }
    CoverageMask line = combine(glyphs, rendering);
    // Quantising can turn faint coverage at the edges into 0, so the bounds are taken from the
    // finished line and not from the glyph bitmaps.
    const std::optional<PixelBox> ink = line.inkBox();
    return ink ? line.cropped(*ink) : CoverageMask();
}

EmExtent FontFace::outlineExtent(std::u32string_view text) const {
    FT_Face face = m_handles->face;
    bool any = false;
    FT_BBox total{};
    FT_Pos pen = 0;
    FT_UInt previous = 0;
    for (char32_t code : text) {
        const FT_UInt index = glyphIndex(face, code);
        pen += kerningBetween(face, previous, index, FT_KERNING_UNSCALED);
        // Without scaling, outline points, advances and kerning are all in font units, so no size
        // has to be set first.
        check(FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP),
              "cannot load the glyph for " + codePointName(code));
        FT_GlyphSlot slot = face->glyph;
        if (slot->outline.n_points > 0) {
            FT_BBox box{};
            FT_Outline_Get_BBox(&slot->outline, &box);
            box.xMin += pen;
            box.xMax += pen;
            total = any ? FT_BBox{std::min(total.xMin, box.xMin), std::min(total.yMin, box.yMin),
                                  std::max(total.xMax, box.xMax), std::max(total.yMax, box.yMax)}
                        : box;
            any = true;
        }
        pen += slot->advance.x;
        previous = index;
    }
    if (!any)
        return {};
    // With 2048 units per em, an ink width of 5120 units gives 2.5 ems.
    const double unitsPerEm = face->units_per_EM;
    return {double(total.xMax - total.xMin) / unitsPerEm, double(total.yMax - total.yMin) / unitsPerEm};
}

} // namespace tooltext
