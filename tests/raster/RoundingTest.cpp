// Whole numbers from doubles, against the C library's own rounding over a table of awkward values and a sweep
// of quarters and near-halves.
#include "drawing/Rounding.h"

#include <gtest/gtest.h>

#include <cmath>

namespace raster_test {
namespace {

using drawing::ceilToInt;
using drawing::floorToInt;
using drawing::roundToInt;

// A double with the whole numbers expected below it, above it and nearest to it; halves go away
// from zero, so 2.5 rounds to 3 and -2.5 to -3.
struct RoundingCase {
    double value;
    int floor;
    int ceil;
    int round;
};

// Adding 0.5 to this gives exactly 1.0 in double arithmetic, so rounding by floor(value + 0.5)
// would yield 1 instead of 0.
constexpr double kJustBelowHalf = 0.49999999999999994; // the largest double below 0.5

const RoundingCase kCases[] = {
    {0.0, 0, 0, 0},
    {-0.0, 0, 0, 0},
    {2.0, 2, 2, 2},
    {-2.0, -2, -2, -2},
    {2.5, 2, 3, 3},
    {-2.5, -3, -2, -3},
    {0.1, 0, 1, 0},
    {-0.1, -1, 0, 0},
    {kJustBelowHalf, 0, 1, 0},
    {-kJustBelowHalf, -1, 0, 0},
    {1.5 * 3.0, 4, 5, 5},
    {1e9 + 0.5, 1000000000, 1000000001, 1000000001},
    {-1e9 - 0.5, -1000000001, -1000000000, -1000000001},
    {std::nextafter(7.0, 0.0), 6, 7, 7},
    {std::nextafter(-7.0, 0.0), -7, -6, -7},
};

TEST(Rounding, WholeNumbersFromDoublesAsTheCLibraryGivesThem) {
    for (const RoundingCase& c : kCases) {
        EXPECT_EQ(floorToInt(c.value), c.floor) << c.value;
        EXPECT_EQ(ceilToInt(c.value), c.ceil) << c.value;
        EXPECT_EQ(roundToInt(c.value), c.round) << c.value;
    }
}

TEST(Rounding, AgreesWithTheCLibraryOverASweep) {
    for (int step = -4000; step <= 4000; ++step) {
        // Quarters up to 1000 either way include whole numbers and halves; the 1e-12 steps land
        // just beside them and are still representable at that size.
        for (const double value : {step / 4.0, step / 4.0 + 1e-12, step / 4.0 - 1e-12, step * 0.37}) {
            ASSERT_EQ(floorToInt(value), int(std::floor(value))) << value;
            ASSERT_EQ(ceilToInt(value), int(std::ceil(value))) << value;
            // lround takes halves away from zero whatever the rounding mode, unlike rint, which
            // follows it.
            ASSERT_EQ(roundToInt(value), int(std::lround(value))) << value;
        }
    }
}

} // namespace
} // namespace raster_test
