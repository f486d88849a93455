#pragma once

#include <compare>
#include <cstdint>

namespace jfet {

// An unsigned 128-bit integer on two 64-bit halves, for the exact intermediate results of the extended
// format. Written in standard C++ only, so every compiler gives the same bits; arithmetic wraps modulo 2^128
// like the built-in unsigned types.
class Wide128 {
  public:
    constexpr Wide128() = default;
    constexpr Wide128(std::uint64_t value) : low_(value) {} // NOLINT: widening is exact, as for built-ins
    constexpr Wide128(std::uint64_t high, std::uint64_t low) : high_(high), low_(low) {}

    [[nodiscard]] constexpr std::uint64_t high() const { return high_; }
    [[nodiscard]] constexpr std::uint64_t low() const { return low_; }

    // The full product of two 64-bit values.
    [[nodiscard]] static constexpr Wide128 product(std::uint64_t a, std::uint64_t b) {
        constexpr std::uint64_t halfMask = 0xFFFFFFFF;
        std::uint64_t aLow = a & halfMask, aHigh = a >> 32;
        std::uint64_t bLow = b & halfMask, bHigh = b >> 32;
        std::uint64_t lowLow = aLow * bLow;
        std::uint64_t highLow = aHigh * bLow;
        std::uint64_t lowHigh = aLow * bHigh;
        std::uint64_t highHigh = aHigh * bHigh;
        // The middle column: at most 3 x (2^32 - 1), no overflow in 64 bits.
        std::uint64_t middle = (lowLow >> 32) + (highLow & halfMask) + (lowHigh & halfMask);
        return {highHigh + (highLow >> 32) + (lowHigh >> 32) + (middle >> 32),
                (middle << 32) | (lowLow & halfMask)};
    }

    friend constexpr Wide128 operator+(Wide128 a, Wide128 b) {
        std::uint64_t low = a.low_ + b.low_;
        return {a.high_ + b.high_ + (low < a.low_ ? 1 : 0), low};
    }
    friend constexpr Wide128 operator-(Wide128 a, Wide128 b) {
        return {a.high_ - b.high_ - (a.low_ < b.low_ ? 1 : 0), a.low_ - b.low_};
    }
    // The low 128 bits of the product.
    friend constexpr Wide128 operator*(Wide128 a, std::uint64_t b) {
        Wide128 lowPart = product(a.low_, b);
        return {lowPart.high_ + a.high_ * b, lowPart.low_};
    }

    // Shifts by 0 to 127 places.
    friend constexpr Wide128 operator<<(Wide128 a, int count) {
        if (count == 0)
            return a;
        if (count >= 64)
            return {a.low_ << (count - 64), 0};
        return {(a.high_ << count) | (a.low_ >> (64 - count)), a.low_ << count};
    }
    friend constexpr Wide128 operator>>(Wide128 a, int count) {
        if (count == 0)
            return a;
        if (count >= 64)
            return {0, a.high_ >> (count - 64)};
        return {a.high_ >> count, (a.low_ >> count) | (a.high_ << (64 - count))};
    }

    friend constexpr Wide128 operator&(Wide128 a, Wide128 b) { return {a.high_ & b.high_, a.low_ & b.low_}; }
    friend constexpr Wide128 operator|(Wide128 a, Wide128 b) { return {a.high_ | b.high_, a.low_ | b.low_}; }

    constexpr Wide128& operator+=(Wide128 b) { return *this = *this + b; }
    constexpr Wide128& operator-=(Wide128 b) { return *this = *this - b; }
    constexpr Wide128& operator*=(std::uint64_t b) { return *this = *this * b; }
    constexpr Wide128& operator>>=(int count) { return *this = *this >> count; }
    constexpr Wide128& operator&=(Wide128 b) { return *this = *this & b; }
    constexpr Wide128& operator|=(Wide128 b) { return *this = *this | b; }
    constexpr Wide128& operator++() { return *this = *this + 1; }

    // Ordered as numbers: the high half first.
    friend constexpr bool operator==(const Wide128& a, const Wide128& b) = default;
    friend constexpr std::strong_ordering operator<=>(const Wide128& a, const Wide128& b) = default;

  private:
    std::uint64_t high_ = 0;
    std::uint64_t low_ = 0;
};

struct Wide128Division {
    Wide128 quotient;
    std::uint64_t remainder = 0;
};

// The quotient and remainder of a by a non-zero 64-bit divisor.
[[nodiscard]] constexpr Wide128Division divide(Wide128 a, std::uint64_t divisor) {
    // The high half divides directly; its remainder r < divisor then leads the low half, one bit at a time
    // (r stays below the divisor, so 2r + 1 overflows 64 bits only when the shifted-out top bit was set).
    std::uint64_t quotientHigh = a.high() / divisor;
    std::uint64_t remainder = a.high() % divisor;
    std::uint64_t quotientLow = 0;
    for (int bit = 63; bit >= 0; --bit) {
        bool carry = (remainder >> 63) != 0;
        remainder = (remainder << 1) | ((a.low() >> bit) & 1);
        quotientLow <<= 1;
        if (carry || remainder >= divisor) {
            remainder -= divisor;
            quotientLow |= 1;
        }
    }
    return {{quotientHigh, quotientLow}, remainder};
}

} // namespace jfet
