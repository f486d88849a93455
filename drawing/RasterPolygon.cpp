#include "Raster.h"
#include "RasterArithmetic.h"
#include "RasterRules.h"
#include "RasterSpan.h"
#include "ScratchArray.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <utility>

// Polygons: a point (x, y) names the centre of pixel (x, y), as it does for lines, so the fill and the
// outline meet without a gap. The fill takes the pixels whose centres lie inside by the alternate (even-odd)
// rule; a centre exactly on an edge is filled when the interior lies right of it or below it, so two polygons
// sharing an edge fill each pixel along it once. The outline then draws every edge, the last point joined to
// the first, as a line.
namespace drawing::raster {

namespace {

using arithmetic::ceilDiv;

// An edge that is not horizontal, from its upper to its lower end. It crosses the rows top .. bottom - 1: the
// row through its lower end belongs to the next edge.
struct Edge {
    std::int64_t xTop = 0;
    std::int64_t top = 0;
    std::int64_t xBottom = 0;
    std::int64_t bottom = 0;

    static Edge between(TPoint a, TPoint b) {
        if (a.Y > b.Y)
            std::swap(a, b);
        return {a.X, a.Y, b.X, b.Y};
    }
    [[nodiscard]] bool crossesRow(std::int64_t y) const { return y >= top && y < bottom; }
    // The first column whose centre lies at or right of where the edge crosses row y.
    [[nodiscard]] std::int64_t firstColumnAt(std::int64_t y) const {
        const std::int64_t height = bottom - top;
        return ceilDiv(xTop * height + (y - top) * (xBottom - xTop), height);
    }
};

// Edges of a polygon, one at most per point.
struct EdgeTable {
    ScratchArray<Edge, kPolygonPointsInPlace> edges;
    std::size_t count = 0;
    Range64 rows; // the rows whose centres some edge crosses

    explicit EdgeTable(std::span<const TPoint> points) : edges(points.size()) {
        rows = {INT64_MAX, INT64_MIN};
        for (std::size_t i = 0; i < points.size(); ++i) {
            const TPoint a = points[i];
            const TPoint b = points[(i + 1) % points.size()];
            if (a.Y == b.Y)
                continue; // a horizontal edge crosses no row's centre line: only the outline draws it
            edges[count] = Edge::between(a, b);
            rows.begin = std::min(rows.begin, edges[count].top);
            rows.end = std::max(rows.end, edges[count].bottom);
            ++count;
        }
    }
};

void fillInterior(Surface& surface, std::span<const TPoint> points, TColor color) {
    const EdgeTable table(points);
    if (table.count == 0)
        return;
    const Range64 rows = table.rows.intersected(clipRows(surface));
    ScratchArray<std::int64_t, kPolygonPointsInPlace> crossingRoom(table.count);
    const std::span<std::int64_t> crossings = crossingRoom.items();
    for (auto y = int(rows.begin); y < int(rows.end); ++y) {
        std::size_t found = 0;
        for (std::size_t i = 0; i < table.count; ++i)
            if (table.edges[i].crossesRow(y))
                crossings[found++] = table.edges[i].firstColumnAt(y);
        // A closed outline crosses every row an even number of times.
        assert(found % 2 == 0 && "a polygon's row crossed an odd number of times");
        // An insertion sort: a row crosses a handful of edges, and std::sort would add 1.4 kB to the
        // WebAssembly module.
        for (std::size_t i = 1; i < found; ++i)
            for (std::size_t j = i; j > 0 && crossings[j - 1] > crossings[j]; --j)
                std::swap(crossings[j - 1], crossings[j]);
        for (std::size_t i = 0; i + 1 < found; i += 2)
            fillSpan64(surface, y, crossings[i], crossings[i + 1], color);
    }
}

// The pixels the polygon and its outline may touch: its points' bounds, spread by the pen on every side.
bool mayTouchClip(const Surface& surface, std::span<const TPoint> points, int penWidth) {
    Range64 columns{INT64_MAX, INT64_MIN};
    Range64 rows{INT64_MAX, INT64_MIN};
    for (const TPoint& point : points) {
        columns = {std::min<std::int64_t>(columns.begin, point.X),
                   std::max<std::int64_t>(columns.end, point.X + 1)};
        rows = {std::min<std::int64_t>(rows.begin, point.Y), std::max<std::int64_t>(rows.end, point.Y + 1)};
    }
    const rules::PenSpread spread = rules::penSpread(penWidth);
    const std::int64_t reach = std::max(spread.before, spread.after);
    return !columns.shrunk(-reach).intersected(clipColumns(surface)).isEmpty() &&
           !rows.shrunk(-reach).intersected(clipRows(surface)).isEmpty();
}

} // namespace

void polygon(Surface& surface, std::span<const TPoint> points, std::optional<TColor> fill, TColor pen,
             int penWidth) {
    if (points.size() < 2)
        return; // no edge to draw
    const bool withinLimit = std::all_of(points.begin(), points.end(), rules::withinCoordinateLimit);
    assert(withinLimit && "raster::polygon with a point beyond the coordinate limit");
    if (!withinLimit || !mayTouchClip(surface, points, penWidth))
        return;

    if (fill)
        fillInterior(surface, points, *fill);
    for (std::size_t i = 0; i < points.size(); ++i)
        line(surface, points[i], points[(i + 1) % points.size()], penWidth, pen);
}

} // namespace drawing::raster
