#include "Raster.h"

// FIXME: only fillRect is real yet; lines, polygons and ellipses are being written.
namespace components::raster {

void fillRect(Surface& surface, const Rect& rect, TColor color) {
    Rect r = rect.intersected(surface.clipBounds());
    for (int y = r.y; y < r.bottom(); ++y)
        surface.fillSpan(y, r.x, r.right(), color);
}

void line(Surface&, TPoint, TPoint, int, TColor) {}
void polygon(Surface&, std::span<const TPoint>, std::optional<TColor>, TColor, int) {}
void ellipse(Surface&, int, int, int, int, std::optional<TColor>, TColor, int) {}

} // namespace components::raster
