#pragma once

#include "DrawingTypes.h"
#include "drawing/ClipRegion.h"

#include <array>
#include <bit>
#include <cstdint>
#include <span>

namespace components {

// Which of a paint's rectangles reach the columns of another rectangle: the columns in bands of eight, each
// with the set of rectangles that reach into it. A paint asks it for every control, which then looks at the
// few rectangles near it instead of all of them. The answer may hold some that do not touch; never does it
// leave out one that does.
class ColumnBands {
  public:
    // One bit a rectangle, in the order given.
    using Set = std::array<std::uint64_t, ClipRegion::kReserve / 64>;

    // For up to ClipRegion::kReserve rectangles.
    void assign(std::span<const Rect> rects);
    // The rectangles whose columns meet those of `rect`.
    [[nodiscard]] Set meeting(const Rect& rect) const;

    // Runs visit(index) for each rectangle of `set`, in their order.
    template <class Visit>
    static void forEach(Set set, Visit visit) {
        for (std::size_t word = 0; word < set.size(); ++word)
            for (std::uint64_t bits = set[word]; bits != 0; bits &= bits - 1)
                visit(word * 64 + std::size_t(std::countr_zero(bits)));
    }

  private:
    static constexpr int kBands = 64;
    static constexpr int kBandShift = 3; // eight columns a band: 512 columns, the panel's width and more
    std::array<Set, kBands> m_bands{};
};

} // namespace components
