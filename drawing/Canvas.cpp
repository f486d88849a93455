/*
 * Turns drawing calls in the owner's coordinates into device pixels on the surface of the current
 * paint. BeginPaint supplies the surface and origin, and EndPaint takes the surface away again. In
 * between, shapes go to the raster functions and bitmaps to the surface's row handling, while text
 * is blended here pixel by pixel. Without a surface nothing is drawn, though LineTo still moves
 * the pen; measuring text needs only the font's glyphs.
 */
#include "Canvas.h"

#include "Raster.h"
#include "ScratchArray.h"

#include <algorithm>

namespace drawing {

namespace {

// Blends ink over a background by a coverage of 0 (background) to 255 (full ink).
std::uint32_t blend(std::uint32_t background, TColor ink, std::uint8_t coverage) {
    // Adding 127 rounds to the nearest value: back 10, front 20 and coverage 200 give 4677 / 255 =
    // 18, where plain division would give 17. Coverage 0 and 255 return back and front exactly.
    auto mix = [coverage](int back, int front) {
        return (back * (255 - coverage) + front * coverage + 127) / 255;
    };
    TColor back = TColor::fromPixel(background);
    return TColor::fromRgb(std::uint8_t(mix(back.red(), ink.red())),
                           std::uint8_t(mix(back.green(), ink.green())),
                           std::uint8_t(mix(back.blue(), ink.blue())))
        .pixel();
}

} // namespace

// Keeps only a pointer, so the surface must stay alive until EndPaint.
void TCanvas::BeginPaint(Surface& surface, TPoint origin) {
    m_surface = &surface;
    m_origin = origin;
}

void TCanvas::EndPaint() {
    m_surface = nullptr;
}

std::optional<TColor> TCanvas::fillColor() const {
    if (Brush.Style == bsClear)
        return std::nullopt;
    return Brush.Color;
}

void TCanvas::LineTo(int x, int y) {
    if (m_surface)
        raster::line(*m_surface, toDevice(m_penPos.X, m_penPos.Y), toDevice(x, y), Pen.Width, Pen.Color);
    // Kept in owner coordinates and moved even when nothing is painted, so the next LineTo starts
    // from the right place whatever origin a later paint has.
    m_penPos = {x, y};
}

void TCanvas::Polygon(std::span<const TPoint> points) {
    if (!m_surface || points.empty())
        return;
    ScratchArray<TPoint, raster::kPolygonPointsInPlace> device(points.size());
    for (std::size_t i = 0; i < points.size(); ++i)
        device[i] = toDevice(points[i].X, points[i].Y);
    raster::polygon(*m_surface, device.items(), fillColor(), Pen.Color, Pen.Width);
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
    if (!m_surface)
        return;
    TPoint a = toDevice(x1, y1);
    TPoint b = toDevice(x2, y2);
    raster::ellipse(*m_surface, a.X, a.Y, b.X, b.Y, fillColor(), Pen.Color, Pen.Width);
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    // Empty or reversed corners draw nothing; they are not swapped.
    if (!m_surface || x2 <= x1 || y2 <= y1)
        return;
    const TPoint a = toDevice(x1, y1);
    const Rect outer{a.X, a.Y, x2 - x1, y2 - y1};
    // A wide pen grows inwards and stops at the rectangle: a pen as wide as half the rectangle fills it.
    const int pen = std::max(1, Pen.Width);
    // At width 5 a pen of 3 fills everything, while a pen of 2 leaves one inner column. Past this
    // test the inner rectangle has at least one column and one row.
    if (pen >= (outer.width + 1) / 2 || pen >= (outer.height + 1) / 2) {
        raster::fillRect(*m_surface, outer, Pen.Color);
        return;
    }
    const Rect inner{outer.x + pen, outer.y + pen, outer.width - 2 * pen, outer.height - 2 * pen};
    if (auto fill = fillColor())
        raster::fillRect(*m_surface, inner, *fill);
    // The top and bottom strips take the full width and the sides only the inner height, so no
    // pixel is filled twice: 10 x 6 with pen 1 gives two strips of 10 x 1 and two of 1 x 4.
    raster::fillRect(*m_surface, {outer.x, outer.y, outer.width, pen}, Pen.Color);
    raster::fillRect(*m_surface, {outer.x, inner.bottom(), outer.width, pen}, Pen.Color);
    raster::fillRect(*m_surface, {outer.x, inner.y, pen, inner.height}, Pen.Color);
    raster::fillRect(*m_surface, {inner.right(), inner.y, pen, inner.height}, Pen.Color);
}

// Uses the brush colour directly, so bsClear does not stop this fill as it does for the outlined
// shapes.
void TCanvas::FillRect(const Rect& rect) {
    if (m_surface)
        raster::fillRect(*m_surface, rect.translated(m_origin.X, m_origin.Y), Brush.Color);
}

void TCanvas::Draw(int x, int y, const Bitmap& bitmap) {
    if (!m_surface)
        return;
    TPoint at = toDevice(x, y);
    m_surface->copyRect({at.X, at.Y, bitmap.width(), bitmap.height()}, bitmap.data(), bitmap.width());
}

void TCanvas::Draw(int x, int y, const RunLengthBitmap& bitmap) {
    if (!m_surface)
        return;
    const TPoint at = toDevice(x, y);
    m_surface->forEachClippedRow(
        {at.X, at.Y, bitmap.width(), bitmap.height()}, [&](std::uint32_t* row, int py, int from, int to) {
            // Runs are asked for in bitmap columns and moved back to device columns when filled:
            // with the bitmap at column 20 and a clipped range of 25 to 30, columns 5 to 10 are
            // requested.
            bitmap.forEachRun(py - at.Y, from - at.X, to - at.X, [&](int x0, int x1, std::uint32_t pixel) {
                fillWords(row + at.X + x0, std::size_t(x1 - x0), pixel);
            });
            return to - from;
        });
}

void TCanvas::TextOut(int x, int y, std::string_view text) {
    if (!m_surface || !Font.Glyphs)
        return;
    if (m_surface->recording()) {
        // Text mixes its ink with what lies beneath, which a recording does not have.
        m_surface->noteUnrecorded();
        return;
    }
    TPoint pen = toDevice(x, y);
    Bitmap& target = m_surface->target();
    for (char c : text) {
        // Each byte is one code from 0 to 255. Without the cast, a signed char of 0xE9 would
        // become 0xFFFFFFE9 and miss its glyph. A byte with no glyph is skipped and does not move
        // the pen, which TextWidth matches.
        const Glyph* glyph = Font.Glyphs->find(static_cast<unsigned char>(c));
        if (!glyph)
            continue;
        for (int row = 0; row < glyph->height; ++row) {
            int py = pen.Y + glyph->top + row;
            for (int col = 0; col < glyph->width; ++col) {
                std::uint8_t coverage = glyph->coverage[row * glyph->width + col];
                int px = pen.X + glyph->left + col;
                // The clip test must come before the pixel is addressed, since nothing else here
                // keeps px and py within bounds.
                if (coverage == 0 || !m_surface->clip().contains(px, py))
                    continue;
                std::uint32_t& pixel = target.scanline(py)[px];
                pixel = blend(pixel, Font.Color, coverage);
            }
        }
        pen.X += glyph->advance;
    }
}

int TCanvas::TextWidth(std::string_view text) const {
    if (!Font.Glyphs)
        return 0;
    int width = 0;
    for (char c : text)
        if (const Glyph* glyph = Font.Glyphs->find(static_cast<unsigned char>(c)))
            width += glyph->advance;
    return width;
}

int TCanvas::TextHeight(std::string_view) const {
    return Font.Glyphs ? Font.Glyphs->lineHeight : 0;
}

} // namespace drawing
