/*
 * Expands the stored runs into a true-colour bitmap row by row, each run becoming one fill of x1 -
 * x0 words.
 */
#include "RunLengthBitmap.h"

#include "Surface.h"

namespace drawing {

Bitmap RunLengthBitmap::toBitmap() const {
    Bitmap bitmap(m_width, m_height);
    for (int y = 0; y < m_height; ++y) {
        std::uint32_t* row = bitmap.scanline(y);
        forEachRun(y, 0, m_width, [row](int x0, int x1, std::uint32_t pixel) {
            fillWords(row + x0, std::size_t(x1 - x0), pixel);
        });
    }
    return bitmap;
}

} // namespace drawing
