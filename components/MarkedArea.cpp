#include "MarkedArea.h"

namespace components {

namespace {

// The first rectangle from `from` on that overlaps `grown` or shares an edge with it, or the count. Most lie
// apart, so this loop is where marking spends its time: kept apart from the rarer tests that follow, it holds
// everything in registers, and it compares without branches (& rather than &&), since which of the four
// comparisons fails first is too random for a branch to be predicted.
std::size_t firstTouching(std::span<const Rect> rects, std::size_t from, const Rect& grown) {
    const int left = grown.x, top = grown.y, right = grown.right(), bottom = grown.bottom();
    for (std::size_t i = from; i < rects.size(); ++i) {
        const Rect& r = rects[i];
        if ((r.x <= right) & (left <= r.right()) & (r.y <= bottom) & (top <= r.bottom()))
            return i;
    }
    return rects.size();
}

bool covers(const Rect& outer, const Rect& inner) {
    return outer.contains(inner.x, inner.y) && outer.contains(inner.right() - 1, inner.bottom() - 1);
}

// For two rectangles that touch: a rectangle that covers another touches it as well.
bool worthMerging(const Rect& a, const Rect& b) {
    if (covers(a, b) || covers(b, a))
        return true;
    double covered = double(a.area() + b.area() - a.intersected(b).area());
    return double(a.united(b).area()) <= MarkedArea::kMergeSlack * covered;
}

// The first rectangle worth merging with `grown`, or the count of rectangles.
std::size_t firstWorthMerging(std::span<const Rect> rects, const Rect& grown) {
    for (std::size_t i = firstTouching(rects, 0, grown); i < rects.size();
         i = firstTouching(rects, i + 1, grown))
        if (worthMerging(rects[i], grown))
            return i;
    return rects.size();
}

} // namespace

void MarkedArea::mark(const Rect& rect) {
    if (rect.isEmpty())
        return;
    Rect grown = rect;
    // Merging can make a rectangle that now reaches others, earlier ones too: search again from the first
    // until nothing more merges.
    for (std::size_t i = firstWorthMerging(m_region.rects(), grown); i < m_region.rects().size();
         i = firstWorthMerging(m_region.rects(), grown))
        m_region.mergeOut(i, grown);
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
