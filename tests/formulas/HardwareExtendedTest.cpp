// Where the compiler's long double is the x87 extended format and the unit rounds to nearest at 64 bits,
// the software format must agree with it bit for bit.

#include "ElectronSteps.h"
#include "FormulasTestData.h"
#include "src/ExtendedFloat.h"
#include "src/Formulas.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

namespace {

using formulas_test::BiasState;
using jfet::ExtendedFloat;

bool longDoubleIsExtended() {
    if (std::numeric_limits<long double>::digits != 64 || std::fegetround() != FE_TONEAREST)
        return false;
    // The unit's precision control must be at 64 bits as well: only then does 1 + 2^-63 keep its last bit.
    volatile long double one = 1.0L;
    // volatile keeps the compiler from folding the sum at compile time, which would show the
    // compiler's precision instead of the unit's.
    volatile long double lastBit = std::ldexp(1.0L, -63);
    return one + lastBit != one;
}

// A macro because GTEST_SKIP returns from the function it stands in; inside a helper it would
// leave only the helper and the test would run on. Use it as a statement at the start of a test
// body.
#define SKIP_UNLESS_LONG_DOUBLE_IS_EXTENDED()                                                                \
    if (!longDoubleIsExtended())                                                                             \
    GTEST_SKIP() << "long double is not the 80-bit extended format rounding to nearest at 64 bits here"

// Exact in both directions when long double is the extended format.
ExtendedFloat fromLongDouble(long double value) {
    // Zero has no leading bit to scale to the top, and -0 == 0 holds, so signbit is what carries
    // the sign over.
    if (value == 0)
        return ExtendedFloat::fromParts(std::signbit(value), 0, 0);
    int exponent = 0;
    long double fraction = std::frexp(std::fabs(value), &exponent); // in [0.5, 1)
    // The scaled fraction lies in [2^63, 2^64) and is whole, because a long double has 64
    // significant bits here, so the cast drops nothing. For 11.5, frexp gives 0.71875 and 4, hence
    // 0xb800000000000000 with exponent -60.
    auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    return ExtendedFloat::fromParts(std::signbit(value), significand, exponent - 64);
}

long double toLongDouble(const ExtendedFloat& value) {
    // Exact as long as the scaled value stays within the normal range of long double. The sign is
    // applied afterwards, so a minus zero survives.
    long double magnitude = std::ldexp(static_cast<long double>(value.significand()), value.exponent());
    return value.isNegative() ? -magnitude : magnitude;
}

// The comparisons below go through these two helpers, so a bit lost in them would look like an
// arithmetic error. The sample with all 64 bits set would expose a detour through a narrower type.
TEST(HardwareExtended, ConversionHelpersRoundTrip) {
    SKIP_UNLESS_LONG_DOUBLE_IS_EXTENDED();
    const ExtendedFloat samples[] = {ExtendedFloat::fromInt(-230),
                                     ExtendedFloat::fromParts(false, ~0ULL, -70),
                                     ExtendedFloat::fromInt(92) / ExtendedFloat::fromInt(28)};
    for (const ExtendedFloat& sample : samples) {
        EXPECT_EQ(fromLongDouble(toLongDouble(sample)), sample);
        EXPECT_EQ(fromLongDouble(toLongDouble(sample)).significand(), sample.significand());
    }
}

// Every state, every electron, every Left, and each of the six steps.
TEST(HardwareExtended, ElectronStepsAgreeEverywhere) {
    SKIP_UNLESS_LONG_DOUBLE_IS_EXTENDED();
    for (const BiasState& s : formulas_test::allStates()) {
        for (const formulas_test::ElectronStart& electron : formulas_test::kElectrons) {
            for (int L = formulas_test::firstLeft; L <= formulas_test::lastLeft; ++L) {
                // One template is run with both number types, so a difference can come only from
                // the arithmetic. Steps are compared in order, and ASSERT stops at the first that
                // differs, which names the operation at fault.
                auto software = formulas_test::electronSteps<ExtendedFloat>(s, electron.top, L);
                auto hardware = formulas_test::electronSteps<long double>(s, electron.top, L);
                for (std::size_t step = 0; step < software.size(); ++step)
                    ASSERT_EQ(software[step], fromLongDouble(hardware[step]))
                        << "Ugs " << s.G << ", Uds " << s.D << ", " << electron.name << " (h " << electron.top
                        << "), L " << L << ", operation " << step + 1 << " of the path formula";
                // Ties the program's own formula to the steps just checked: its unrounded value
                // must equal the last step, and its integer result the hardware value rounded half
                // to even.
                ExtendedFloat fromFormula = jfet::ElectronTopOffsetValue(s.G, s.D, s.P, s.O, electron.top, L);
                ASSERT_EQ(fromFormula, software.back())
                    << "Ugs " << s.G << ", Uds " << s.D << ", h " << electron.top << ", L " << L;
                ASSERT_EQ(jfet::ElectronTopOffset(s.G, s.D, s.P, s.O, electron.top, L),
                          formulas_test::roundHalfEven(hardware.back()))
                    << "Ugs " << s.G << ", Uds " << s.D << ", h " << electron.top << ", L " << L;
            }
        }
    }
}

TEST(HardwareExtended, TimerAndNeedleQuotientsAgree) {
    SKIP_UNLESS_LONG_DOUBLE_IS_EXTENDED();
    for (int y = 37; y <= 265; ++y) {
        // The numerator is an exact integer, so only the division rounds before nearbyint.
        // nearbyint follows the current rounding mode, which the skip check has confirmed as
        // nearest. For y = 265: 18240 / 230 = 79.3, giving 79 + 20 = 99.
        long double interval = std::nearbyint(static_cast<long double>((y - 37) * 80) / 230.0L) + 20;
        EXPECT_EQ(jfet::TimerInterval(y), static_cast<int>(interval)) << "y " << y;
        long double tipRow = std::nearbyint(static_cast<long double>(std::abs(150 - y)) / 15.0L) + 15;
        long double tipColumn = std::nearbyint(static_cast<long double>((265 - y) * 40) / 228.0L);
        EXPECT_EQ(jfet::NeedleEndPoint(y),
                  (jfet::NeedleEnd{static_cast<int>(tipColumn), static_cast<int>(tipRow)}))
            << "y " << y;
    }
}

// Random operands with full significands, or with their low bits cleared so that exact results and exact
// halves turn up too; exponents close together (cancellation) and far apart (bits lost below the sum).
class RandomOperands {
  public:
    explicit RandomOperands(std::uint64_t seed) : random_(seed) {}

    // Powers run from -80 to 80. Sums, products and quotients of such operands stay far inside the
    // exponent range of long double, so overflow and subnormals never enter the comparison.
    ExtendedFloat next() { return operand(static_cast<int>(random_() % 161) - 80); }

    ExtendedFloat partnerOf(const ExtendedFloat& other) {
        switch (random_() % 4) {
        case 0:
            return -other; // exact cancellation or doubling
        case 1:
            // exponent() + 63 is the power of the other operand's leading bit, as its significand
            // is normalised. The partner thus lies within two binades of it, where subtraction
            // cancels many bits.
            return operand(other.exponent() + 63 + static_cast<int>(random_() % 5) - 2);
        default:
            return next();
        }
    }

  private:
    // A value of magnitude [2^power, 2^(power + 1)).
    ExtendedFloat operand(int power) {
        std::uint64_t significand = random_() | (std::uint64_t{1} << 63);
        // The mask clears 0 to 63 low bits and so always leaves the top bit set; at 63 the operand
        // is a plain power of two.
        if (random_() % 3 == 0)
            significand &= ~std::uint64_t{0} << (random_() % 64);
        bool negative = (random_() & 1) != 0;
        return ExtendedFloat::fromParts(negative, significand, power - 63);
    }

    std::mt19937_64 random_;
};

struct HardwareOperation {
    const char* name;
    ExtendedFloat (*software)(const ExtendedFloat&, const ExtendedFloat&);
    long double (*hardware)(long double, long double);
};

const HardwareOperation operations[] = {
    {"+", [](const ExtendedFloat& a, const ExtendedFloat& b) { return a + b; },
     [](long double a, long double b) { return a + b; }},
    {"-", [](const ExtendedFloat& a, const ExtendedFloat& b) { return a - b; },
     [](long double a, long double b) { return a - b; }},
    {"*", [](const ExtendedFloat& a, const ExtendedFloat& b) { return a * b; },
     [](long double a, long double b) { return a * b; }},
    {"/", [](const ExtendedFloat& a, const ExtendedFloat& b) { return a / b; },
     [](long double a, long double b) { return a / b; }},
};

TEST(HardwareExtended, RandomOperandPairsAgree) {
    SKIP_UNLESS_LONG_DOUBLE_IS_EXTENDED();
    constexpr int pairsPerOperation = 200000;
    for (const HardwareOperation& operation : operations) {
        // Restarting from the same seed gives each operation the same operand pairs and makes a
        // failure repeatable.
        RandomOperands operands(20241218);
        for (int i = 0; i < pairsPerOperation; ++i) {
            ExtendedFloat a = operands.next();
            ExtendedFloat b = operands.partnerOf(a);
            ExtendedFloat software = operation.software(a, b);
            long double hardware = operation.hardware(toLongDouble(a), toLongDouble(b));
            ASSERT_EQ(software, fromLongDouble(hardware)) << a << ' ' << operation.name << ' ' << b;
            // Equality cannot tell the two zeros apart, so the sign is compared separately; exact
            // cancellations produce such zeros.
            ASSERT_EQ(software.isNegative(), std::signbit(hardware))
                << a << ' ' << operation.name << ' ' << b;
        }
    }
}

} // namespace
