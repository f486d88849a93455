// The column bands a paint asks which rectangles lie near a control: never one left out that shares a
// column with it, in the rectangles' own order, and those well apart from it left out.
#include "components/ColumnBands.h"

#include "tests/support/PortableRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace components_test {
namespace {

using components::ClipRegion;
using components::ColumnBands;
using components::Rect;
using testing_support::PortableRandom;

// Gathers the indices in the order forEach hands them out, unsorted, so that the caller can check
// that order itself.
std::vector<std::size_t> Visited(const ColumnBands::Set& set) {
    std::vector<std::size_t> visited;
    ColumnBands::forEach(set, [&](std::size_t i) { visited.push_back(i); });
    return visited;
}

// The plain definition the bands are measured against. Rows play no part, and right() is taken as
// the first column past the rectangle: one covering columns 0 to 9 does not share any with one
// starting at 10.
bool SharesColumns(const Rect& a, const Rect& b) {
    return !a.isEmpty() && !b.isEmpty() && a.x < b.right() && b.x < a.right();
}

// Mostly narrow rectangles with a wide one now and then, so that some span many bands. The draws
// inside the braces run left to right by the language's rules, which keeps the sequence the same
// with every compiler; as arguments in parentheses their order would be open.
Rect RandomRect(PortableRandom& random, int left, int right) {
    const int x = random.between(left, right);
    return {x, random.between(0, 600), random.between(1, random.oneIn(8) ? 300 : 12), random.between(1, 20)};
}

struct Scene {
    const char* name;
    int rects;
    int left; // the columns the rectangles and the asked ones start in
    int right;
};

class ColumnBandsScenes : public ::testing::TestWithParam<Scene> {};

TEST_P(ColumnBandsScenes, NearHoldsEveryRectangleSharingAColumnInOrder) {
    const Scene& scene = GetParam();
    // The seed depends on the scene alone, so a failure comes back on each run. The first scene,
    // for one, gives 5 * 7919 + 0 = 39595.
    PortableRandom random(std::uint32_t(scene.rects * 7919 + scene.left));
    for (int round = 0; round < 50; ++round) {
        std::vector<Rect> rects;
        for (int i = 0; i < scene.rects; ++i)
            rects.push_back(RandomRect(random, scene.left, scene.right));
        ColumnBands bands;
        bands.assign(rects);
        for (int ask = 0; ask < 40; ++ask) {
            const Rect asked = RandomRect(random, scene.left, scene.right);
            const std::vector<std::size_t> found = Visited(bands.meeting(asked));
            ASSERT_TRUE(std::is_sorted(found.begin(), found.end())) << scene.name;
            for (std::size_t i = 0; i < rects.size(); ++i) {
                const bool listed = std::find(found.begin(), found.end(), i) != found.end();
                // Only this direction is strict for all scenes: a rectangle missing here would be
                // one the paint never hears of.
                if (SharesColumns(rects[i], asked)) {
                    ASSERT_TRUE(listed)
                        << scene.name << ": rectangle " << i << " " << rects[i] << " near " << asked;
                }
                // Within the panel's columns, a rectangle a band or more apart is left out.
                const bool apart = rects[i].right() + 8 <= asked.x || asked.right() + 8 <= rects[i].x;
                // A gap of 0 to 7 columns may go either way: with a rectangle ending at 20, an
                // asked one at 27 may list it, but one at 28 must not. The condition keeps this to
                // scenes whose rectangles, up to 300 wide, stay within columns 0 to 512; the scene
                // from -400 to 900 is left out.
                if (apart && scene.left >= 0 && scene.right + 320 <= 512) {
                    ASSERT_FALSE(listed)
                        << scene.name << ": rectangle " << i << " " << rects[i] << " far from " << asked;
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, ColumnBandsScenes,
                         ::testing::Values(Scene{"a few in the panel", 5, 0, 180},
                                           Scene{"a busy tick's worth", 30, 150, 190},
                                           Scene{"the most a paint holds", int(ClipRegion::kReserve), 0, 180},
                                           Scene{"beyond either edge", 60, -400, 900}),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores, so "a
                             // busy tick's worth" becomes "a_busy_tick_s_worth".
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

TEST(ColumnBands, NewRectanglesReplaceTheOldOnes) {
    ColumnBands bands;
    const std::vector<Rect> first{{0, 0, 10, 10}, {200, 0, 10, 10}};
    bands.assign(first);
    const std::vector<Rect> second{{300, 0, 10, 10}};
    bands.assign(second);
    // This range covers both old rectangles but ends at 250, short of the new one at 300, so
    // anything found would be left over from the first assign.
    EXPECT_TRUE(Visited(bands.meeting({0, 0, 250, 10})).empty());
    // The asked pixel lies at row 50, below the rectangle's ten rows, and is still answered, since
    // columns alone decide. Index 0 now means the new rectangle.
    EXPECT_EQ(Visited(bands.meeting({305, 50, 1, 1})), std::vector<std::size_t>{0});
}

} // namespace
} // namespace components_test
