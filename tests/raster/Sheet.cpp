/*
 * Draws through the rasteriser onto a small bitmap and reads the result back, with callers using
 * local coordinates. The drawing methods add the sheet's offset to their points and pass them to
 * one shared surface, which is built over the bitmap and the clip. The pixel readers add the same
 * offset, so a test gets back the coordinates it drew with; the border count walks the bitmap in
 * device coordinates instead.
 */
#include "Sheet.h"

#include "drawing/Raster.h"

namespace raster_test {

Sheet::Sheet(Rect area) : Sheet(area, std::vector<Rect>{area}) {}

// The offset moves the area's top-left corner to device (kBorder, kBorder): an area at (-5, 2)
// gives the offset (8, 1), so local (-5, 2) lands on device (3, 3).
Sheet::Sheet(Rect area, const std::vector<Rect>& clipRects)
    : m_area(area), m_offset{kBorder - area.x, kBorder - area.y},
      m_bitmap(area.width + 2 * kBorder, area.height + 2 * kBorder, kPaper), m_surface(m_bitmap, m_clip) {
    // Cutting each rectangle to the area before moving it keeps the clip off the border, so a
    // touched border pixel means that drawing went past the clip.
    for (const Rect& rect : clipRects)
        m_clip.add(rect.intersected(area).translated(m_offset.X, m_offset.Y));
}

void Sheet::line(TPoint from, TPoint to, int penWidth, TColor color) {
    drawing::raster::line(m_surface, toDevice(from), toDevice(to), penWidth, color);
}

void Sheet::polygon(const std::vector<TPoint>& points, std::optional<TColor> fill, int penWidth) {
    std::vector<TPoint> device;
    for (const TPoint& point : points)
        device.push_back(toDevice(point));
    drawing::raster::polygon(m_surface, device, fill, kInk, penWidth);
}

void Sheet::ellipse(int x1, int y1, int x2, int y2, std::optional<TColor> fill, int penWidth) {
    const TPoint a = toDevice({x1, y1});
    const TPoint b = toDevice({x2, y2});
    drawing::raster::ellipse(m_surface, a.X, a.Y, b.X, b.Y, fill, kInk, penWidth);
}

void Sheet::fillRect(Rect rect, TColor color) {
    drawing::raster::fillRect(m_surface, rect.translated(m_offset.X, m_offset.Y), color);
}

bool Sheet::clipContains(Pixel local) const {
    return m_clip.contains(local.first + m_offset.X, local.second + m_offset.Y);
}

TColor Sheet::at(Pixel local) const {
    return m_bitmap.pixel(local.first + m_offset.X, local.second + m_offset.Y);
}

PixelSet Sheet::pixels(TColor color) const {
    PixelSet found;
    for (int y = m_area.y; y < m_area.bottom(); ++y)
        for (int x = m_area.x; x < m_area.right(); ++x)
            if (at({x, y}) == color)
                found.insert({x, y});
    return found;
}

std::string Sheet::picture() const {
    std::string text;
    for (int y = m_area.y; y < m_area.bottom(); ++y) {
        for (int x = m_area.x; x < m_area.right(); ++x) {
            const TColor color = at({x, y});
            text += color == kPaper ? '.' : color == kInk ? '#' : color == kFill ? 'o' : '?';
        }
        text += '\n';
    }
    return text;
}

int Sheet::touchedBorderPixels() const {
    const Rect inner = m_area.translated(m_offset.X, m_offset.Y);
    int touched = 0;
    for (int y = 0; y < m_bitmap.height(); ++y)
        for (int x = 0; x < m_bitmap.width(); ++x)
            if (!inner.contains(x, y) && m_bitmap.pixel(x, y) != kPaper)
                ++touched;
    return touched;
}

// The last row ends with '\n' too, as in picture, so the two strings compare equal without
// trimming.
std::string rows(std::initializer_list<std::string_view> lines) {
    std::string text;
    for (std::string_view line : lines) {
        text += line;
        text += '\n';
    }
    return text;
}

} // namespace raster_test
