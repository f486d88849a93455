#include "Sheet.h"

#include "measure/AllocationCounter.h"

#include "drawing/Raster.h"

#include <gtest/gtest.h>

#include <vector>

// The primitives run in every paint: they must not allocate. The allocation counter replaces the global
// operator new in this executable.
namespace raster_test {
namespace {

TEST(Allocation, NoPrimitiveAllocates) {
    Sheet sheet({0, 0, 40, 40}, {{0, 0, 20, 40}, {10, 5, 30, 20}, {0, 30, 40, 10}});
    std::vector<TPoint> device;
    for (int i = 0; i < 64; ++i) // a 64-point zigzag, the most a polygon draws in place
        device.push_back(sheet.toDevice({i % 2 == 0 ? -5 : 45, i * 40 / 63}));
    const TPoint from = sheet.toDevice({-3, 2});
    const TPoint to = sheet.toDevice({44, 29});

    long allocations = 0;
    {
        testing_support::AllocationCounter counter;
        drawing::raster::line(sheet.surface(), from, to, 1, kInk);
        drawing::raster::line(sheet.surface(), to, from, 2, kInk);
        drawing::raster::polygon(sheet.surface(), device, kFill, kInk, 1);
        drawing::raster::ellipse(sheet.surface(), from.X, from.Y, to.X, to.Y + 20, kFill, kInk, 3);
        drawing::raster::fillRect(sheet.surface(), {0, 0, 50, 50}, kFill);
        allocations = counter.count();
    }

    EXPECT_EQ(allocations, 0);
    EXPECT_GT(sheet.writes(), 0u);
}

} // namespace
} // namespace raster_test
