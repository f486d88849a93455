#pragma once

#include <bit>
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

namespace wide128_detail {

// (high x 2^64 + low) / divisor for high < divisor, so that the quotient fits 64 bits: two steps of long
// division in base 2^32 on the normalised divisor, each digit estimated from the divisor's top half and
// corrected at most twice (the classic schoolbook method). Replaces a loop of 64 one-bit steps, the costliest
// part of the extended format's division.
struct NarrowDivision {
    std::uint64_t quotient = 0;
    std::uint64_t remainder = 0;
};

// One base-2^32 quotient digit of (top x 2^32 + next) / divisor, for a normalised divisor and top < divisor.
struct DigitStep {
    std::uint64_t digit = 0;
    std::uint64_t remainder = 0; // top x 2^32 + next - digit x divisor, below the divisor
};

constexpr DigitStep divideOneDigit(std::uint64_t top, std::uint64_t next, std::uint64_t divisor) {
    constexpr std::uint64_t base = std::uint64_t{1} << 32;
    const std::uint64_t divisorHigh = divisor >> 32, divisorLow = divisor & (base - 1);
    std::uint64_t digit = top / divisorHigh;
    std::uint64_t partial = top - digit * divisorHigh;
    // The estimate from the top half is never too small and at most 2 too large.
    while (digit >= base || digit * divisorLow > ((partial << 32) | next)) {
        --digit;
        partial += divisorHigh;
        if (partial >= base)
            break;
    }
    // Computed modulo 2^64: the true value is below the divisor, so it fits.
    return {digit, ((top << 32) | next) - digit * divisor};
}

constexpr NarrowDivision divideNarrow(std::uint64_t high, std::uint64_t low, std::uint64_t divisor) {
    const int shift = std::countl_zero(divisor);
    divisor <<= shift;
    const std::uint64_t top = shift == 0 ? high : (high << shift) | (low >> (64 - shift));
    const std::uint64_t rest = low << shift;
    const DigitStep upper = divideOneDigit(top, rest >> 32, divisor);
    const DigitStep lower = divideOneDigit(upper.remainder, rest & 0xFFFFFFFF, divisor);
    return {(upper.digit << 32) | lower.digit, lower.remainder >> shift};
}

} // namespace wide128_detail

// The quotient and remainder of a by a non-zero 64-bit divisor.
[[nodiscard]] constexpr Wide128Division divide(Wide128 a, std::uint64_t divisor) {
    // The high half divides directly; its remainder, below the divisor, then leads the low half.
    const std::uint64_t quotientHigh = a.high() / divisor;
    const wide128_detail::NarrowDivision low =
        wide128_detail::divideNarrow(a.high() % divisor, a.low(), divisor);
    return {{quotientHigh, low.quotient}, low.remainder};
}

} // namespace jfet
