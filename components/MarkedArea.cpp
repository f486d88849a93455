#include "MarkedArea.h"

namespace components {

namespace {

// Whether `r` touches `rect` (overlaps it or shares an edge): the four tests combined, one branch.
bool touches(const Rect& r, const Rect& rect) {
    return (r.x <= rect.right()) & (rect.x <= r.right()) & (r.y <= rect.bottom()) & (rect.y <= r.bottom());
}

// The first of `rects` from `from` on that touches `rect`, or their count. The scan runs for every mark over
// every marked rectangle.
std::size_t firstTouching(std::span<const Rect> rects, std::size_t from, const Rect& rect) {
    for (; from < rects.size(); ++from)
        if (touches(rects[from], rect))
            break;
    return from;
}

bool covers(const Rect& outer, const Rect& inner) {
    return outer.contains(inner.x, inner.y) && outer.contains(inner.right() - 1, inner.bottom() - 1);
}

// For two rectangles that touch.
bool worthMerging(const Rect& a, const Rect& b) {
    if (covers(a, b) || covers(b, a))
        return true;
    double covered = double(a.area() + b.area() - a.intersected(b).area());
    return double(a.united(b).area()) <= MarkedArea::kMergeSlack * covered;
}

} // namespace

bool MarkedArea::mergesAsOne(const Rect& a, const Rect& b) {
    return !a.isEmpty() && !b.isEmpty() && touches(a, b) && worthMerging(a, b);
}

void MarkedArea::mark(const Rect& rect) {
    if (rect.isEmpty())
        return;
    Rect grown = rect;
    // Merging can make a rectangle that now reaches others: the search starts again from the first.
    for (std::size_t i = firstTouching(m_region.rects(), 0, grown); i < m_region.rects().size();) {
        if (worthMerging(m_region.rects()[i], grown)) {
            grown.unite(m_region.rects()[i]);
            m_region.takeOutCovered(i);
            i = firstTouching(m_region.rects(), 0, grown);
        } else {
            i = firstTouching(m_region.rects(), i + 1, grown);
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
