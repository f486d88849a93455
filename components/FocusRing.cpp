/*
 * Draws the focus ring as four filled bands lying wholly outside the control, sharing one
 * rectangle calculation between the ring's bounds and its painting.
 */
#include "FocusRing.h"

#include "drawing/Raster.h"
#include "drawing/Surface.h"

namespace components {

namespace {

Rect grown(const Rect& rect, int by) {
    return {rect.x - by, rect.y - by, rect.width + 2 * by, rect.height + 2 * by};
}

} // namespace

Rect FocusRingBounds(const Rect& control) {
    return grown(control, kFocusRingGap + kFocusRingWidth);
}

std::uint64_t PaintFocusRing(const Rect& control, Bitmap& frame, const ClipRegion& clip) {
    const Rect outer = FocusRingBounds(control);
    const Rect inner = grown(control, kFocusRingGap);
    // The upper and lower bands include the corners and the side bands span only the inner height,
    // so no pixel is written twice. For a control at (10, 10) sized 20 x 20, outer is (7, 7) sized
    // 26 x 26 and inner (9, 9) sized 22 x 22.
    const Rect bands[] = {
        {outer.x, outer.y, outer.width, kFocusRingWidth},        // above
        {outer.x, inner.bottom(), outer.width, kFocusRingWidth}, // below
        {outer.x, inner.y, kFocusRingWidth, inner.height},       // left
        {inner.right(), inner.y, kFocusRingWidth, inner.height}, // right
    };
    Surface surface(frame, clip);
    for (const Rect& band : bands)
        raster::fillRect(surface, band, kFocusRingColor);
    return surface.pixelsWritten();
}

} // namespace components
