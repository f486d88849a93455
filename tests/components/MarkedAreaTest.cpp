// The marked area against the merging rule worked out the plain way: after every mark the same rectangles in
// the same order, and the same bounds. The order and the pieces are what a paint clips to and presents.
#include "components/MarkedArea.h"

#include "tests/support/PortableRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <vector>

namespace components_test {
namespace {

using components::ClipRegion;
using components::MarkedArea;
using components::Rect;
using testing_support::PortableRandom;

// The rule as it reads: the first rectangle that touches the new one and is worth merging with it is taken
// out and merged, and the search starts again from the first, until none is; then the new one goes last.
// Past the limit, one rectangle over everything.
class ReferenceMarks {
  public:
    void mark(const Rect& rect) {
        if (rect.isEmpty())
            return;
        Rect grown = rect;
        for (std::size_t i = 0; i < m_rects.size();) {
            if (worthMerging(m_rects[i], grown)) {
                grown.unite(m_rects[i]);
                m_rects.erase(m_rects.begin() + std::ptrdiff_t(i));
                i = 0;
            } else {
                ++i;
            }
        }
        if (m_rects.size() >= ClipRegion::kReserve) {
            for (const Rect& r : m_rects)
                grown.unite(r);
            m_rects.clear();
        }
        m_rects.push_back(grown);
    }
    [[nodiscard]] const std::vector<Rect>& rects() const { return m_rects; }
    [[nodiscard]] Rect bounds() const {
        Rect all;
        for (const Rect& r : m_rects)
            all.unite(r);
        return all;
    }

  private:
    static bool worthMerging(const Rect& a, const Rect& b) {
        const bool touch = a.x <= b.right() && b.x <= a.right() && a.y <= b.bottom() && b.y <= a.bottom();
        if (!touch)
            return false;
        if (a.united(b) == a || a.united(b) == b)
            return true; // one covers the other
        const long long covered = a.area() + b.area() - a.intersected(b).area();
        return double(a.united(b).area()) <= MarkedArea::kMergeSlack * double(covered);
    }

    std::vector<Rect> m_rects;
};

::testing::AssertionResult SameAsReference(const MarkedArea& marked, const ReferenceMarks& reference) {
    const auto rects = marked.region().rects();
    if (!std::equal(rects.begin(), rects.end(), reference.rects().begin(), reference.rects().end()))
        return ::testing::AssertionFailure()
               << rects.size() << " rectangles, " << reference.rects().size() << " by the rule";
    if (marked.region().bounds() != reference.bounds())
        return ::testing::AssertionFailure()
               << "bounds " << marked.region().bounds() << ", by the rule " << reference.bounds();
    return ::testing::AssertionSuccess();
}

struct Scene {
    const char* name;
    int dots;      // dots that step by a pixel, as the electrons do
    int scattered; // rectangles of any size anywhere per round
    int rounds;
};

std::ostream& operator<<(std::ostream& out, const Scene& scene) {
    return out << scene.name;
}

class MarkedAreaReferenceTest : public ::testing::TestWithParam<Scene> {};

// Each round marks, for every dot, its old and new place, as a move marks them, plus some scattered
// rectangles; every few rounds the area is painted (cleared), as after a tick.
TEST_P(MarkedAreaReferenceTest, GivesTheRectanglesOfTheRule) {
    const Scene& scene = GetParam();
    PortableRandom random(20261219);
    std::vector<Rect> dots;
    for (int i = 0; i < scene.dots; ++i)
        dots.push_back({random.between(0, 240), random.between(0, 60), 5, 5});
    MarkedArea marked;
    ReferenceMarks reference;
    for (int round = 0; round < scene.rounds; ++round) {
        const auto mark = [&](const Rect& rect) {
            marked.mark(rect);
            reference.mark(rect);
        };
        for (Rect& dot : dots) {
            mark(dot);
            dot.x += random.between(-1, 2);
            dot.y += random.between(-1, 1);
            mark(dot);
        }
        for (int i = 0; i < scene.scattered; ++i)
            mark({random.between(-20, 500), random.between(-20, 600), random.between(0, 40),
                  random.between(0, 40)});
        ASSERT_TRUE(SameAsReference(marked, reference)) << scene.name << ", round " << round;
        if (random.oneIn(3)) {
            marked.clear();
            reference = ReferenceMarks();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, MarkedAreaReferenceTest,
                         ::testing::Values(Scene{"DotsOfATick", 29, 0, 200}, Scene{"DenseDots", 120, 0, 60},
                                           Scene{"DotsAndScatter", 29, 6, 200},
                                           Scene{"PastTheLimit", 0, 90, 40}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace components_test
