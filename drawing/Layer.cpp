#include "Layer.h"

#include <algorithm>

namespace drawing {

namespace {

// Drawing writes opaque words (0xFFRRGGBB) only, so a clear word cannot be a drawn pixel.
constexpr std::uint32_t kNotDrawn = 0;

} // namespace

void Layer::begin(int width, int height) {
    m_width = std::max(0, width);
    m_height = std::max(0, height);
    m_whole.clear();
    m_whole.add({0, 0, m_width, m_height});
    m_recorded.clear();
    m_runs.clear();
    m_rowStarts.assign(std::size_t(m_height) + 1, 0);
}

Surface Layer::surface() {
    return Surface(static_cast<SpanRecorder&>(*this), m_whole);
}

void Layer::record(int y, int x0, int x1, std::uint32_t pixel) {
    m_recorded.push_back({y, x0, x1, pixel});
}

void Layer::finish() {
    // Row by row, each row's spans in the order they were drawn, so that a later one covers an earlier one.
    std::stable_sort(m_recorded.begin(), m_recorded.end(),
                     [](const Span& a, const Span& b) { return a.y < b.y; });
    std::vector<std::uint32_t> row(std::size_t(m_width), kNotDrawn);
    auto span = m_recorded.begin();
    for (int y = 0; y < m_height; ++y) {
        const auto rowSpansEnd =
            std::find_if(span, m_recorded.end(), [y](const Span& s) { return s.y != y; });
        int left = m_width;
        int right = 0;
        for (auto s = span; s != rowSpansEnd; ++s) {
            std::fill(row.begin() + s->x0, row.begin() + s->x1, s->pixel);
            left = std::min(left, s->x0);
            right = std::max(right, s->x1);
        }
        // The row's runs of one drawn colour, and the row cleared for the next.
        for (int x = left; x < right;) {
            const std::uint32_t pixel = row[std::size_t(x)];
            int end = x + 1;
            while (end < right && row[std::size_t(end)] == pixel)
                ++end;
            if (pixel != kNotDrawn)
                m_runs.push_back({x, end, pixel});
            std::fill(row.begin() + x, row.begin() + end, kNotDrawn);
            x = end;
        }
        m_rowStarts[std::size_t(y) + 1] = std::uint32_t(m_runs.size());
        span = rowSpansEnd;
    }
    // The spans are done with: a kept drawing holds its runs only.
    std::vector<Span>().swap(m_recorded);
}

void Layer::drawOn(Surface& surface, TPoint origin) const {
    const Rect area{origin.X, origin.Y, m_width, m_height};
    surface.forEachClippedRow(area, [&](std::uint32_t* row, int y, int from, int to) {
        int written = 0;
        for (const Run* run = rowBegin(y - origin.Y); run != rowEnd(y - origin.Y); ++run) {
            const int x0 = std::max(from, origin.X + run->x0);
            const int x1 = std::min(to, origin.X + run->x1);
            if (x0 < x1) {
                fillWords(row + x0, std::size_t(x1 - x0), run->pixel);
                written += x1 - x0;
            }
        }
        return written;
    });
}

bool Layer::isDrawn(int x, int y) const {
    if (y < 0 || y >= m_height)
        return false;
    return std::any_of(rowBegin(y), rowEnd(y), [x](const Run& run) { return x >= run.x0 && x < run.x1; });
}

} // namespace drawing
