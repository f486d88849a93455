#pragma once

#include "src/ExtendedFloat.h"

#include <ostream>

namespace jfet {

// The three formulas of the program that divide. Each is evaluated step by step in the extended format
// (ExtendedFloat: 64-bit significand, every operation rounded to nearest, ties to even) and rounded to a
// whole number the same way, so the pixels and milliseconds come out alike on every compiler.

// Timer interval in milliseconds for the operating point on row y of the characteristics picture: the
// electrons' pace follows the drain current, 20 ms at the largest current (y = 37) to 99 ms at none (y =
// 265).
int TimerInterval(int y);

// Vertical displacement of an electron from its home row h at Left L, before rounding, for the state
// G = Ugs, D = Uds, P = Pinched, O = ChannelOpen.
ExtendedFloat ElectronTopOffsetValue(int G, int D, int P, int O, int h, int L);

// The same in two parts, so that a tick computes only the second: the first four steps, which depend on the
// state and the home row h alone (the path's rise from h to its drain end, unscaled), and the last two, for
// Left L. ElectronTopOffsetAlong(ElectronPathRise(G, D, P, h), G, D, O, L) is ElectronTopOffsetValue.
ExtendedFloat ElectronPathRise(int G, int D, int P, int h);
ExtendedFloat ElectronTopOffsetAlong(const ExtendedFloat& rise, int G, int D, int O, int L);

// The electron's Top minus its home row h: its straight path from h at the source end of the depletion
// layers (column 230 - 4G) towards row 100 at their drain end (column 370 + 4G + O x D), reaching row 100
// there when pinched.
int ElectronTopOffset(int G, int D, int P, int O, int h, int L);
// ElectronTopOffset from the rise of ElectronPathRise(G, D, P, h).
int ElectronTopOffsetFrom(const ExtendedFloat& rise, int G, int D, int O, int L);

// The milliammeter needle's tip, in the meter box's own coordinates.
struct NeedleEnd {
    int x = 0;
    int y = 0;

    friend bool operator==(const NeedleEnd&, const NeedleEnd&) = default;
};

inline std::ostream& operator<<(std::ostream& out, const NeedleEnd& end) {
    return out << '(' << end.x << ", " << end.y << ')';
}

// Needle tip for the operating point on row y: x grows with the current from 0 (y = 265) to 40 (y = 37);
// y follows a flat roof over the dial's scale arc, 15 at y = 150 and one row lower per 15 rows either side.
NeedleEnd NeedleEndPoint(int y);

} // namespace jfet
