#include "MarkedArea.h"

namespace components {

namespace {

bool touches(const Rect& a, const Rect& b) {
    return a.x <= b.right() && b.x <= a.right() && a.y <= b.bottom() && b.y <= a.bottom();
}

bool covers(const Rect& outer, const Rect& inner) {
    return outer.contains(inner.x, inner.y) && outer.contains(inner.right() - 1, inner.bottom() - 1);
}

bool worthMerging(const Rect& a, const Rect& b) {
    // Most pairs lie apart: that test comes first, and a rectangle that covers another touches it as well.
    if (!touches(a, b))
        return false;
    if (covers(a, b) || covers(b, a))
        return true;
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
            if (worthMerging(m_region.rects()[i], grown)) {
                grown.unite(m_region.rects()[i]);
                m_region.removeAt(i);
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

} // namespace components
