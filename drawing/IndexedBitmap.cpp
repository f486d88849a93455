/*
 * Expands a palette picture into a separate true-colour bitmap, copying palette words unchanged;
 * every index must lie within the palette.
 */
#include "IndexedBitmap.h"

namespace drawing {

Bitmap IndexedBitmap::toBitmap() const {
    Bitmap bitmap(m_width, m_height);
    for (int y = 0; y < m_height; ++y) {
        const std::uint8_t* indices = indexRow(y);
        std::uint32_t* row = bitmap.scanline(y);
        for (int x = 0; x < m_width; ++x)
            row[x] = m_palette[indices[x]];
    }
    return bitmap;
}

} // namespace drawing
