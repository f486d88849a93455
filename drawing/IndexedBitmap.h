#pragma once

#include "Bitmap.h"
#include "Color.h"
#include "Geometry.h"

#include <cassert>
#include <cstdint>
#include <span>

namespace drawing {

// A picture of at most 256 colours, one palette index a pixel, rows from the top: a quarter of a true-colour
// bitmap's bytes. It views storage that outlives it, as a picture built into the program does, so nothing
// is copied or decoded, and only the rows that are painted are ever read.
class IndexedBitmap {
  public:
    IndexedBitmap() = default;
    // `palette` holds opaque pixel words (0xFFRRGGBB); `indices` width * height of them.
    constexpr IndexedBitmap(int width, int height, std::span<const std::uint32_t> palette,
                            std::span<const std::uint8_t> indices)
        : m_width(width), m_height(height), m_palette(palette), m_indices(indices) {}

    [[nodiscard]] int width() const { return m_width; }
    [[nodiscard]] int height() const { return m_height; }
    [[nodiscard]] Rect rect() const { return {0, 0, m_width, m_height}; }
    [[nodiscard]] std::span<const std::uint32_t> palette() const { return m_palette; }
    [[nodiscard]] const std::uint8_t* indexRow(int y) const {
        return m_indices.data() + std::size_t(y) * std::size_t(m_width);
    }
    [[nodiscard]] TColor pixel(int x, int y) const {
        assert(rect().contains(x, y) && "IndexedBitmap::pixel outside the picture");
        return TColor::fromPixel(m_palette[indexRow(y)[x]]);
    }
    // The same pixels as a true-colour bitmap.
    [[nodiscard]] Bitmap toBitmap() const;

  private:
    int m_width = 0;
    int m_height = 0;
    std::span<const std::uint32_t> m_palette;
    std::span<const std::uint8_t> m_indices;
};

} // namespace drawing
