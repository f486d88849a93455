#include "Raster.h"

// Rectangles. Lines, polygons and ellipses have a file each: RasterLine.cpp, RasterPolygon.cpp and
// RasterEllipse.cpp; the rules they share are in RasterRules.h.
namespace drawing::raster {

void fillRect(Surface& surface, const Rect& rect, TColor color) {
    Rect r = rect.intersected(surface.clipBounds());
    for (int y = r.y; y < r.bottom(); ++y)
        surface.fillSpan(y, r.x, r.right(), color);
}

} // namespace drawing::raster
