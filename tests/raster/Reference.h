#pragma once

#include "Sheet.h"

#include <optional>
#include <vector>

// Brute-force rasterisers: each rule stated pixel by pixel, as directly as it can be said, with none of the
// span arithmetic of the real ones. Slow, and meant for small figures.
namespace raster_test {

// What a figure sets: its outline in the pen's colour, and the rest of it in the brush's.
struct Figure {
    PixelSet pen;
    PixelSet fill;

    // The colour the figure leaves at a pixel that started as paper.
    [[nodiscard]] TColor colorAt(Pixel pixel) const;
};

// Every pixel nearest to the exact line at each step along its major axis, a halfway point going to the
// larger coordinate; the end point left out for a 1-pixel pen; a wider pen adding -(w - 1) / 2 .. w / 2
// across.
PixelSet referenceLine(TPoint from, TPoint to, int penWidth);

// Pixel centres inside by the even-odd rule (a centre on an edge inside when the interior lies right of it or
// below it), then every edge as a reference line. The fill is worked out only inside `window`.
Figure referencePolygon(const std::vector<TPoint>& points, bool filled, int penWidth, Rect window);

// Pixel centres inside the ellipse touching the box's outer edges, plus the box's middle row(s) and
// column(s); the outline is the pixels within penWidth 4-neighbour steps of the outside. Only the pixels
// inside `window` are worked out.
Figure referenceEllipse(int x1, int y1, int x2, int y2, bool filled, int penWidth, Rect window);

} // namespace raster_test
