#include "Sheet.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

namespace raster_test {
namespace {

constexpr Rect kArea{0, 0, 14, 14};

// Four rectangles, two of them overlapping, one running off the area.
const std::vector<Rect> kRegion{{1, 1, 6, 5}, {4, 3, 4, 4}, {9, 0, 4, 13}, {3, 9, 14, 3}};

struct Drawing {
    const char* name;
    std::function<void(Sheet&)> draw;
};

// The drawing is code: the name says what it draws.
std::ostream& operator<<(std::ostream& out, const Drawing& d) {
    return out << "{name " << d.name << '}';
}

const Drawing kDrawings[] = {
    {"ThinLines",
     [](Sheet& s) {
         s.line({-2, 1}, {15, 12});
         s.line({14, 0}, {0, 13});
         s.line({0, 6}, {13, 6});
         s.line({10, -3}, {10, 20});
     }},
    {"TwoPixelLine",
     [](Sheet& s) {
         s.line({-3, 11}, {16, 2}, 2);
     }},
    {"Polygon",
     [](Sheet& s) {
         s.polygon({{-2, -1}, {15, 4}, {9, 15}, {1, 10}});
     }},
    {"Ellipse", [](Sheet& s) { s.ellipse(-3, -2, 16, 15); }},
    {"EllipseOutlineTwoWide", [](Sheet& s) { s.ellipse(1, 2, 13, 13, std::nullopt, 2); }},
    {"Rectangle",
     [](Sheet& s) {
         s.fillRect({-1, 2, 20, 9});
     }},
};

class Clip : public testing::TestWithParam<Drawing> {};

// Inside the region the drawing is what it is unclipped; outside it nothing changes.
TEST_P(Clip, WritesOnlyInsideTheRegion) {
    Sheet whole(kArea);
    GetParam().draw(whole);
    Sheet clipped(kArea, kRegion);
    GetParam().draw(clipped);
    for (int y = kArea.y; y < kArea.bottom(); ++y)
        for (int x = kArea.x; x < kArea.right(); ++x)
            EXPECT_EQ(clipped.at({x, y}), clipped.clipContains({x, y}) ? whole.at({x, y}) : kPaper)
                << "(" << x << ", " << y << ")";
    EXPECT_EQ(clipped.touchedBorderPixels(), 0);
    EXPECT_GT(clipped.writes(), 0u) << "the drawing crosses the region";
}

// Every write is counted, once per rectangle that takes it: overlapping rectangles count twice.
TEST_P(Clip, CountsEveryWriteOncePerRectangle) {
    Sheet clipped(kArea, kRegion);
    GetParam().draw(clipped);
    std::uint64_t separately = 0;
    for (const Rect& rect : kRegion) {
        Sheet one(kArea, {rect});
        GetParam().draw(one);
        separately += one.writes();
    }
    EXPECT_EQ(clipped.writes(), separately);
}

INSTANTIATE_TEST_SUITE_P(Primitives, Clip, testing::ValuesIn(kDrawings),
                         [](const testing::TestParamInfo<Drawing>& info) { return info.param.name; });

TEST(Clip, RectangleCountsEachCoveredPixelOfEachRectangle) {
    Sheet clipped(kArea, kRegion);
    clipped.fillRect(kArea);
    // 30 + 16 + 52 + 33 (the last rectangle cut to the area); the first two share 3 x 3 pixels and the last
    // two 4 x 3, written twice.
    EXPECT_EQ(clipped.writes(), 30u + 16u + 52u + 33u);
    EXPECT_EQ(clipped.pixels(kFill).size(), 30u + 16u + 52u + 33u - 9u - 12u);
}

} // namespace
} // namespace raster_test
