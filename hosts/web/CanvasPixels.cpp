#include "CanvasPixels.h"

namespace webhost {

namespace {

// 0xFFRRGGBB read as little-endian bytes is B, G, R, A; the canvas wants R, G, B, A.
constexpr std::uint32_t SwapRedAndBlue(std::uint32_t pixel) {
    return (pixel & 0xFF00FF00u) | ((pixel >> 16) & 0xFFu) | ((pixel & 0xFFu) << 16);
}

} // namespace

components::Rect ToCanvasPixels(const components::Bitmap& frame, components::Rect area,
                                std::vector<std::uint32_t>& out) {
    area.intersect(frame.rect());
    out.clear();
    out.reserve(static_cast<std::size_t>(area.area()));
    for (int y = area.y; y < area.bottom(); ++y) {
        const std::uint32_t* row = frame.scanline(y);
        for (int x = area.x; x < area.right(); ++x)
            out.push_back(SwapRedAndBlue(row[x]));
    }
    return area;
}

} // namespace webhost
