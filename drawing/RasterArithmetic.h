#pragma once

#include <cassert>
#include <compare>
#include <cstdint>

// Integer helpers of the rasteriser: division rounded one fixed way whatever the signs, and products too
// wide for 64 bits.
namespace drawing::raster::arithmetic {

// Rounds towards minus infinity (the language's division rounds towards zero).
[[nodiscard]] constexpr std::int64_t floorDiv(std::int64_t numerator, std::int64_t denominator) {
    assert(denominator > 0 && "floorDiv by a denominator that is not positive");
    const std::int64_t quotient = numerator / denominator;
    return numerator % denominator < 0 ? quotient - 1 : quotient;
}

// Rounds towards plus infinity.
[[nodiscard]] constexpr std::int64_t ceilDiv(std::int64_t numerator, std::int64_t denominator) {
    assert(denominator > 0 && "ceilDiv by a denominator that is not positive");
    const std::int64_t quotient = numerator / denominator;
    return numerator % denominator > 0 ? quotient + 1 : quotient;
}

// An unsigned 128-bit product, high word first so that comparing the pair compares the values.
struct WideProduct {
    std::uint64_t high = 0;
    std::uint64_t low = 0;

    friend constexpr auto operator<=>(const WideProduct&, const WideProduct&) = default;
};

// a * b in full, from four 32 x 32-bit partial products.
[[nodiscard]] constexpr WideProduct multiplyWide(std::uint64_t a, std::uint64_t b) {
    constexpr std::uint64_t kLowHalf = 0xFFFFFFFFu;
    const std::uint64_t aLow = a & kLowHalf, aHigh = a >> 32;
    const std::uint64_t bLow = b & kLowHalf, bHigh = b >> 32;
    const std::uint64_t lowLow = aLow * bLow;
    const std::uint64_t lowHigh = aLow * bHigh;
    const std::uint64_t highLow = aHigh * bLow;
    const std::uint64_t highHigh = aHigh * bHigh;
    // The middle column's sum cannot overflow: each term is below 2^32.
    const std::uint64_t middle = (lowLow >> 32) + (lowHigh & kLowHalf) + (highLow & kLowHalf);
    return {highHigh + (lowHigh >> 32) + (highLow >> 32) + (middle >> 32),
            (middle << 32) | (lowLow & kLowHalf)};
}

// Whether a * b <= c * d, both products taken in full.
[[nodiscard]] constexpr bool productAtMost(std::uint64_t a, std::uint64_t b, std::uint64_t c,
                                           std::uint64_t d) {
    return multiplyWide(a, b) <= multiplyWide(c, d);
}

} // namespace drawing::raster::arithmetic
