// The 5 x 5 disc is drawn from a fixed table: every case gives exactly the pixels of the ellipse rule, and
// the same number of writes.
#include "Sheet.h"

#include "drawing/Raster.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace raster_test {
namespace {

struct DiscCase {
    std::vector<Rect> clip; // local coordinates, inside the sheet's area
    int x1, y1;             // the corner the disc is given from; the other lies 5 pixels away
    int dx, dy;             // +5 or -5: which corner comes first
};

constexpr Rect kDiscSheet{0, 0, 16, 12};

std::string Describe(const DiscCase& c, std::optional<TColor> fill, int penWidth) {
    std::string text = "from (" + std::to_string(c.x1) + ", " + std::to_string(c.y1) + ") by (" +
                       std::to_string(c.dx) + ", " + std::to_string(c.dy) + "), pen " +
                       std::to_string(penWidth) + (fill ? ", filled" : ", not filled") + ", clip";
    for (const Rect& r : c.clip)
        text += " {" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) +
                " x " + std::to_string(r.height) + "}";
    return text;
}

std::vector<DiscCase> AllCases() {
    const std::vector<std::vector<Rect>> clips = {
        {kDiscSheet},                               // all of it
        {{0, 0, 16, 6}, {0, 7, 16, 5}},             // a row left out across the disc
        {{0, 0, 7, 12}, {9, 0, 7, 12}},             // columns left out
        {{6, 4, 2, 2}, {8, 7, 3, 3}, {5, 5, 1, 1}}, // scattered small pieces
        {{4, 4, 3, 3}, {5, 5, 3, 3}}, // overlapping pieces: their shared pixels are written twice
    };
    std::vector<DiscCase> cases;
    for (const auto& clip : clips)
        for (int x = -3; x <= 13; ++x)
            for (int y = -3; y <= 9; ++y)
                for (int dx : {5, -5})
                    for (int dy : {5, -5}) {
                        const int x1 = dx > 0 ? x : x + 5;
                        const int y1 = dy > 0 ? y : y + 5;
                        cases.push_back({clip, x1, y1, dx, dy});
                    }
    return cases;
}

TEST(DiscMask, EveryCaseIsTheEllipseRule) {
    const std::vector<std::optional<TColor>> fills = {kFill, std::nullopt};
    int compared = 0;
    for (const DiscCase& c : AllCases())
        for (const auto& fill : fills)
            for (int penWidth : {0, 1, 2, 3, 4}) {
                Sheet masked(kDiscSheet, c.clip);
                Sheet byRule(kDiscSheet, c.clip);
                const TPoint a = masked.toDevice({c.x1, c.y1});
                const TPoint b = masked.toDevice({c.x1 + c.dx, c.y1 + c.dy});
                drawing::raster::ellipse(masked.surface(), a.X, a.Y, b.X, b.Y, fill, kInk, penWidth);
                drawing::raster::ellipseByRule(byRule.surface(), a.X, a.Y, b.X, b.Y, fill, kInk, penWidth);
                ASSERT_EQ(masked.picture(), byRule.picture()) << Describe(c, fill, penWidth);
                ASSERT_EQ(masked.writes(), byRule.writes()) << Describe(c, fill, penWidth);
                ASSERT_EQ(masked.touchedBorderPixels(), 0) << Describe(c, fill, penWidth);
                ++compared;
            }
    EXPECT_GT(compared, 0);
}

// The electrons' dot as the rule draws it: a plus-shaped disc, rows 0 and 4 three pixels wide.
TEST(DiscMask, TheDotIsTheRoundedSquare) {
    Sheet sheet({0, 0, 7, 7});
    sheet.ellipse(1, 1, 6, 6, kFill, 1);
    EXPECT_EQ(sheet.picture(), rows({
                                   ".......",
                                   "..###..",
                                   ".#ooo#.",
                                   ".#ooo#.",
                                   ".#ooo#.",
                                   "..###..",
                                   ".......",
                               }));
}

} // namespace
} // namespace raster_test
