#include "Layer.h"

#include <algorithm>

namespace drawing {

void Layer::clear(int width, int height) {
    if (m_pixels.width() != width || m_pixels.height() != height)
        m_pixels = Bitmap(width, height);
    std::fill_n(m_pixels.data(), std::size_t(width) * std::size_t(height), kNotDrawn);
    m_whole.clear();
    m_whole.add(m_pixels.rect());
}

Surface Layer::surface() {
    return Surface(m_pixels, m_whole);
}

void Layer::drawOn(Surface& surface, TPoint origin) const {
    const Rect area{origin.X, origin.Y, width(), height()};
    surface.forEachClippedRow(area, [&](std::uint32_t* row, int y, int from, int to) {
        const std::uint32_t* drawn = m_pixels.scanline(y - origin.Y);
        int written = 0;
        for (int x = from; x < to; ++x) {
            const std::uint32_t pixel = drawn[x - origin.X];
            if (pixel != kNotDrawn) {
                row[x] = pixel;
                ++written;
            }
        }
        return written;
    });
}

} // namespace drawing
