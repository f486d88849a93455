#pragma once

#include "Bitmap.h"
#include "BitmapFont.h"
#include "Color.h"
#include "Geometry.h"
#include "RunLengthBitmap.h"
#include "Surface.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace drawing {

enum class TBrushStyle { bsSolid, bsClear };
inline constexpr TBrushStyle bsSolid = TBrushStyle::bsSolid;
inline constexpr TBrushStyle bsClear = TBrushStyle::bsClear;

// The pen draws lines and outlines: solid, in copy mode.
struct TPen {
    TColor Color = clBlack;
    int Width = 1;
};

// The brush fills interiors; bsClear leaves them alone.
struct TBrush {
    TColor Color = clWhite;
    TBrushStyle Style = bsSolid;
};

// A font: its colour and the pre-rendered glyphs of its face, size and style. Text is drawn only in a font
// with glyphs.
struct TFont {
    TColor Color = clWindowText;
    const BitmapFont* Glyphs = nullptr;
};

// Draws on a part of the window. Coordinates are the owner's own: (0, 0) is its top-left pixel. It draws only
// while a paint is under way (between BeginPaint and EndPaint), clipped to what that paint may touch; the
// pen, brush and font persist from one paint to the next.
class TCanvas {
  public:
    TPen Pen;
    TBrush Brush;
    TFont Font;

    void MoveTo(int x, int y) { m_penPos = {x, y}; }
    void LineTo(int x, int y);
    [[nodiscard]] TPoint PenPos() const { return m_penPos; }

    // Filled with the brush, outlined with the pen along every edge; any number of points.
    void Polygon(std::span<const TPoint> points);
    // Filled with the brush, outlined with the pen; the bounding rectangle's right column and bottom row are
    // left out.
    void Ellipse(int x1, int y1, int x2, int y2);
    // Filled with the brush, outlined with the pen, within columns x1 .. x2 - 1 and rows y1 .. y2 - 1: a wide
    // pen's outline grows inwards, and nothing is drawn outside the rectangle.
    void Rectangle(int x1, int y1, int x2, int y2);
    // Filled with the brush, no outline.
    void FillRect(const Rect& rect);
    // The bitmap at its natural size with its top-left pixel at (x, y).
    void Draw(int x, int y, const Bitmap& bitmap);
    void Draw(int x, int y, const RunLengthBitmap& bitmap);
    // One line of text in the font, its top-left corner at (x, y). Ink is blended over what is there by the
    // glyph's coverage.
    void TextOut(int x, int y, std::string_view text);
    [[nodiscard]] int TextWidth(std::string_view text) const;
    [[nodiscard]] int TextHeight(std::string_view text) const;

    // The paint the canvas draws in: device origin of the owner's (0, 0) and the surface.
    void BeginPaint(Surface& surface, TPoint origin);
    void EndPaint();
    [[nodiscard]] bool IsPainting() const { return m_surface != nullptr; }

  private:
    [[nodiscard]] TPoint toDevice(int x, int y) const { return {x + m_origin.X, y + m_origin.Y}; }
    [[nodiscard]] std::optional<TColor> fillColor() const;

    Surface* m_surface = nullptr;
    TPoint m_origin;
    TPoint m_penPos;
};

} // namespace drawing
