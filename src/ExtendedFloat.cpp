#include "src/ExtendedFloat.h"

#include "src/Wide128.h"

#include <bit>
#include <cassert>
#include <cmath>
#include <ios>
#include <ostream>
#include <string>

namespace jfet {

namespace {

constexpr int significandBits = 64;

// Headroom for the exact sum: the larger addend's significand is placed at bits 125..62 of a 128-bit word,
// leaving room for a carry above and 62 bits below for the aligned smaller addend.
constexpr int sumGuardBits = 62;

int highestSetBit(Wide128 value) {
    if (value.high() != 0)
        return 127 - std::countl_zero(value.high());
    return 63 - std::countl_zero(value.low());
}

Wide128 lowBitsMask(int count) {
    return (Wide128{1} << count) - 1;
}

// The result of one operation: the exact magnitude is (mantissa + fraction) x 2^exponent, where `inexact`
// says whether an unknown fraction strictly between 0 and 1 was cut off below the mantissa. Rounding it once
// to 64 bits, to nearest, ties to even, gives the operation's result.
struct ExactResult {
    bool negative = false;
    Wide128 mantissa = 0;
    int exponent = 0;
    bool inexact = false;
};

// The one place where exact results become 64-bit values.
ExtendedFloat roundToExtended(const ExactResult& exact) {
    if (exact.mantissa == 0) {
        assert(!exact.inexact && "a cut-off fraction needs a non-zero mantissa above it");
        return ExtendedFloat::fromParts(exact.negative, 0, 0);
    }
    int top = highestSetBit(exact.mantissa);
    if (top < significandBits) {
        // At most 64 bits: exact, only normalised. No operation cuts a fraction off a result this short.
        assert(!exact.inexact && "a short mantissa must be exact");
        return ExtendedFloat::fromParts(exact.negative, exact.mantissa.low(), exact.exponent);
    }
    int dropped = top - (significandBits - 1);
    Wide128 kept = exact.mantissa >> dropped;
    Wide128 rest = exact.mantissa & lowBitsMask(dropped);
    Wide128 half = Wide128{1} << (dropped - 1);
    bool aboveHalf = rest > half || (rest == half && exact.inexact);
    bool tieToOdd = rest == half && !exact.inexact && (kept.low() & 1) != 0;
    if (aboveHalf || tieToOdd)
        ++kept;
    if (kept.high() != 0) { // rounded up to the next power of two
        kept >>= 1;
        ++dropped;
    }
    return ExtendedFloat::fromParts(exact.negative, kept.low(), exact.exponent + dropped);
}

// Magnitudes of normalised values compare by exponent first, then by significand.
bool magnitudeBelow(const ExtendedFloat& a, const ExtendedFloat& b) {
    if (a.isZero() || b.isZero())
        return a.isZero() && !b.isZero();
    if (a.exponent() != b.exponent())
        return a.exponent() < b.exponent();
    return a.significand() < b.significand();
}

// The aligned smaller addend. Bits shifted out below the word are folded into its lowest bit (a sticky bit):
// that happens only when the addends lie more than 62 binary places apart, where the lowest bit sits more
// than 60 places below the rounding position, so it decides exactness and the side of a half just as the
// lost bits would.
Wide128 alignedAddend(std::uint64_t significand, int shift) {
    Wide128 placed = Wide128{significand} << sumGuardBits;
    if (shift >= 126)
        return 1;
    Wide128 aligned = placed >> shift;
    if ((placed & lowBitsMask(shift)) != 0)
        aligned |= 1;
    return aligned;
}

} // namespace

ExtendedFloat ExtendedFloat::fromInt(std::int64_t value) {
    bool negative = value < 0;
    // Negating in unsigned arithmetic keeps the magnitude of the smallest int64 exact.
    std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    return fromParts(negative, magnitude, 0);
}

ExtendedFloat ExtendedFloat::fromParts(bool negative, std::uint64_t significand, int exponent) {
    if (significand == 0)
        return ExtendedFloat(negative, 0, 0);
    int shift = std::countl_zero(significand);
    return ExtendedFloat(negative, significand << shift, exponent - shift);
}

ExtendedFloat operator+(const ExtendedFloat& a, const ExtendedFloat& b) {
    if (a.isZero() && b.isZero())
        return ExtendedFloat::fromParts(a.isNegative() && b.isNegative(), 0, 0);
    if (b.isZero())
        return a;
    if (a.isZero())
        return b;
    const ExtendedFloat& larger = magnitudeBelow(a, b) ? b : a;
    const ExtendedFloat& smaller = magnitudeBelow(a, b) ? a : b;
    Wide128 big = Wide128{larger.significand()} << sumGuardBits;
    Wide128 small = alignedAddend(smaller.significand(), larger.exponent() - smaller.exponent());
    ExactResult exact;
    exact.exponent = larger.exponent() - sumGuardBits;
    if (a.isNegative() == b.isNegative()) {
        exact.negative = larger.isNegative();
        exact.mantissa = big + small;
    } else {
        exact.mantissa = big - small;
        // An exact zero difference is +0 when rounding to nearest.
        exact.negative = exact.mantissa != 0 && larger.isNegative();
    }
    return roundToExtended(exact);
}

ExtendedFloat operator-(const ExtendedFloat& a) {
    return ExtendedFloat::fromParts(!a.isNegative(), a.significand(), a.exponent());
}

ExtendedFloat operator-(const ExtendedFloat& a, const ExtendedFloat& b) {
    return a + (-b);
}

ExtendedFloat operator*(const ExtendedFloat& a, const ExtendedFloat& b) {
    ExactResult exact;
    exact.negative = a.isNegative() != b.isNegative();
    if (a.isZero() || b.isZero())
        return ExtendedFloat::fromParts(exact.negative, 0, 0);
    exact.mantissa = Wide128::product(a.significand(), b.significand()); // exact: at most 128 bits
    exact.exponent = a.exponent() + b.exponent();
    return roundToExtended(exact);
}

ExtendedFloat operator/(const ExtendedFloat& a, const ExtendedFloat& b) {
    assert(!b.isZero() && "division by zero");
    ExactResult exact;
    exact.negative = a.isNegative() != b.isNegative();
    if (a.isZero())
        return ExtendedFloat::fromParts(exact.negative, 0, 0);
    // 2^64 x a / b has 64 or 65 integer bits; one more quotient bit from the remainder makes at least 65,
    // enough to round, and the final remainder says whether anything is left below.
    Wide128 numerator = Wide128{a.significand()} << 64;
    Wide128Division division = divide(numerator, b.significand());
    Wide128 quotient = division.quotient;
    Wide128 remainder = division.remainder;
    Wide128 twiceRemainder = remainder << 1;
    bool nextBit = twiceRemainder >= b.significand();
    if (nextBit)
        twiceRemainder -= b.significand();
    exact.mantissa = (quotient << 1) | Wide128{nextBit ? 1U : 0U};
    exact.exponent = a.exponent() - b.exponent() - 65;
    exact.inexact = twiceRemainder != 0;
    return roundToExtended(exact);
}

bool operator==(const ExtendedFloat& a, const ExtendedFloat& b) {
    if (a.isZero() || b.isZero())
        return a.isZero() && b.isZero();
    return a.isNegative() == b.isNegative() && a.significand() == b.significand() &&
           a.exponent() == b.exponent();
}

std::weak_ordering operator<=>(const ExtendedFloat& a, const ExtendedFloat& b) {
    // Without underflow a difference rounds to zero only when it is exactly zero, so its sign orders a and b.
    ExtendedFloat difference = a - b;
    if (difference.isZero())
        return std::weak_ordering::equivalent;
    return difference.isNegative() ? std::weak_ordering::less : std::weak_ordering::greater;
}

std::int64_t ExtendedFloat::roundToInt() const {
    if (isZero())
        return 0;
    Wide128 magnitude;
    if (exponent_ >= 0) {
        // Normalised, so the magnitude is at least 2^63: only the smallest int64 fits.
        assert(exponent_ == 0 && negative_ && significand_ == std::uint64_t{1} << 63 && "out of int64 range");
        magnitude = significand_;
    } else if (exponent_ < -significandBits) {
        return 0; // below 1/2
    } else {
        int dropped = -exponent_;
        magnitude = Wide128{significand_} >> dropped;
        Wide128 rest = Wide128{significand_} & lowBitsMask(dropped);
        Wide128 half = Wide128{1} << (dropped - 1);
        if (rest > half || (rest == half && (magnitude.low() & 1) != 0))
            ++magnitude;
        assert(magnitude <= (Wide128{1} << 63) - (negative_ ? 0 : 1) && "out of int64 range");
    }
    // Negating in unsigned arithmetic keeps the smallest int64 exact.
    std::uint64_t bits = magnitude.low();
    return static_cast<std::int64_t>(negative_ ? 0 - bits : bits);
}

double ExtendedFloat::toDouble() const {
    double magnitude = std::ldexp(static_cast<double>(significand_), exponent_);
    return negative_ ? -magnitude : magnitude;
}

namespace {

std::string integerText(Wide128 value) {
    std::string reversed;
    do {
        Wide128Division division = divide(value, 10);
        reversed += static_cast<char>('0' + static_cast<int>(division.remainder));
        value = division.quotient;
    } while (value != 0);
    return {reversed.rbegin(), reversed.rend()};
}

// Decimal digits of the magnitude, exact for the values this program meets (binary point at most 120 places
// below the significand's top), cut after 22 fraction digits.
std::string decimalText(std::uint64_t significand, int exponent) {
    constexpr int maxFractionBits = 120;
    constexpr int maxFractionDigits = 22;
    if (exponent >= 0 && exponent < 64)
        return integerText(Wide128{significand} << exponent);
    if (exponent >= 0 || exponent < -maxFractionBits)
        return std::to_string(std::ldexp(static_cast<double>(significand), exponent));
    int fractionBits = -exponent;
    Wide128 fraction = Wide128{significand} & lowBitsMask(fractionBits);
    std::string text = integerText(Wide128{significand} >> fractionBits);
    if (fraction != 0)
        text += '.';
    for (int digits = 0; fraction != 0 && digits < maxFractionDigits; ++digits) {
        fraction *= 10; // fits: fraction < 2^120
        text += static_cast<char>('0' + static_cast<int>((fraction >> fractionBits).low()));
        fraction &= lowBitsMask(fractionBits);
    }
    if (fraction != 0)
        text += "...";
    return text;
}

} // namespace

std::ostream& operator<<(std::ostream& out, const ExtendedFloat& value) {
    const char* sign = value.isNegative() ? "-" : "";
    std::ios_base::fmtflags flags = out.flags();
    out << sign << decimalText(value.significand(), value.exponent()) << " (" << sign << "0x" << std::hex
        << value.significand() << std::dec << 'p' << value.exponent() << ')';
    out.flags(flags);
    return out;
}

} // namespace jfet
