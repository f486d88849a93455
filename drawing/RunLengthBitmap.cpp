#include "RunLengthBitmap.h"

namespace drawing {

Bitmap RunLengthBitmap::toBitmap() const {
    Bitmap bitmap(m_width, m_height);
    for (int y = 0; y < m_height; ++y) {
        std::uint32_t* row = bitmap.scanline(y);
        forEachRun(y, 0, m_width,
                   [row](int x0, int x1, std::uint32_t pixel) { std::fill(row + x0, row + x1, pixel); });
    }
    return bitmap;
}

} // namespace drawing
