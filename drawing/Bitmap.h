#pragma once

#include "Color.h"
#include "Geometry.h"

#include <cassert>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace drawing {

// A true-colour pixel buffer, row by row from the top, one 0xFFRRGGBB word per pixel.
class Bitmap {
  public:
    Bitmap() = default;
    Bitmap(int width, int height, TColor fill = clWhite);

    // Reads an uncompressed 24-bit BMP (bottom-up or top-down); nothing for any other form.
    static std::optional<Bitmap> fromBmp(std::span<const std::uint8_t> bytes);
    // Writes the standard uncompressed 24-bit form: no colour table, no resolution.
    [[nodiscard]] std::vector<std::uint8_t> toBmp() const;

    [[nodiscard]] int width() const { return m_width; }
    [[nodiscard]] int height() const { return m_height; }
    [[nodiscard]] Rect rect() const { return {0, 0, m_width, m_height}; }

    [[nodiscard]] TColor pixel(int x, int y) const {
        assert(rect().contains(x, y) && "Bitmap::pixel outside the bitmap");
        return TColor::fromPixel(m_pixels[index(x, y)]);
    }
    void setPixel(int x, int y, TColor color) {
        assert(rect().contains(x, y) && "Bitmap::setPixel outside the bitmap");
        m_pixels[index(x, y)] = color.pixel();
    }

    [[nodiscard]] std::uint32_t* scanline(int y) { return m_pixels.data() + index(0, y); }
    [[nodiscard]] const std::uint32_t* scanline(int y) const { return m_pixels.data() + index(0, y); }
    [[nodiscard]] std::uint32_t* data() { return m_pixels.data(); }
    [[nodiscard]] const std::uint32_t* data() const { return m_pixels.data(); }
    [[nodiscard]] int bytesPerLine() const { return m_width * 4; }

    friend bool operator==(const Bitmap&, const Bitmap&) = default;

  private:
    [[nodiscard]] std::size_t index(int x, int y) const {
        return std::size_t(y) * std::size_t(m_width) + std::size_t(x);
    }

    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint32_t> m_pixels;
};

} // namespace drawing
