#pragma once

#include "drawing/Bitmap.h"
#include "drawing/ClipRegion.h"
#include "drawing/Color.h"
#include "drawing/Geometry.h"
#include "drawing/Surface.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace raster_test {

using drawing::Rect;
using drawing::TColor;
using drawing::TPoint;

inline constexpr TColor kPaper = drawing::clWhite;
inline constexpr TColor kInk = drawing::clRed;     // the pen
inline constexpr TColor kFill = drawing::clSilver; // the brush

// A pixel as (x, y), ordered so that sets of pixels compare and print.
using Pixel = std::pair<int, int>;
using PixelSet = std::set<Pixel>;

// A small bitmap to draw on, in local coordinates: `area` is what the tests look at, and around it lies a
// guard border of kBorder pixels that no drawing may touch. By default the clip is the whole area; a sheet
// may instead clip to several rectangles (local coordinates, inside the area).
class Sheet {
  public:
    static constexpr int kBorder = 3;

    explicit Sheet(Rect area);
    Sheet(Rect area, const std::vector<Rect>& clipRects);
    Sheet(const Sheet&) = delete;
    Sheet& operator=(const Sheet&) = delete;

    void line(TPoint from, TPoint to, int penWidth = 1, TColor color = kInk);
    void polygon(const std::vector<TPoint>& points, std::optional<TColor> fill = kFill, int penWidth = 1);
    void ellipse(int x1, int y1, int x2, int y2, std::optional<TColor> fill = kFill, int penWidth = 1);
    void fillRect(Rect rect, TColor color = kFill);

    // The surface in device coordinates, for calls with coordinates too large to move by the sheet's offset.
    [[nodiscard]] drawing::Surface& surface() { return m_surface; }
    [[nodiscard]] TPoint toDevice(TPoint local) const { return {local.X + m_offset.X, local.Y + m_offset.Y}; }

    [[nodiscard]] const Rect& area() const { return m_area; }
    [[nodiscard]] bool clipContains(Pixel local) const;
    [[nodiscard]] TColor at(Pixel local) const;
    // The area's pixels of one colour.
    [[nodiscard]] PixelSet pixels(TColor color) const;
    // The area row by row, '.' paper, '#' ink, 'o' fill, '?' anything else; rows end with '\n'.
    [[nodiscard]] std::string picture() const;
    // Border pixels that are no longer paper.
    [[nodiscard]] int touchedBorderPixels() const;
    [[nodiscard]] std::uint64_t writes() const { return m_surface.pixelsWritten(); }

  private:
    Rect m_area;
    TPoint m_offset; // device = local + offset
    drawing::Bitmap m_bitmap;
    drawing::ClipRegion m_clip;
    drawing::Surface m_surface;
};

// An expected picture written as rows, for comparison with Sheet::picture.
std::string rows(std::initializer_list<std::string_view> lines);

} // namespace raster_test
