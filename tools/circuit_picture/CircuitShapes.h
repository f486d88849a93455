#pragma once

#include "drawing/Color.h"

#include <span>
#include <vector>

namespace circuit {

// The picture's own colours besides white, black and silver.
inline constexpr drawing::TColor kChannelYellow = drawing::TColor::fromRgb(255, 255, 0);
inline constexpr drawing::TColor kGateTeal = drawing::TColor::fromRgb(83, 172, 146);

// A filled rectangle, columns and rows inclusive.
struct Fill {
    drawing::TColor colour;
    int left, right;
    int top, bottom;
};

// Black runs of columns on a band of rows, columns and rows inclusive.
struct ColumnRun {
    int first, last;
};
struct RowRuns {
    int firstRow, lastRow;
    std::vector<ColumnRun> runs;
};

// A shift of a whole drawing, in columns and rows.
struct Offset {
    int columns, rows;
};

// The transistor, its contacts and the wiring, in painting order: a later fill paints over an earlier one.
std::span<const Fill> circuitFills();

// The U_GS battery (its two plates and the "+" sign right of the long plate) and the arrow across it; the
// U_DS battery is the same drawing moved, its "+" one column further right than the rest.
std::span<const Fill> batteryPlates();
std::span<const Fill> batteryPlusSign();
std::span<const RowRuns> batteryArrowHead();
inline constexpr Offset kUdsBatteryOffset{199, 155};
inline constexpr Offset kUdsPlusSignOffset{200, 155};
// The arrow's lower shaft: the two diagonals x + y = 204 and 205 within these bounds (for U_GS).
struct Diagonal {
    int firstSum, lastSum;
    int left, right;
    int top, bottom;
};
inline constexpr Diagonal kArrowLowerShaft{204, 205, 89, 105, 99, 116};

// The milliammeter's ring, upper half: the lower half mirrors it about the ring's centre.
std::span<const RowRuns> meterRingUpperHalf();
inline constexpr int kMeterMirrorSum = 419; // row y of the lower half takes the columns of row 419 - y
// The one row of the lower half that is not the mirror image.
const RowRuns& meterRingRowException();

// The meter's scale: arc and ticks, every black pixel.
std::span<const RowRuns> meterScale();

} // namespace circuit
