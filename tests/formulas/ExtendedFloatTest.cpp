/*
 * Checks the software floating-point type with its 64-bit significand against expected values
 * written as exact significand and exponent pairs. Small builders turn integers or binary parts
 * into operands, and tables of named cases run through arithmetic, zero signs, integer rounding
 * and printing, while conversion and ordering are mostly checked one by one. Equality treats minus
 * zero and zero as the same value, so signs of zeros need their own checks. Many cases sit on a
 * tie or one unit beside it, where a lost low bit changes the result.
 */
#include "src/ExtendedFloat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

using jfet::ExtendedFloat;

ExtendedFloat integer(std::int64_t value) {
    return ExtendedFloat::fromInt(value);
}
// significand x 2^exponent
ExtendedFloat binary(std::uint64_t significand, int exponent) {
    return ExtendedFloat::fromParts(false, significand, exponent);
}
ExtendedFloat powerOfTwo(int exponent) {
    return binary(1, exponent);
}

// The smallest and largest normalised significands. topBit + 1 is therefore a power of two plus
// one unit in the last place, and allOnes with exponent 0 is the last value before 2^64, where the
// spacing doubles from 1 to 2.
constexpr std::uint64_t topBit = std::uint64_t{1} << 63;
constexpr std::uint64_t allOnes = ~std::uint64_t{0};

// The expected value is given directly instead of being computed with the operators under test, so
// an arithmetic error cannot cancel itself out.
struct OperationCase {
    const char* name;
    ExtendedFloat left;
    char operation;
    ExtendedFloat right;
    ExtendedFloat expected;
};

ExtendedFloat apply(const OperationCase& c) {
    switch (c.operation) {
    case '+':
        return c.left + c.right;
    case '-':
        return c.left - c.right;
    case '*':
        return c.left * c.right;
    // Division is the fallback, so a mistyped operator in the table would silently divide.
    default:
        return c.left / c.right;
    }
}

// Results worked out by hand in exact binary arithmetic. The 64-bit results keep bits that a 53-bit double
// would round away: 23/7 = 11.010 010 010...b, whose 64 bits end in ...1001 with 0.001...b = 1/7 ulp left
// over (down), while 1/3 and 1/10 round up.
TEST(ExtendedFloatOperation, RoundsEachResultToNearest64BitValue) {
    // Neighbours of 2^64 lie 1 apart below it and 2 apart above it. So 2^64 + 1 and 2^64 - 0.5 are
    // both exact ties, and both go to 2^64, whose significand is even.
    const ExtendedFloat twoTo64 = powerOfTwo(64);
    // Ties worked through: (2^32 + 1)^2 = 2^64 + 2^33 + 1 needs 65 bits, and halving it for
    // exponent 1 leaves 0x8000000100000000 and a half, which stays on the even value. (2^32 +
    // 3)(2^32 + 1) ends in 1 and a half instead, so it goes up to 2. In 2^64 + (1 + 2^-63) the
    // tiny last bit lies far below the sum's last place, yet it must still be noticed: dropped
    // early, it would leave a tie and give 2^64 instead of 2^64 + 2.
    const std::vector<OperationCase> cases = {
        {"92 / 28 rounds down", integer(92), '/', integer(28), binary(0xd249249249249249, -62)},
        {"1 / 3 rounds up", integer(1), '/', integer(3), binary(0xaaaaaaaaaaaaaaab, -65)},
        {"1 / 10 rounds up", integer(1), '/', integer(10), binary(0xcccccccccccccccd, -67)},
        {"1656 / 144 is exactly 11.5", integer(1656), '/', integer(144), binary(23, -1)},
        {"100 + 92/28 drops the quotient's last bits", integer(100), '+', binary(0xd249249249249249, -62),
         binary(0xce92492492492492, -57)},
        {"26.285714... * 63 falls just short of 1656", binary(0xd249249249249248, -59), '*', integer(63),
         binary(0xceffffffffffffff, -53)},
        {"3^20 * 3^20 is exact in 64 bits", integer(3486784401), '*', integer(3486784401),
         binary(12157665459056928801ULL, 0)},
        {"(2^32 + 1)^2: a tie, kept even below", integer(4294967297), '*', integer(4294967297),
         binary(0x8000000100000000, 1)},
        {"(2^32 + 3)(2^32 + 1): a tie, rounded up to even", integer(4294967299), '*', integer(4294967297),
         binary(0x8000000200000002, 1)},
        {"(2^63 + 1)^2 drops its low bits", binary(topBit + 1, 0), '*', binary(topBit + 1, 0),
         binary(0x8000000000000002, 63)},
        {"(2^64 - 1) + 1 carries into a new binade", binary(allOnes, 0), '+', integer(1), twoTo64},
        {"(2^64 - 1) + 0.5: a tie, up to even", binary(allOnes, 0), '+', powerOfTwo(-1), twoTo64},
        {"(2^64 - 2) + 0.5: a tie, kept even", binary(allOnes - 1, 0), '+', powerOfTwo(-1),
         binary(allOnes - 1, 0)},
        {"(2^64 - 2) + (0.5 + 2^-60): above the tie", binary(allOnes - 1, 0), '+', binary(topBit + 16, -64),
         binary(allOnes, 0)},
        {"2^64 + 1: a tie, kept even", twoTo64, '+', integer(1), twoTo64},
        {"2^64 + (1 + 2^-63): bits far below make it pass the tie", twoTo64, '+', binary(topBit + 1, -63),
         binary(topBit + 1, 1)},
        {"2^64 - 0.5: a tie, up to even", twoTo64, '-', powerOfTwo(-1), twoTo64},
        {"2^64 - (0.5 + 2^-64): just below the tie", twoTo64, '-', binary(topBit + 1, -64),
         binary(allOnes, 0)},
        {"2^64 - (1 + 2^-63): far bits borrow", twoTo64, '-', binary(topBit + 1, -63), binary(allOnes, 0)},
        {"1 - 2^-65: a tie across the binade, up to even", integer(1), '-', powerOfTwo(-65), integer(1)},
        {"(1 + 2^-63) - 1 cancels exactly", binary(topBit + 1, -63), '-', integer(1), powerOfTwo(-63)},
        {"3 - 5 turns negative", integer(3), '-', integer(5), integer(-2)},
        {"-3 - -5", integer(-3), '-', integer(-5), integer(2)},
        {"-3 * -4", integer(-3), '*', integer(-4), integer(12)},
        {"-3 * 4", integer(-3), '*', integer(4), integer(-12)},
        {"-92 / 28 mirrors 92 / 28", integer(-92), '/', integer(28), -binary(0xd249249249249249, -62)},
        {"92 / -28", integer(92), '/', integer(-28), -binary(0xd249249249249249, -62)},
        {"-92 / -28", integer(-92), '/', integer(-28), binary(0xd249249249249249, -62)},
        {"-1 / 3", integer(-1), '/', integer(3), -binary(0xaaaaaaaaaaaaaaab, -65)},
        {"0 / -28", integer(0), '/', integer(-28), integer(0)},
        {"0 * 5", integer(0), '*', integer(5), integer(0)},
        {"0 + -7", integer(0), '+', integer(-7), integer(-7)},
        {"-7 + 0", integer(-7), '+', integer(0), integer(-7)},
    };
    // Significand and exponent are compared besides the value, which pins the normalised form of
    // the result. The sign of a zero result, as in 0 / -28, goes unchecked here because equality
    // ignores it.
    for (const OperationCase& c : cases) {
        ExtendedFloat result = apply(c);
        EXPECT_EQ(result, c.expected) << c.name;
        EXPECT_EQ(result.significand(), c.expected.significand()) << c.name;
        EXPECT_EQ(result.exponent(), c.expected.exponent()) << c.name;
    }
}

// Cancellation of equal magnitudes gives plus zero whichever operand is negative, and a sum of
// zeros is negative only when both are. Products and quotients combine the operand signs even for
// zero: 0 * -3 is negative, -0 / -3 positive.
TEST(ExtendedFloatOperation, ExactZeroTakesTheSignsOfRoundToNearest) {
    struct ZeroCase {
        const char* name;
        ExtendedFloat result;
        bool negative;
    };
    // An int64_t has no minus zero, so it is made by negating the converted zero; unary minus must
    // flip the sign there too.
    const ExtendedFloat minusZero = -integer(0);
    const std::vector<ZeroCase> cases = {
        {"5 - 5", integer(5) - integer(5), false},  {"-5 + 5", integer(-5) + integer(5), false},
        {"-0 + -0", minusZero + minusZero, true},   {"-0 + 0", minusZero + integer(0), false},
        {"0 * -3", integer(0) * integer(-3), true}, {"-0 / -3", minusZero / integer(-3), false},
    };
    for (const ZeroCase& c : cases) {
        EXPECT_TRUE(c.result.isZero()) << c.name << ": " << c.result;
        EXPECT_EQ(c.result.isNegative(), c.negative) << c.name;
    }
    EXPECT_EQ(minusZero, integer(0));
}

TEST(ExtendedFloatConversion, IntegersConvertExactlyAndRoundTrip) {
    const std::vector<std::int64_t> values = {0,
                                              1,
                                              -1,
                                              100,
                                              -230,
                                              12345678901234567,
                                              std::numeric_limits<std::int64_t>::max(),
                                              std::numeric_limits<std::int64_t>::min()};
    // The magnitude of an int64_t takes at most 64 bits, so no value is rounded on the way in. The
    // minimum is the delicate one: its magnitude 2^63 does not fit a positive int64_t, in either
    // direction.
    for (std::int64_t value : values)
        EXPECT_EQ(integer(value).roundToInt(), value) << value;
    // 2^63 - 1 has only 63 bits, so normalising doubles the significand to 2^64 - 2 and lowers the
    // exponent to -1.
    EXPECT_EQ(integer(std::numeric_limits<std::int64_t>::max()), binary(allOnes - 1, -1));
    EXPECT_EQ(integer(std::numeric_limits<std::int64_t>::min()), -powerOfTwo(63));
    // 230 is 0xe6, eight bits long, so it moves up 56 places and the exponent becomes -56. The
    // next line shows that fromParts normalises as well: 3 moves up 62 places.
    EXPECT_EQ(integer(230), binary(0xe600000000000000, -56)); // normalised: top bit set
    EXPECT_EQ(binary(3, 0).significand(), 0xc000000000000000);
}

TEST(ExtendedFloatRound, GoesToNearestIntegerAndHalvesToEven) {
    struct RoundCase {
        const char* name;
        ExtendedFloat value;
        std::int64_t expected;
    };
    // The cases beside a half catch rounding done through a double: 11.5 - 2^-60 would become 11.5
    // there and then go to 12 instead of 11. At 2^62 the last bit is worth a half, so (2^63 + 1) /
    // 2 is still a tie and stays at 2^62, while (2^63 + 3) / 2 goes up to 2^62 + 2.
    const std::vector<RoundCase> cases = {
        {"6.5", integer(13) / integer(2), 6},
        {"-6.5", integer(-13) / integer(2), -6},
        {"7.5", integer(15) / integer(2), 8},
        {"-7.5", integer(-15) / integer(2), -8},
        {"0.5", powerOfTwo(-1), 0},
        {"-0.5", -powerOfTwo(-1), 0},
        {"1.5", integer(3) / integer(2), 2},
        {"2.5", integer(5) / integer(2), 2},
        {"-2.5", integer(-5) / integer(2), -2},
        {"11.5", integer(23) / integer(2), 12},
        {"one unit in the last place below 11.5", binary(0xb7ffffffffffffff, -60), 11},
        {"one unit in the last place above 10.5", binary(0xa800000000000001, -60), 11},
        {"just below 0.5", binary(allOnes, -65), 0},
        {"just above 0.5", binary(topBit + 1, -64), 1},
        {"just above -0.5", -binary(allOnes, -65), 0},
        {"2^62 + 0.5, the tie in the last place", binary(topBit + 1, -1), std::int64_t{1} << 62},
        {"2^62 + 1.5", binary(topBit + 3, -1), (std::int64_t{1} << 62) + 2},
        {"2^-100", powerOfTwo(-100), 0},
        {"-2^-100", -powerOfTwo(-100), 0},
        {"0.999...", binary(allOnes, -64), 1},
        {"2/3", integer(2) / integer(3), 1},
        {"-1/3", integer(-1) / integer(3), 0},
        {"-29.562", integer(-29562) / integer(1000), -30},
    };
    for (const RoundCase& c : cases)
        EXPECT_EQ(c.value.roundToInt(), c.expected) << c.name << ": " << c.value;
}

TEST(ExtendedFloatCompare, OrdersByValue) {
    // One unit below 11.5: both values share the exponent -60, so only the last significand bits
    // decide the order.
    const ExtendedFloat justBelow = binary(0xb7ffffffffffffff, -60);
    const ExtendedFloat half23 = integer(23) / integer(2);
    EXPECT_LT(justBelow, half23);
    EXPECT_GT(half23, justBelow);
    // Between negative values the larger magnitude is the smaller value, and the next line needs
    // the sign to win over the magnitudes.
    EXPECT_LT(integer(-3), integer(-2));
    EXPECT_LT(integer(-1), powerOfTwo(-100));
    // Both directions must hold, since the two zeros are equal and neither is below the other.
    EXPECT_LE(-integer(0), integer(0));
    EXPECT_GE(-integer(0), integer(0));
    EXPECT_NE(justBelow, half23);
}

TEST(ExtendedFloatPrint, ShowsDecimalAndExactBinaryForm) {
    struct PrintCase {
        ExtendedFloat value;
        std::string expected;
    };
    // A decimal expansion that is too long is cut, not rounded, and marked with dots. The stored
    // 1/10 was rounded up by a fifth of a unit, about 1.355 x 10^-21, which is why digits 13
    // appear after the zeros.
    const std::vector<PrintCase> cases = {
        {integer(23) / integer(2), "11.5 (0xb800000000000000p-60)"},
        {integer(-3), "-3 (-0xc000000000000000p-62)"},
        {powerOfTwo(64), "18446744073709551616 (0x8000000000000000p1)"},
        {integer(1) / integer(10), "0.1000000000000000000013... (0xcccccccccccccccdp-67)"},
        {integer(0), "0 (0x0p0)"},
    };
    for (const PrintCase& c : cases) {
        std::ostringstream out;
        out << c.value;
        EXPECT_EQ(out.str(), c.expected);
    }
}

TEST(ExtendedFloatConversion, ToDoubleIsNearestDouble) {
    EXPECT_EQ((integer(23) / integer(2)).toDouble(), 11.5);
    // The quotient is rounded twice, to 64 bits and then to 53. Here that matches the direct
    // double division: the 11 bits dropped from 0xaaaaaaaaaaaaaaab are 683, below the half at
    // 1024, so both ways round down.
    EXPECT_EQ((integer(-1) / integer(3)).toDouble(), -1.0 / 3.0);
    EXPECT_EQ(integer(0).toDouble(), 0.0);
}

} // namespace
