#pragma once

#include <ostream>

namespace tooltext {

// A box of whole pixels given by its first and last column and row, both inclusive, the way the pictures'
// descriptions give glyph boxes ("columns 161–170, rows 86–97").
struct PixelBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    [[nodiscard]] constexpr int width() const { return right - left + 1; }
    [[nodiscard]] constexpr int height() const { return bottom - top + 1; }
    [[nodiscard]] constexpr bool contains(int x, int y) const {
        return x >= left && x <= right && y >= top && y <= bottom;
    }

    friend constexpr bool operator==(const PixelBox&, const PixelBox&) = default;
};

inline std::ostream& operator<<(std::ostream& out, const PixelBox& box) {
    return out << "columns " << box.left << "-" << box.right << " / rows " << box.top << "-" << box.bottom;
}

} // namespace tooltext
