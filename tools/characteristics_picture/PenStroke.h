#pragma once

#include "CentreLine.h"

namespace characteristics {

// The rows a stroke covers in one column, both inclusive.
struct RowRun {
    int top = 0;
    int bottom = 0;

    friend constexpr bool operator==(const RowRun&, const RowRun&) = default;
};

// The part of a centre line that a round pen strokes: the pen's centre runs along the line from firstX to
// lastX, and a pixel is covered when its centre lies within the pen's radius of the pen's centre somewhere on
// the way. A steep line thus covers more rows per column than a flat one, and neighbouring columns always
// overlap, so the stroke has no gaps.
struct PenPath {
    const CentreLine& line;
    double radius = 1;
    double firstX = 0;
    double lastX = 0;
};

// The rows the pen covers in the column.
[[nodiscard]] RowRun penRowsInColumn(const PenPath& path, int column);

} // namespace characteristics
