#pragma once

#include "Color.h"
#include "Geometry.h"
#include "Surface.h"

#include <optional>
#include <span>

// The rasterisation rules of the window's drawing, in device space. Every function writes through the
// Surface, which clips; none allocates.
namespace drawing::raster {

// Columns r.x .. r.right() - 1, rows r.y .. r.bottom() - 1.
void fillRect(Surface& surface, const Rect& rect, TColor color);

// A solid line from `from` to `to`. With width 1 every pixel of the line is set but the end point.
// A wider pen draws the line that many pixels wide.
void line(Surface& surface, TPoint from, TPoint to, int penWidth, TColor color);

// The closed polygon through all points in their order (the last joined to the first): the interior
// filled with `fill` when given, then every edge outlined with the pen, so with a 1-pixel pen the points
// themselves are covered. Any number of points; up to kPolygonPointsInPlace of them allocate nothing.
inline constexpr int kPolygonPointsInPlace = 64;
void polygon(Surface& surface, std::span<const TPoint> points, std::optional<TColor> fill, TColor pen,
             int penWidth);

// The ellipse inscribed in the rectangle with corners (x1, y1) and (x2, y2), given in either order, filled
// with `fill` when given and outlined with the pen. The rectangle's right column and bottom row are left out:
// with a 1-pixel pen the ellipse lies within columns min(x1, x2) .. max(x1, x2) - 1 and rows
// min(y1, y2) .. max(y1, y2) - 1; nothing is drawn when x1 == x2 or y1 == y2.
void ellipse(Surface& surface, int x1, int y1, int x2, int y2, std::optional<TColor> fill, TColor pen,
             int penWidth);
// The same figure worked out from the ellipse rule alone, never from the fixed mask of a small size: what
// those masks are checked against.
void ellipseByRule(Surface& surface, int x1, int y1, int x2, int y2, std::optional<TColor> fill, TColor pen,
                   int penWidth);

} // namespace drawing::raster
