#include "src/Formulas.h"

#include <cassert>
#include <cstdint>
#include <cstdlib>

namespace jfet {

namespace {

ExtendedFloat exactly(std::int64_t value) {
    return ExtendedFloat::fromInt(value);
}

int rounded(const ExtendedFloat& value) {
    std::int64_t result = value.roundToInt();
    assert(result >= INT32_MIN && result <= INT32_MAX && "formula result out of int range");
    return static_cast<int>(result);
}

} // namespace

int TimerInterval(int y) {
    // Every row the operating point lies below the highest plateau (y = 37) adds 80/230 ms to the fastest
    // pace of 20 ms.
    std::int32_t scaledRows = (y - 37) * 80;
    return rounded(exactly(scaledRows) / exactly(230)) + 20;
}

ExtendedFloat ElectronPathRise(int G, int D, int P, int h) {
    // Growth of the layers along the gate, reduced once the channel is pinched.
    int W = 28 - 8 * G - 8 * D + 7 * P * (G + D - 4);
    // The order of these steps, each rounded, decides the last bit of the result and so, at halves, the
    // pixel.
    ExtendedFloat a = exactly(W * (h - 100)) / exactly(28 - 8 * G);
    a = a * exactly(P - 1);
    a = exactly(100) - a;
    return a - exactly(h);
}

ExtendedFloat ElectronTopOffsetAlong(const ExtendedFloat& rise, int G, int D, int O, int L) {
    ExtendedFloat a = rise * exactly(L - 230 + 4 * G);
    return a / exactly(8 * G + 140 + O * D);
}

ExtendedFloat ElectronTopOffsetValue(int G, int D, int P, int O, int h, int L) {
    return ElectronTopOffsetAlong(ElectronPathRise(G, D, P, h), G, D, O, L);
}

int ElectronTopOffset(int G, int D, int P, int O, int h, int L) {
    return rounded(ElectronTopOffsetValue(G, D, P, O, h, L));
}

int ElectronTopOffsetFrom(const ExtendedFloat& rise, int G, int D, int O, int L) {
    return rounded(ElectronTopOffsetAlong(rise, G, D, O, L));
}

NeedleEnd NeedleEndPoint(int y) {
    // The tip's row first, then its column; neither quotient is ever a half.
    int tipRow = rounded(exactly(std::abs(150 - y)) / exactly(15)) + 15;
    int tipColumn = rounded(exactly((265 - y) * 40) / exactly(228));
    return {tipColumn, tipRow};
}

} // namespace jfet
