#include "PortableRandom.h"

#include <gtest/gtest.h>

#include <map>

namespace testing_support {
namespace {

// The one figure the standard gives for the engine: its 10000th word from the default seed.
TEST(PortableRandom, DrawsTheStandardEngineWords) {
    PortableRandom random(std::mt19937::default_seed);
    std::uint32_t last = 0;
    for (int i = 0; i < 10000; ++i)
        last = random.word();
    EXPECT_EQ(last, 4123659995u);
}

// Every number of a range comes up, about equally often, and none outside it.
TEST(PortableRandom, CoversItsRangeEvenly) {
    PortableRandom random(5);
    std::map<int, int> seen;
    for (int i = 0; i < 7000; ++i)
        ++seen[random.between(-3, 3)];
    ASSERT_EQ(seen.size(), 7u);
    EXPECT_EQ(seen.begin()->first, -3);
    EXPECT_EQ(seen.rbegin()->first, 3);
    for (const auto& [number, times] : seen)
        EXPECT_NEAR(times, 1000, 150) << number;
}

TEST(PortableRandom, TakesTheWidestRange) {
    PortableRandom random(9);
    bool negative = false;
    bool positive = false;
    for (int i = 0; i < 64; ++i) {
        const int n = random.between(INT32_MIN, INT32_MAX);
        negative = negative || n < 0;
        positive = positive || n > 0;
    }
    EXPECT_TRUE(negative && positive);
    EXPECT_EQ(random.between(4, 4), 4);
}

} // namespace
} // namespace testing_support
