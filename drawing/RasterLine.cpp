#include "Raster.h"
#include "RasterArithmetic.h"
#include "RasterRules.h"
#include "RasterSpan.h"

#include <algorithm>
#include <cassert>
#include <cstdint>

// Lines: with a 1-pixel pen the pixels nearest to the exact line, one per step along the major axis (the axis
// of the larger extent, columns when the extents are equal), from the start point up to but not including the
// end point. A wider pen adds, at every step, its spread across the line (rules::penSpread) and reaches the
// end point (rules::kWideLineIncludesEnd).
namespace drawing::raster {

namespace {

using arithmetic::ceilDiv;
using arithmetic::floorDiv;

// One axis of a line: where it starts, which way it runs and how far.
struct Axis {
    std::int64_t start = 0;
    int sign = 1;
    std::int64_t length = 0; // |end - start|
};

Axis axisBetween(std::int64_t start, std::int64_t end) {
    return {start, end < start ? -1 : 1, end < start ? start - end : end - start};
}

// A slanted line's steps 0 .. lastStep along its major axis. At step i the exact line lies
// i * minor.length / major.length pixels along the minor axis; the step's pixel is the nearest one, a halfway
// point going to the larger device coordinate (rules::kHalfwayTakesLarger).
struct SlantedLine {
    Axis major;
    Axis minor; // minor.length is at most major.length; 0 for a horizontal or vertical line, drawn apart
    std::int64_t lastStep = 0;

    // Rounding half up or half down in device space is, counted along a minor axis that runs the other way,
    // the opposite: one pixel is taken off the numerator where a halfway point must round towards the start.
    [[nodiscard]] std::int64_t tieBias() const {
        return (minor.sign < 0) == rules::kHalfwayTakesLarger ? 1 : 0;
    }

    // The minor offset, counted from the start in the minor axis's direction, of the pixel at `step`.
    [[nodiscard]] std::int64_t offsetAt(std::int64_t step) const {
        return floorDiv(2 * step * minor.length + major.length - tieBias(), 2 * major.length);
    }
    // The first step whose minor offset is at least `offset`: offsetAt inverted.
    [[nodiscard]] std::int64_t firstStepAt(std::int64_t offset) const {
        return ceilDiv((2 * offset - 1) * major.length + tieBias(), 2 * minor.length);
    }
    [[nodiscard]] std::int64_t lastOffset() const { return offsetAt(lastStep); }
};

// Device coordinates start + sign * first .. start + sign * last as a half-open range, whichever way the axis
// runs.
Range64 devicePositions(const Axis& axis, std::int64_t first, std::int64_t last) {
    const std::int64_t a = axis.start + axis.sign * first;
    const std::int64_t b = axis.start + axis.sign * last;
    return {std::min(a, b), std::max(a, b) + 1};
}

Range64 widened(const Range64& range, rules::PenSpread spread) {
    return {range.begin - spread.before, range.end + spread.after};
}

// Offsets from the start, in the axis's direction, whose device position lies within -before .. +after of
// `device` (the pen's spread seen from the pixels it covers).
Range64 offsetsCovering(const Axis& axis, std::int64_t device, rules::PenSpread spread) {
    const std::int64_t offset = (device - axis.start) * axis.sign;
    if (axis.sign > 0)
        return {offset - spread.after, offset + spread.before + 1};
    return {offset - spread.before, offset + spread.after + 1};
}

// A horizontal or vertical line, spread by the pen, is exactly its bounding rectangle.
void drawAxisAligned(Surface& surface, const Range64& columns, const Range64& rows, TColor color) {
    for (auto y = int(rows.begin); y < int(rows.end); ++y)
        fillSpan64(surface, y, columns.begin, columns.end, color);
}

// A flat line (columns major): each row takes the run of steps whose pixels, spread by the pen, fall on it.
void drawFlat(Surface& surface, const SlantedLine& line, const Range64& rows, rules::PenSpread spread,
              TColor color) {
    const Range64 reachable{0, line.lastOffset() + 1};
    for (auto y = int(rows.begin); y < int(rows.end); ++y) {
        const Range64 offsets = offsetsCovering(line.minor, y, spread).intersected(reachable);
        if (offsets.isEmpty())
            continue;
        // Every offset of `reachable` is taken by at least one step: a flat line moves at most one row a
        // step.
        const std::int64_t firstStep = std::max<std::int64_t>(0, line.firstStepAt(offsets.begin));
        const std::int64_t lastStep = std::min(line.lastStep, line.firstStepAt(offsets.end) - 1);
        const Range64 columns = devicePositions(line.major, firstStep, lastStep);
        fillSpan64(surface, y, columns.begin, columns.end, color);
    }
}

// A steep line (rows major): one step, spread across by the pen, per row.
void drawSteep(Surface& surface, const SlantedLine& line, const Range64& rows, rules::PenSpread spread,
               TColor color) {
    for (auto y = int(rows.begin); y < int(rows.end); ++y) {
        const std::int64_t step = (y - line.major.start) * line.major.sign;
        const std::int64_t x = line.minor.start + line.minor.sign * line.offsetAt(step);
        fillSpan64(surface, y, x - spread.before, x + spread.after + 1, color);
    }
}

} // namespace

void line(Surface& surface, TPoint from, TPoint to, int penWidth, TColor color) {
    if (from == to)
        return;
    assert(rules::withinCoordinateLimit(from) && rules::withinCoordinateLimit(to) &&
           "raster::line with a point beyond the coordinate limit");
    if (!rules::withinCoordinateLimit(from) || !rules::withinCoordinateLimit(to))
        return;

    const bool wide = rules::effectivePenWidth(penWidth) > 1;
    const std::int64_t endStep = wide && rules::kWideLineIncludesEnd ? 0 : 1; // steps short of the end point
    const rules::PenSpread spread = rules::penSpread(penWidth);
    const Axis xAxis = axisBetween(from.X, to.X);
    const Axis yAxis = axisBetween(from.Y, to.Y);
    const bool steep = yAxis.length > xAxis.length;
    const Axis& major = steep ? yAxis : xAxis;
    const Axis& minor = steep ? xAxis : yAxis;

    SlantedLine slanted{major, minor, major.length - endStep};
    const std::int64_t lastOffset = minor.length == 0 ? 0 : slanted.lastOffset();
    Range64 majorRange = devicePositions(major, 0, slanted.lastStep);
    Range64 minorRange = widened(devicePositions(minor, 0, lastOffset), spread);
    Range64& columns = steep ? minorRange : majorRange;
    Range64& rows = steep ? majorRange : minorRange;
    columns.intersect(clipColumns(surface));
    rows.intersect(clipRows(surface));
    if (columns.isEmpty() || rows.isEmpty())
        return;

    if (minor.length == 0)
        drawAxisAligned(surface, columns, rows, color);
    else if (steep)
        drawSteep(surface, slanted, rows, spread, color);
    else
        drawFlat(surface, slanted, rows, spread, color);
}

} // namespace drawing::raster
