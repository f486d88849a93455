#pragma once

// The electron's displacement evaluated step by step in any number type, so that the software extended
// format can be set beside the hardware's long double and beside plain doubles.

#include "FormulasTestData.h"
#include "src/ExtendedFloat.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <type_traits>

namespace formulas_test {

template <typename Number>
Number exactly(int value) {
    if constexpr (std::is_same_v<Number, jfet::ExtendedFloat>)
        return jfet::ExtendedFloat::fromInt(value);
    else
        return static_cast<Number>(value);
}

// Nearest integer, halves to even (the hardware types rely on the default rounding mode).
template <typename Number>
std::int64_t roundHalfEven(const Number& value) {
    if constexpr (std::is_same_v<Number, jfet::ExtendedFloat>)
        return value.roundToInt();
    else
        return static_cast<std::int64_t>(std::nearbyint(value));
}

// The value after each of the six steps, in order.
template <typename Number>
std::array<Number, 6> electronSteps(const BiasState& s, int h, int L) {
    int W = 28 - 8 * s.G - 8 * s.D + 7 * s.P * (s.G + s.D - 4);
    std::array<Number, 6> after{};
    after[0] = exactly<Number>(W * (h - 100)) / exactly<Number>(28 - 8 * s.G);
    after[1] = after[0] * exactly<Number>(s.P - 1);
    after[2] = exactly<Number>(100) - after[1];
    after[3] = after[2] - exactly<Number>(h);
    after[4] = after[3] * exactly<Number>(L - 230 + 4 * s.G);
    after[5] = after[4] / exactly<Number>(8 * s.G + 140 + s.O * s.D);
    return after;
}

} // namespace formulas_test
