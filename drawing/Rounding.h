#pragma once

namespace drawing {

// Whole numbers from doubles without the C library's maths functions: a program that calls them maps pages
// of that library it otherwise never reads. Each is exact for values well inside int's range.

// The largest whole number not above `value`.
[[nodiscard]] constexpr int floorToInt(double value) {
    const int truncated = int(value);
    return double(truncated) > value ? truncated - 1 : truncated;
}

// The smallest whole number not below `value`.
[[nodiscard]] constexpr int ceilToInt(double value) {
    const int truncated = int(value);
    return double(truncated) < value ? truncated + 1 : truncated;
}

// The nearest whole number, halves away from zero.
[[nodiscard]] constexpr int roundToInt(double value) {
    const int truncated = int(value);
    // Exact: the whole part taken off a double in int's range leaves its fraction unrounded.
    const double fraction = value - double(truncated);
    if (fraction >= 0.5)
        return truncated + 1;
    if (fraction <= -0.5)
        return truncated - 1;
    return truncated;
}

} // namespace drawing
