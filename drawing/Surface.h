#pragma once

#include "Bitmap.h"
#include "ClipRegion.h"
#include "Color.h"

#include <algorithm>
#include <cstdint>

namespace drawing {

// Where the primitives write: a bitmap seen through a clip region, in device (bitmap) coordinates.
// Every write is clipped here, so primitives may hand over spans that run outside the clip.
class Surface {
  public:
    Surface(Bitmap& target, const ClipRegion& clip) : m_target(target), m_clip(clip) {}

    // Sets columns x0 .. x1 - 1 of row y, as far as they lie in the clip.
    void fillSpan(int y, int x0, int x1, TColor color) {
        if (y < m_clip.bounds().y || y >= m_clip.bounds().bottom() || x1 <= x0)
            return;
        std::uint32_t* row = m_target.scanline(y);
        const std::uint32_t pixel = color.pixel();
        for (const Rect& rect : m_clip.rects()) {
            if (y < rect.y || y >= rect.bottom())
                continue;
            int from = std::max(x0, rect.x);
            int to = std::min(x1, rect.right());
            for (int x = from; x < to; ++x)
                row[x] = pixel;
            if (to > from)
                m_pixelsWritten += std::uint64_t(to - from);
        }
    }
    void setPixel(int x, int y, TColor color) { fillSpan(y, x, x + 1, color); }

    // Copies `count` pixels from `source` to row y from column x on, as far as they lie in the clip.
    void copySpan(int y, int x, const std::uint32_t* source, int count) {
        if (y < m_clip.bounds().y || y >= m_clip.bounds().bottom() || count <= 0)
            return;
        std::uint32_t* row = m_target.scanline(y);
        for (const Rect& rect : m_clip.rects()) {
            if (y < rect.y || y >= rect.bottom())
                continue;
            int from = std::max(x, rect.x);
            int to = std::min(x + count, rect.right());
            if (to <= from)
                continue;
            std::copy(source + (from - x), source + (to - x), row + from);
            m_pixelsWritten += std::uint64_t(to - from);
        }
    }

    [[nodiscard]] const Rect& clipBounds() const { return m_clip.bounds(); }
    [[nodiscard]] const ClipRegion& clip() const { return m_clip; }
    [[nodiscard]] Bitmap& target() { return m_target; }
    // How many pixel writes this surface has made; overlapping clip rectangles count twice.
    [[nodiscard]] std::uint64_t pixelsWritten() const { return m_pixelsWritten; }

  private:
    Bitmap& m_target;
    const ClipRegion& m_clip;
    std::uint64_t m_pixelsWritten = 0;
};

} // namespace drawing
