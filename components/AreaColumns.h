#pragma once

#include "DrawingTypes.h"
#include "drawing/ClipRegion.h"
#include "drawing/Geometry.h"

#include <array>
#include <bit>
#include <cstdint>
#include <span>

namespace components {

// The rectangles of a paint's area sorted into strips of the panel's columns, so that a control is compared
// only with the rectangles that reach its columns: a tick's dots each meet one or two of some 26 small
// rectangles, and comparing every control with every rectangle was most of the panel's paint. Holds at most
// ClipRegion::kReserve rectangles (the panel paints a larger area as one rectangle).
class AreaColumns {
  public:
    // Rectangles by their index in the area, one bit each.
    using Set = std::array<std::uint64_t, ClipRegion::kReserve / 64>;

    void assign(std::span<const Rect> rects);
    // Every rectangle that may meet `bounds`: all that do, and some that only share its strips.
    [[nodiscard]] Set mayMeet(const Rect& bounds) const;

    // Runs visit(index) for each index in `set`, ascending: the order of the area's rectangles.
    template <class Visit>
    static void forEach(const Set& set, Visit visit) {
        for (std::size_t word = 0; word < set.size(); ++word)
            for (std::uint64_t bits = set[word]; bits != 0; bits &= bits - 1)
                visit(word * 64 + std::size_t(std::countr_zero(bits)));
    }

  private:
    // Strips 32 columns wide; whatever lies right of the last strip's left edge belongs to the last strip,
    // and whatever lies left of 0 to the first.
    static constexpr int kStripWidth = 32;
    static constexpr int kStrips = 32;
    [[nodiscard]] static int stripOf(int x);

    std::array<Set, kStrips> m_strips{};
};

} // namespace components
