// The 128-bit integer of the extended format's exact steps: fixed cases at the carries, borrows and shift
// boundaries, and, where the compiler has a built-in 128-bit type, random operands checked against it.

#include "src/Wide128.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <random>

namespace {

using jfet::Wide128;

constexpr std::uint64_t kAllOnes = ~std::uint64_t{0};
constexpr std::uint64_t kTopBit = std::uint64_t{1} << 63;

struct Halves {
    std::uint64_t high;
    std::uint64_t low;
};

void expectHalves(const Wide128& value, Halves expected, const char* what) {
    EXPECT_EQ(value.high(), expected.high) << what;
    EXPECT_EQ(value.low(), expected.low) << what;
}

TEST(Wide128, ProductsCarryAcrossTheHalves) {
    expectHalves(Wide128::product(kAllOnes, kAllOnes), {kAllOnes - 1, 1}, "(2^64 - 1)^2");
    expectHalves(Wide128::product(std::uint64_t{1} << 32, std::uint64_t{1} << 32), {1, 0}, "2^32 x 2^32");
    expectHalves(Wide128::product(0xFFFFFFFF, 0xFFFFFFFF), {0, 0xFFFFFFFE00000001}, "below 2^64");
    expectHalves(Wide128::product(kTopBit, 2), {1, 0}, "2^63 x 2");
    expectHalves(Wide128(1, kAllOnes) * 10, {19, kAllOnes - 9}, "(2^65 - 1) x 10");
}

TEST(Wide128, SumsAndDifferencesCarryAndBorrow) {
    expectHalves(Wide128(kAllOnes) + 1, {1, 0}, "carry into the high half");
    expectHalves(Wide128(1, 0) - 1, {0, kAllOnes}, "borrow from the high half");
    expectHalves(Wide128(0) - 1, {kAllOnes, kAllOnes}, "wraps like the built-in types");
    expectHalves(Wide128(kAllOnes, kAllOnes) + 1, {0, 0}, "wraps like the built-in types");
}

TEST(Wide128, ShiftsAtTheHalfBoundaries) {
    const Wide128 value(0x0123456789ABCDEF, 0xFEDCBA9876543210);
    expectHalves(value << 0, {0x0123456789ABCDEF, 0xFEDCBA9876543210}, "<< 0");
    expectHalves(value >> 0, {0x0123456789ABCDEF, 0xFEDCBA9876543210}, ">> 0");
    expectHalves(value << 4, {0x123456789ABCDEFF, 0xEDCBA98765432100}, "<< 4");
    expectHalves(value >> 4, {0x00123456789ABCDE, 0xFFEDCBA987654321}, ">> 4");
    expectHalves(value << 64, {0xFEDCBA9876543210, 0}, "<< 64");
    expectHalves(value >> 64, {0, 0x0123456789ABCDEF}, ">> 64");
    expectHalves(Wide128(1) << 127, {kTopBit, 0}, "1 << 127");
    expectHalves(Wide128(kTopBit, 0) >> 127, {0, 1}, "2^127 >> 127");
}

TEST(Wide128, ComparesHighHalfFirst) {
    EXPECT_LT(Wide128(0, kAllOnes), Wide128(1, 0));
    EXPECT_GT(Wide128(1, 0), Wide128(0, kAllOnes));
    EXPECT_LT(Wide128(1, 1), Wide128(1, 2));
    EXPECT_EQ(Wide128(7), Wide128(0, 7));
    EXPECT_NE(Wide128(1, 7), Wide128(0, 7));
}

TEST(Wide128, DivisionByA64BitDivisor) {
    struct Case {
        Halves dividend;
        std::uint64_t divisor;
        Halves quotient;
        std::uint64_t remainder;
    };
    const Case cases[] = {
        {{1, 0}, 3, {0, 0x5555555555555555}, 1},
        {{kAllOnes - 1, kAllOnes}, kAllOnes, {0, kAllOnes}, kAllOnes - 1}, // the largest 64-bit quotient
        {{kTopBit, 12345}, kTopBit | 1, {0, kAllOnes - 1}, 0x303B}, // a normalised divisor, as the format has
        {{5, 0}, 1, {5, 0}, 0},
        {{0, 99}, 10, {0, 9}, 9},
        // Quotient digits whose first estimate from the divisor's top half is too large and must be
        // corrected.
        {{0x7FFFFFFFFFFFFFFF, kAllOnes}, kTopBit | 0xFFFFFFFF, {0, 0xFFFFFFFE00000005}, 0x7FFFFFF900000004},
        {{0x8000000000000000, 0}, kTopBit | 0x7FFFFFFFFFFFFFFF, {0, kTopBit}, kTopBit},
        {{0xFFFFFFFF, kAllOnes},
         0x100000000,
         {0, kAllOnes},
         0xFFFFFFFF}, // a divisor of 33 bits, shifted by 31
        {{0, kAllOnes}, 0xFFFFFFFF, {0, 0x100000001}, 0},
    };
    for (const Case& c : cases) {
        jfet::Wide128Division result = jfet::divide(Wide128(c.dividend.high, c.dividend.low), c.divisor);
        expectHalves(result.quotient, c.quotient, "quotient");
        EXPECT_EQ(result.remainder, c.remainder);
    }
}

#ifdef __SIZEOF_INT128__
using Builtin = unsigned __int128;

Builtin builtin(const Wide128& value) {
    return (Builtin{value.high()} << 64) | value.low();
}

// Halves that are random, or zero, or all ones, so that carries and borrows turn up often.
std::uint64_t randomHalf(std::mt19937_64& random) {
    switch (random() % 4) {
    case 0:
        return 0;
    case 1:
        return kAllOnes - random() % 3;
    default:
        return random();
    }
}

TEST(Wide128, AgreesWithTheBuiltinTypeOnRandomOperands) {
    std::mt19937_64 random(20261218);
    for (int i = 0; i < 200000; ++i) {
        Wide128 a(randomHalf(random), randomHalf(random));
        Wide128 b(randomHalf(random), randomHalf(random));
        std::uint64_t factor = randomHalf(random);
        int count = static_cast<int>(random() % 128);
        ASSERT_EQ(builtin(a + b), builtin(a) + builtin(b));
        ASSERT_EQ(builtin(a - b), builtin(a) - builtin(b));
        ASSERT_EQ(builtin(a * factor), builtin(a) * factor);
        ASSERT_EQ(builtin(Wide128::product(a.low(), factor)), Builtin{a.low()} * factor);
        ASSERT_EQ(builtin(a << count), builtin(a) << count);
        ASSERT_EQ(builtin(a >> count), builtin(a) >> count);
        ASSERT_EQ(a < b, builtin(a) < builtin(b));
        std::uint64_t divisor = factor == 0 ? 1 : factor;
        jfet::Wide128Division division = jfet::divide(a, divisor);
        ASSERT_EQ(builtin(division.quotient), builtin(a) / divisor);
        ASSERT_EQ(division.remainder, static_cast<std::uint64_t>(builtin(a) % divisor));
    }
}

// The format's own division: a significand, shifted 64 places, by a normalised one, with the high half below
// the divisor as the long division's second step has it, and divisors near the powers of two and of 2^32
// where a quotient digit's first estimate is off.
TEST(Wide128, AgreesWithTheBuiltinTypeOnNarrowQuotients) {
    std::mt19937_64 random(20261219);
    const std::uint64_t divisorPatterns[] = {kTopBit,
                                             kTopBit | 1,
                                             kAllOnes,
                                             kTopBit | 0xFFFFFFFF,
                                             kTopBit | (std::uint64_t{0xFFFFFFFF} << 31),
                                             1,
                                             0xFFFFFFFF,
                                             std::uint64_t{1} << 32,
                                             (std::uint64_t{1} << 32) + 1};
    for (int i = 0; i < 200000; ++i) {
        const std::uint64_t pattern = divisorPatterns[random() % std::size(divisorPatterns)];
        const std::uint64_t divisor = random() % 2 == 0 ? pattern : (random() | kTopBit) >> (random() % 64);
        const std::uint64_t high =
            random() % 2 == 0 ? divisor - 1 - random() % 2 % divisor : random() % divisor;
        const Wide128 a(high, randomHalf(random));
        const jfet::Wide128Division division = jfet::divide(a, divisor);
        ASSERT_EQ(division.quotient.high(), 0U);
        ASSERT_EQ(builtin(division.quotient), builtin(a) / divisor)
            << a.high() << ' ' << a.low() << ' ' << divisor;
        ASSERT_EQ(division.remainder, static_cast<std::uint64_t>(builtin(a) % divisor));
    }
}
#endif

} // namespace
