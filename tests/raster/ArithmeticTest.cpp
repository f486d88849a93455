/*
 * Checks integer helpers against exact expected results: division rounded down or up for either
 * sign of the numerator, products of two 64-bit numbers split into a high and a low half, and the
 * comparison of two such products. Two tests walk a table; the third states its cases directly.
 */
#include "drawing/RasterArithmetic.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace raster_test {
namespace {

using namespace drawing::raster::arithmetic;

struct DivisionCase {
    std::int64_t numerator;
    std::int64_t denominator;
    std::int64_t floor;
    std::int64_t ceil;
};

// -7 / 2 is -3.5, so floor is -4 and ceil is -3, while C++ division truncates and would give -3
// for both.
const DivisionCase kDivisions[] = {
    {7, 2, 3, 4}, {-7, 2, -4, -3},
    {6, 3, 2, 2}, {-6, 3, -2, -2},
    {0, 5, 0, 0}, {-1, 5, -1, 0},
    {1, 5, 0, 1}, {-(std::int64_t(1) << 61) - 1, 2, -(std::int64_t(1) << 60) - 1, -(std::int64_t(1) << 60)},
};

TEST(Arithmetic, DivisionRoundsDownOrUpWhateverTheSign) {
    for (const DivisionCase& c : kDivisions) {
        EXPECT_EQ(floorDiv(c.numerator, c.denominator), c.floor) << c.numerator << " / " << c.denominator;
        EXPECT_EQ(ceilDiv(c.numerator, c.denominator), c.ceil) << c.numerator << " / " << c.denominator;
    }
}

struct ProductCase {
    std::uint64_t a;
    std::uint64_t b;
    WideProduct product;
};

constexpr std::uint64_t kMax = ~std::uint64_t(0);
constexpr std::uint64_t k2To32 = std::uint64_t(1) << 32;

// The high half counts multiples of 2^64 and the low half holds the rest, so 2^32 times 2^32 is
// {1, 0}.
const ProductCase kProducts[] = {
    {0, kMax, {0, 0}},
    {k2To32, k2To32, {1, 0}},
    {k2To32 + 1, k2To32 - 1, {0, kMax}},
    {0xFFFFFFFFu, 0xFFFFFFFFu, {0, 0xFFFFFFFE00000001u}},
    {kMax, kMax, {0xFFFFFFFFFFFFFFFEu, 1}},
    {0x123456789ABCDEF0u, 0x0FEDCBA987654321u, {0x0121FA00AD77D742u, 0x2236D88FE5618CF0u}},
};

TEST(Arithmetic, WideProductsAreExact) {
    for (const ProductCase& c : kProducts) {
        const WideProduct product = multiplyWide(c.a, c.b);
        EXPECT_EQ(product.high, c.product.high) << c.a << " * " << c.b;
        EXPECT_EQ(product.low, c.product.low) << c.a << " * " << c.b;
        EXPECT_EQ(multiplyWide(c.b, c.a), product) << "the other way round";
    }
}

TEST(Arithmetic, ProductsCompareInFull) {
    // (2^32 + 1)(2^32 - 1) is one less than 2^64, which 64-bit products would wrap to 0.
    EXPECT_TRUE(productAtMost(k2To32 + 1, k2To32 - 1, k2To32, k2To32));
    EXPECT_FALSE(productAtMost(k2To32, k2To32, k2To32 + 1, k2To32 - 1));
    EXPECT_TRUE(productAtMost(6, 4, 3, 8)) << "equal products";
    EXPECT_TRUE(productAtMost(std::uint64_t(1) << 63, 4, std::uint64_t(1) << 62, 8)) << "equal above 2^64";
    // The high halves are 2^64 - 2 and 2^64 - 3, the low halves 1 and 2, so comparing low halves
    // alone would answer true.
    EXPECT_FALSE(productAtMost(kMax, kMax, kMax, kMax - 1));
}

} // namespace
} // namespace raster_test
