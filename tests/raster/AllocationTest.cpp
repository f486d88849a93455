#include "Sheet.h"

#include "components/Raster.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <vector>

// The primitives run in every paint: they must not allocate. This executable counts its allocations while a
// test asks it to.
namespace {

bool g_counting = false;
long g_allocations = 0;

void* allocate(std::size_t size) {
    if (g_counting)
        ++g_allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

} // namespace

void* operator new(std::size_t size) {
    return allocate(size);
}
void* operator new[](std::size_t size) {
    return allocate(size);
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace raster_test {
namespace {

TEST(Allocation, NoPrimitiveAllocates) {
    Sheet sheet({0, 0, 40, 40}, {{0, 0, 20, 40}, {10, 5, 30, 20}, {0, 30, 40, 10}});
    std::vector<TPoint> device;
    for (int i = 0; i < 64; ++i) // a 64-point zigzag, the most a polygon takes
        device.push_back(sheet.toDevice({i % 2 == 0 ? -5 : 45, i * 40 / 63}));
    const TPoint from = sheet.toDevice({-3, 2});
    const TPoint to = sheet.toDevice({44, 29});

    g_allocations = 0;
    g_counting = true;
    components::raster::line(sheet.surface(), from, to, 1, kInk);
    components::raster::line(sheet.surface(), to, from, 2, kInk);
    components::raster::polygon(sheet.surface(), device, kFill, kInk, 1);
    components::raster::ellipse(sheet.surface(), from.X, from.Y, to.X, to.Y + 20, kFill, kInk, 3);
    components::raster::fillRect(sheet.surface(), {0, 0, 50, 50}, kFill);
    g_counting = false;

    EXPECT_EQ(g_allocations, 0);
    EXPECT_GT(sheet.writes(), 0u);
}

} // namespace
} // namespace raster_test
