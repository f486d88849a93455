#pragma once

#include "Geometry.h"

#include <algorithm>
#include <cstdint>

// The rasteriser's rules that are choices rather than consequences, in one place.
namespace drawing::raster::rules {

// Lines and polygons take points within +-kCoordinateLimit: far beyond any window, and it keeps every product
// of their edge arithmetic inside 64 bits. Ellipses take any rectangle of int corners.
inline constexpr std::int64_t kCoordinateLimit = std::int64_t(1) << 28;

// A line passing exactly halfway between two pixels takes the one with the larger coordinate (below, or to
// the right), whichever way it is drawn, so a line and its reverse run through the same pixels.
inline constexpr bool kHalfwayTakesLarger = true;

// A pen wider than 1 pixel draws its line from start to end inclusive, so the needle is solid up to its tip;
// a 1-pixel line leaves its end point out, so lines joined end to start set each joint once.
inline constexpr bool kWideLineIncludesEnd = true;

// A pen narrower than 1 pixel draws 1 pixel wide, as a cosmetic pen does.
inline constexpr int kThinnestPen = 1;

[[nodiscard]] constexpr int effectivePenWidth(int penWidth) {
    return std::max(kThinnestPen, penWidth);
}

// Across a line, a pen w pixels wide covers the offsets -before .. +after from the 1-pixel line, counted
// along the minor axis (rows for a flat line, columns for a steep one), with before = (w - 1) / 2 and after =
// w / 2: centred for odd widths; an even pen's extra pixel lies on the larger side, below a flat line and
// right of a steep one, the same side whichever way the line runs.
struct PenSpread {
    int before = 0;
    int after = 0;
};
[[nodiscard]] constexpr PenSpread penSpread(int penWidth) {
    const int width = effectivePenWidth(penWidth);
    return {(width - 1) / 2, width / 2};
}

[[nodiscard]] constexpr bool withinCoordinateLimit(TPoint point) {
    return std::int64_t(point.X) >= -kCoordinateLimit && std::int64_t(point.X) <= kCoordinateLimit &&
           std::int64_t(point.Y) >= -kCoordinateLimit && std::int64_t(point.Y) <= kCoordinateLimit;
}

} // namespace drawing::raster::rules
