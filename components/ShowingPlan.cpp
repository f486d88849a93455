#include "ShowingPlan.h"

namespace components {

namespace {

// The pixels a rectangle covering both shows beyond the pixels of the two.
long long extraPixels(const Rect& a, const Rect& b) {
    const long long covered = a.area() + b.area() - a.intersected(b).area();
    return a.united(b).area() - covered;
}

} // namespace

std::span<const Rect> ShowingPlan::Merge(std::span<const Rect> areas) {
    m_rects.clear();
    for (const Rect& area : areas)
        if (!area.isEmpty())
            m_rects.push_back(area);
    while (mergePass()) {
    }
    return m_rects;
}

bool ShowingPlan::mergePass() {
    // A rectangle that grew is held against the rest at once; the ones before it get their turn in the next
    // pass, so the plan ends where no pair is worth a merge, without starting over after each one.
    bool merged = false;
    for (std::size_t i = 0; i < m_rects.size(); ++i) {
        for (std::size_t j = i + 1; j < m_rects.size();) {
            if (extraPixels(m_rects[i], m_rects[j]) > m_slack) {
                ++j;
                continue;
            }
            m_rects[i].unite(m_rects[j]);
            m_rects[j] = m_rects.back();
            m_rects.pop_back();
            merged = true;
        }
    }
    return merged;
}

} // namespace components
