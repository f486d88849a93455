// The tests run with assertions compiled in, whatever the build type: a programmer error stops the program
// with its message instead of passing unseen.
#include "Sheet.h"

#include "drawing/Raster.h"

#include <gtest/gtest.h>

#include <vector>

namespace raster_test {
namespace {

#if GTEST_HAS_DEATH_TEST

constexpr TPoint kFarAway{1 << 29, 3}; // beyond the coordinate limit of lines and polygons

TEST(AssertionDeathTest, ALineBeyondTheCoordinateLimitIsAProgrammerError) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Sheet sheet({0, 0, 4, 4});
    EXPECT_DEATH(drawing::raster::line(sheet.surface(), {0, 0}, kFarAway, 1, kInk),
                 "beyond the coordinate limit");
}

TEST(AssertionDeathTest, APolygonBeyondTheCoordinateLimitIsAProgrammerError) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Sheet sheet({0, 0, 4, 4});
    const std::vector<TPoint> points{{0, 0}, kFarAway, {0, 3}};
    EXPECT_DEATH(drawing::raster::polygon(sheet.surface(), points, kFill, kInk, 1),
                 "beyond the coordinate limit");
}

#else

// A platform without processes to die in (WebAssembly) cannot run a death test; the native builds run them.
TEST(AssertionDeathTest, NeedsAPlatformWithDeathTests) {
    GTEST_SKIP() << "death tests are not available on this platform";
}

#endif

} // namespace
} // namespace raster_test
