#pragma once

#include <compare>
#include <cstdint>
#include <iosfwd>

namespace jfet {

// A binary floating-point number in the extended format, computed with integers only.
//
// Contract:
// - A value is (-1)^sign x significand x 2^exponent with a 64-bit significand whose integer bit is explicit:
//   every non-zero value is normalised, its significand's top bit set, so it carries 64 significant bits.
// - Each operation (+, -, *, /) returns its exact result rounded once to 64 significant bits, to nearest,
//   a result exactly halfway between two neighbours going to the one with the even significand. These are
//   the results of an x87 unit at extended precision, but they do not depend on what the compiler at hand
//   makes of `long double` (80 bits, 64 bits or 128 bits).
// - Integers convert exactly (every 64-bit integer fits the significand).
// - Only finite values exist: no infinities, no NaN, no subnormals. The exponent is a plain int, far wider
//   than the magnitudes this program meets need, so nothing overflows or underflows. Dividing by zero is a
//   programmer error and asserts.
// - Zero keeps a sign as in IEEE arithmetic (-0 and +0 compare equal); it never shows in a rounded result.
class ExtendedFloat {
  public:
    constexpr ExtendedFloat() = default; // +0

    // Exactly the integer `value`.
    [[nodiscard]] static ExtendedFloat fromInt(std::int64_t value);
    // Exactly (-1)^negative x significand x 2^exponent; any significand is accepted and normalised.
    [[nodiscard]] static ExtendedFloat fromParts(bool negative, std::uint64_t significand, int exponent);

    [[nodiscard]] bool isZero() const { return significand_ == 0; }
    [[nodiscard]] bool isNegative() const { return negative_; }
    // The normalised significand (top bit set, or 0 for zero) and the exponent of its lowest bit, so that the
    // magnitude is significand() x 2^exponent().
    [[nodiscard]] std::uint64_t significand() const { return significand_; }
    [[nodiscard]] int exponent() const { return exponent_; }

    // The nearest integer; a value exactly halfway goes to the even neighbour (6.5 -> 6, 7.5 -> 8,
    // -0.5 -> 0). The result must fit in 64 signed bits.
    [[nodiscard]] std::int64_t roundToInt() const;
    // The nearest double, for printing and rough checks only.
    [[nodiscard]] double toDouble() const;

    friend ExtendedFloat operator+(const ExtendedFloat& a, const ExtendedFloat& b);
    friend ExtendedFloat operator-(const ExtendedFloat& a, const ExtendedFloat& b);
    friend ExtendedFloat operator*(const ExtendedFloat& a, const ExtendedFloat& b);
    friend ExtendedFloat operator/(const ExtendedFloat& a, const ExtendedFloat& b);
    friend ExtendedFloat operator-(const ExtendedFloat& a);

    // Ordered by value; +0 and -0 are equal.
    friend bool operator==(const ExtendedFloat& a, const ExtendedFloat& b);
    friend std::weak_ordering operator<=>(const ExtendedFloat& a, const ExtendedFloat& b);

  private:
    constexpr ExtendedFloat(bool negative, std::uint64_t significand, int exponent)
        : negative_(negative), significand_(significand), exponent_(exponent) {}

    bool negative_ = false;
    std::uint64_t significand_ = 0;
    int exponent_ = 0;
};

// Prints the value in decimal (exact, or cut after 22 fraction digits) and its exact binary form, e.g.
// "11.5 (0xb800000000000000p-60)".
std::ostream& operator<<(std::ostream& out, const ExtendedFloat& value);

} // namespace jfet
