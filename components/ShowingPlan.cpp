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
    while (mergeOnePair()) {
    }
    return m_rects;
}

bool ShowingPlan::mergeOnePair() {
    for (std::size_t i = 0; i < m_rects.size(); ++i) {
        for (std::size_t j = i + 1; j < m_rects.size(); ++j) {
            if (extraPixels(m_rects[i], m_rects[j]) > kSlackPixels)
                continue;
            m_rects[i].unite(m_rects[j]);
            m_rects[j] = m_rects.back();
            m_rects.pop_back();
            return true;
        }
    }
    return false;
}

} // namespace components
