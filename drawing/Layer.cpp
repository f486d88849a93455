#include "Layer.h"

#include <algorithm>

namespace drawing {

void Layer::begin(int width, int height) {
    m_width = std::max(0, width);
    m_height = std::max(0, height);
    m_whole.clear();
    m_whole.add({0, 0, m_width, m_height});
    m_runs.clear();
    m_firstRuns.assign(std::size_t(m_height), kNone);
    m_freeRuns = kNone;
}

Surface Layer::surface() {
    return Surface(static_cast<SpanRecorder&>(*this), m_whole);
}

std::uint32_t Layer::newRun(Run run) {
    if (m_freeRuns == kNone) {
        m_runs.push_back(run);
        return std::uint32_t(m_runs.size() - 1);
    }
    const std::uint32_t index = m_freeRuns;
    m_freeRuns = m_runs[index].next;
    m_runs[index] = run;
    return index;
}

void Layer::freeRun(std::uint32_t index) {
    m_runs[index].next = m_freeRuns;
    m_freeRuns = index;
}

// The span covers whatever the row held in its columns: runs it covers wholly go, runs it covers in part
// are cut, and a run it lies inside is split in two around it. Runs of one colour that touch become one.
// Runs are named by index only, since making one may move them all.
void Layer::record(int y, int x0, int x1, std::uint32_t pixel) {
    std::uint32_t before = kNone; // the run left of the span, or kNone for the row's start
    const auto after = [&]() -> std::uint32_t& {
        return before == kNone ? m_firstRuns[std::size_t(y)] : m_runs[before].next;
    };
    while (after() != kNone && m_runs[after()].x1 <= x0)
        before = after();
    if (after() != kNone && m_runs[after()].x0 < x0) {
        const std::uint32_t cut = after();
        if (m_runs[cut].x1 > x1) {
            // The span lies inside this run: its right part becomes a run of its own after the span.
            const std::uint32_t right = newRun({x1, m_runs[cut].x1, m_runs[cut].pixel, m_runs[cut].next});
            m_runs[cut].next = right;
        }
        m_runs[cut].x1 = x0;
        before = cut;
    }
    while (after() != kNone && m_runs[after()].x1 <= x1) {
        const std::uint32_t covered = after();
        after() = m_runs[covered].next;
        freeRun(covered);
    }
    if (after() != kNone && m_runs[after()].x0 < x1)
        m_runs[after()].x0 = x1;

    const std::uint32_t next = after();
    const bool joinsBefore = before != kNone && m_runs[before].x1 == x0 && m_runs[before].pixel == pixel;
    const bool joinsNext = next != kNone && m_runs[next].x0 == x1 && m_runs[next].pixel == pixel;
    if (joinsBefore && joinsNext) {
        m_runs[before].x1 = m_runs[next].x1;
        m_runs[before].next = m_runs[next].next;
        freeRun(next);
    } else if (joinsBefore) {
        m_runs[before].x1 = x1;
    } else if (joinsNext) {
        m_runs[next].x0 = x0;
    } else {
        const std::uint32_t made = newRun({x0, x1, pixel, next});
        after() = made;
    }
}

void Layer::drawOn(Surface& surface, TPoint origin) const {
    const Rect area{origin.X, origin.Y, m_width, m_height};
    surface.forEachClippedRow(area, [&](std::uint32_t* row, int y, int from, int to) {
        int written = 0;
        for (std::uint32_t i = m_firstRuns[std::size_t(y - origin.Y)]; i != kNone; i = m_runs[i].next) {
            const Run& run = m_runs[i];
            const int x0 = std::max(from, origin.X + run.x0);
            const int x1 = std::min(to, origin.X + run.x1);
            if (x0 < x1) {
                fillWords(row + x0, std::size_t(x1 - x0), run.pixel);
                written += x1 - x0;
            }
        }
        return written;
    });
}

bool Layer::isDrawn(int x, int y) const {
    if (y < 0 || y >= m_height)
        return false;
    for (std::uint32_t i = m_firstRuns[std::size_t(y)]; i != kNone; i = m_runs[i].next)
        if (x >= m_runs[i].x0 && x < m_runs[i].x1)
            return true;
    return false;
}

} // namespace drawing
