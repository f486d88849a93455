#pragma once

#include "tools/common/PixelBox.h"

#include <cassert>
#include <cstdint>
#include <optional>
#include <vector>

namespace tooltext {

// Rendered ink, row by row from the top: 0 background .. 255 full ink.
class CoverageMask {
  public:
    CoverageMask() = default;
    CoverageMask(int width, int height);

    [[nodiscard]] int width() const { return m_width; }
    [[nodiscard]] int height() const { return m_height; }
    [[nodiscard]] const std::vector<std::uint8_t>& values() const { return m_values; }

    [[nodiscard]] std::uint8_t at(int x, int y) const { return m_values[index(x, y)]; }
    void set(int x, int y, std::uint8_t coverage) { m_values[index(x, y)] = coverage; }

    // The smallest box holding every pixel with some ink; nothing when the mask has no ink at all.
    [[nodiscard]] std::optional<PixelBox> inkBox() const;
    [[nodiscard]] CoverageMask cropped(const PixelBox& box) const;
    // True when every value is 0 or 255.
    [[nodiscard]] bool isMonochrome() const;

    friend bool operator==(const CoverageMask&, const CoverageMask&) = default;

  private:
    [[nodiscard]] std::size_t index(int x, int y) const {
        assert(x >= 0 && x < m_width && y >= 0 && y < m_height && "CoverageMask access outside the mask");
        return std::size_t(y) * std::size_t(m_width) + std::size_t(x);
    }

    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint8_t> m_values;
};

} // namespace tooltext
