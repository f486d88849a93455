#pragma once

#include "Bitmap.h"
#include "Color.h"
#include "Geometry.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <span>

namespace drawing {

// A picture of at most 256 colours stored as runs: each row, from the top, a sequence of runs of one colour
// from left to right, each a length and a palette index. A picture of large flat areas takes a small part
// of a true-colour bitmap's bytes. It views storage that outlives it, as a picture built into the program
// does, so nothing is copied or decoded, and only the rows that are painted are ever read.
class RunLengthBitmap {
  public:
    RunLengthBitmap() = default;
    // `palette`: opaque pixel words (0xFFRRGGBB). Row y's runs are runs [rowStarts[y], rowStarts[y + 1]) of
    // `lengths` and `colours`, and add up to `width`.
    constexpr RunLengthBitmap(int width, int height, std::span<const std::uint32_t> palette,
                              std::span<const std::uint32_t> rowStarts,
                              std::span<const std::uint16_t> lengths, std::span<const std::uint8_t> colours)
        : m_width(width), m_height(height), m_palette(palette), m_rowStarts(rowStarts), m_lengths(lengths),
          m_colours(colours) {}

    [[nodiscard]] int width() const { return m_width; }
    [[nodiscard]] int height() const { return m_height; }
    [[nodiscard]] Rect rect() const { return {0, 0, m_width, m_height}; }

    // Runs write(x0, x1, pixel) for the parts of row y's runs within columns from .. to - 1, left to right.
    template <class Write>
    void forEachRun(int y, int from, int to, Write write) const {
        int x = 0;
        for (std::uint32_t run = m_rowStarts[std::size_t(y)]; run < m_rowStarts[std::size_t(y) + 1] && x < to;
             ++run) {
            const int end = x + m_lengths[run];
            if (end > from)
                write(std::max(x, from), std::min(end, to), m_palette[m_colours[run]]);
            x = end;
        }
    }

    [[nodiscard]] TColor pixel(int x, int y) const {
        assert(rect().contains(x, y) && "RunLengthBitmap::pixel outside the picture");
        std::uint32_t found = 0;
        forEachRun(y, x, x + 1, [&](int, int, std::uint32_t pixel) { found = pixel; });
        return TColor::fromPixel(found);
    }
    // The same pixels as a true-colour bitmap.
    [[nodiscard]] Bitmap toBitmap() const;

  private:
    int m_width = 0;
    int m_height = 0;
    std::span<const std::uint32_t> m_palette;
    std::span<const std::uint32_t> m_rowStarts;
    std::span<const std::uint16_t> m_lengths;
    std::span<const std::uint8_t> m_colours;
};

} // namespace drawing
