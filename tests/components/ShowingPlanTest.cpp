// A paint's areas merged for showing: every pixel shown, few rectangles, little shown beyond the areas.
#include "components/ShowingPlan.h"

#include <gtest/gtest.h>

#include <vector>

namespace components_test {
namespace {

using components::Rect;
using components::ShowingPlan;

bool covers(std::span<const Rect> shown, const Rect& area) {
    for (int y = area.y; y < area.bottom(); ++y)
        for (int x = area.x; x < area.right(); ++x) {
            bool hit = false;
            for (const Rect& r : shown)
                hit = hit || r.contains(x, y);
            if (!hit)
                return false;
        }
    return true;
}

TEST(ShowingPlan, NeighbouringDotsGoAsOneRectangleAndFarApartOnesStayApart) {
    ShowingPlan plan;
    // Two electrons a pixel on, side by side, and one on the other side of the panel.
    const std::vector<Rect> areas{{100, 80, 6, 5}, {112, 84, 6, 5}, {400, 500, 6, 5}};
    const std::span<const Rect> shown = plan.Merge(areas);
    ASSERT_EQ(shown.size(), 2u);
    for (const Rect& area : areas)
        EXPECT_TRUE(covers(shown, area)) << area;
    EXPECT_EQ(shown[0], (Rect{100, 80, 18, 9}));
    EXPECT_EQ(shown[1], (Rect{400, 500, 6, 5}));
}

// The pixels a rectangle over both shows beyond what the two cover.
long long extraOfPair(const Rect& a, const Rect& b) {
    return a.united(b).area() - (a.area() + b.area() - a.intersected(b).area());
}

class ShowingPlanSlack : public ::testing::TestWithParam<long long> {};

// A tick of the fastest pace, for a host of each cost: every pixel shown, each merge adds at most the slack,
// and no two rectangles left that a merge within the slack would join.
TEST_P(ShowingPlanSlack, ATickOfTheFastestPaceShowsEveryPixelWithinTheSlackAndNoPairLeftWorthAMerge) {
    const long long slack = GetParam();
    // The electrons' areas of a tick: 29 dots of 6 x 5 over the channel, a few pixels apart.
    std::vector<Rect> areas;
    long long painted = 0;
    for (int k = 0; k < 29; ++k) {
        areas.push_back({190 + (k * 37) % 220, 72 + (k * 13) % 55, 6, 5});
        painted += 30;
    }
    ShowingPlan plan;
    plan.SetSlack(slack);
    const std::span<const Rect> shown = plan.Merge(areas);
    long long shownPixels = 0;
    for (const Rect& r : shown)
        shownPixels += r.area();
    for (const Rect& area : areas)
        EXPECT_TRUE(covers(shown, area)) << area;
    const long long merges = static_cast<long long>(areas.size() - shown.size());
    EXPECT_LE(shownPixels, painted + slack * merges);
    for (std::size_t i = 0; i < shown.size(); ++i)
        for (std::size_t j = i + 1; j < shown.size(); ++j)
            EXPECT_GT(extraOfPair(shown[i], shown[j]), slack) << shown[i] << " and " << shown[j];
}

INSTANTIATE_TEST_SUITE_P(HostCosts, ShowingPlanSlack, ::testing::Values(0, 512, ShowingPlan::kSlackPixels));

TEST(ShowingPlan, ALargerSlackShowsATickInFewerRectangles) {
    std::vector<Rect> areas;
    for (int k = 0; k < 29; ++k)
        areas.push_back({190 + (k * 37) % 220, 72 + (k * 13) % 55, 6, 5});
    std::size_t before = areas.size() + 1;
    for (const long long slack : {0LL, 512LL, ShowingPlan::kSlackPixels}) {
        ShowingPlan plan;
        plan.SetSlack(slack);
        const std::size_t count = plan.Merge(areas).size();
        EXPECT_LT(count, before) << "slack " << slack;
        before = count;
    }
}

TEST(ShowingPlan, EmptyAreasShowNothing) {
    ShowingPlan plan;
    const std::vector<Rect> areas{{5, 5, 0, 4}, {}};
    EXPECT_TRUE(plan.Merge(areas).empty());
}

} // namespace
} // namespace components_test
