/*
 * Sorts rectangles into vertical strips as bit masks and answers a query by OR-ing the masks of
 * the strips it spans; rows are not compared, so a hit is only a candidate.
 */
#include "AreaColumns.h"

#include <algorithm>
#include <cassert>

namespace components {

int AreaColumns::stripOf(int x) {
    // Clamping keeps outlying columns findable: x = -40 gives -1, hence strip 0; x = 1100 gives
    // 34, hence strip 31.
    return std::clamp(x / kStripWidth, 0, kStrips - 1);
}

void AreaColumns::assign(std::span<const Rect> rects) {
    assert(rects.size() <= ClipRegion::kReserve && "AreaColumns::assign: more rectangles than it holds");
    m_strips = {};
    for (std::size_t i = 0; i < rects.size(); ++i) {
        // An empty rectangle sets no bit but still uses up its index, so later bits match their
        // positions in `rects`.
        if (rects[i].isEmpty())
            continue;
        const std::uint64_t bit = std::uint64_t(1) << (i % 64);
        // right() - 1 is the last column covered: x = 30, width 4 reaches strips 0 and 1.
        for (int strip = stripOf(rects[i].x); strip <= stripOf(rects[i].right() - 1); ++strip)
            m_strips[std::size_t(strip)][i / 64] |= bit;
    }
}

AreaColumns::Set AreaColumns::mayMeet(const Rect& bounds) const {
    Set set{};
    if (bounds.isEmpty())
        return set;
    for (int strip = stripOf(bounds.x); strip <= stripOf(bounds.right() - 1); ++strip)
        for (std::size_t word = 0; word < set.size(); ++word)
            set[word] |= m_strips[std::size_t(strip)][word];
    return set;
}

} // namespace components
