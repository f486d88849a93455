#pragma once

#include "Color.h"
#include "Surface.h"

#include <algorithm>
#include <cstdint>

namespace drawing::raster {

// A half-open range of whole pixels, begin .. end - 1, in 64 bits: figures may reach far beyond the int
// columns and rows of a surface before they are clipped.
struct Range64 {
    std::int64_t begin = 0;
    std::int64_t end = 0;

    [[nodiscard]] constexpr bool isEmpty() const { return end <= begin; }
    constexpr void intersect(const Range64& other) {
        begin = std::max(begin, other.begin);
        end = std::min(end, other.end);
    }
    [[nodiscard]] constexpr Range64 intersected(const Range64& other) const {
        Range64 copy = *this;
        copy.intersect(other);
        return copy;
    }
    // The range with `amount` pixels taken off each end.
    [[nodiscard]] constexpr Range64 shrunk(std::int64_t amount) const {
        return {begin + amount, end - amount};
    }
};

[[nodiscard]] inline Range64 clipRows(const Surface& surface) {
    return {surface.clipBounds().y, surface.clipBounds().bottom()};
}
[[nodiscard]] inline Range64 clipColumns(const Surface& surface) {
    return {surface.clipBounds().x, surface.clipBounds().right()};
}

// Sets columns begin .. end - 1 of row y: first cut to the clip bounds, so the span fits the surface's int
// columns, then written through the surface, which clips to its region.
inline void fillSpan64(Surface& surface, int y, std::int64_t begin, std::int64_t end, TColor color) {
    const Range64 span = Range64{begin, end}.intersected(clipColumns(surface));
    if (!span.isEmpty())
        surface.fillSpan(y, int(span.begin), int(span.end), color);
}

} // namespace drawing::raster
