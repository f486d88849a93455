#include "MarkedArea.h"
#include <array>

namespace components {

namespace {

bool touches(const Rect& a, const Rect& b) {
    return a.x <= b.right() && b.x <= a.right() && a.y <= b.bottom() && b.y <= a.bottom();
}

bool worthMerging(const Rect& a, const Rect& b) {
    if (a.contains(b.x, b.y) && a.contains(b.right() - 1, b.bottom() - 1))
        return true;
    if (!touches(a, b))
        return false;
    double covered = double(a.area() + b.area() - a.intersected(b).area());
    return double(a.united(b).area()) <= MarkedArea::kMergeSlack * covered;
}

} // namespace

void MarkedArea::mark(const Rect& rect) {
    if (rect.isEmpty())
        return;
    Rect grown = rect;
    // Merging can make a rectangle that now reaches others: go on until nothing more merges.
    bool merged = true;
    while (merged) {
        merged = false;
        for (std::size_t i = 0; i < m_region.rects().size(); ++i) {
            if (worthMerging(m_region.rects()[i], grown) || worthMerging(grown, m_region.rects()[i])) {
                rebuildWithout(i, grown);
                merged = true;
                break;
            }
        }
    }
    if (m_region.rects().size() >= ClipRegion::kReserve) {
        // Too many scattered pieces: one rectangle over all of them costs less than an allocation.
        Rect all = m_region.bounds().united(grown);
        m_region.clear();
        m_region.add(all);
        return;
    }
    m_region.add(grown);
}

// Takes rectangle `index` out of the region, growing `grown` by it.
void MarkedArea::rebuildWithout(std::size_t index, Rect& grown) {
    grown.unite(m_region.rects()[index]);
    // Rebuild in place: ClipRegion keeps its reserved storage on clear().
    std::array<Rect, ClipRegion::kReserve> keep;
    std::size_t count = 0;
    for (std::size_t i = 0; i < m_region.rects().size(); ++i)
        if (i != index)
            keep[count++] = m_region.rects()[i];
    m_region.clear();
    for (std::size_t i = 0; i < count; ++i)
        m_region.add(keep[i]);
}

} // namespace components
