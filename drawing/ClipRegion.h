#pragma once

#include "Geometry.h"

#include <span>
#include <vector>

namespace drawing {

// A set of rectangles in device space, the area a paint may write. Rectangles may overlap; a pixel is
// inside when any rectangle covers it. Storage is reserved once, so adding rectangles during a paint
// allocates nothing as long as the reserve is not exceeded.
class ClipRegion {
  public:
    static constexpr std::size_t kReserve = 128;

    ClipRegion() { m_rects.reserve(kReserve); }
    explicit ClipRegion(const Rect& rect) : ClipRegion() { add(rect); }

    void clear() {
        m_rects.clear();
        m_bounds = {};
    }
    void add(const Rect& rect) {
        if (rect.isEmpty())
            return;
        m_rects.push_back(rect);
        m_bounds.unite(rect);
    }
    // Takes out rectangle `index` for one that covers it, which the caller adds next: the bounds stay as
    // they are, since they will hold it again. Allocates nothing.
    void takeOutCovered(std::size_t index) { m_rects.erase(m_rects.begin() + std::ptrdiff_t(index)); }
    // This region cut down to the parts of `source` that lie inside `limit`.
    void assignIntersection(const ClipRegion& source, const Rect& limit) {
        clear();
        for (const Rect& rect : source.rects())
            add(rect.intersected(limit));
    }

    [[nodiscard]] bool isEmpty() const { return m_rects.empty(); }
    [[nodiscard]] const Rect& bounds() const { return m_bounds; }
    [[nodiscard]] std::span<const Rect> rects() const { return m_rects; }
    [[nodiscard]] bool contains(int x, int y) const {
        for (const Rect& rect : m_rects)
            if (rect.contains(x, y))
                return true;
        return false;
    }

  private:
    std::vector<Rect> m_rects;
    Rect m_bounds;
};

} // namespace drawing
