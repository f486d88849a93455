#include "Raster.h"
#include "RasterArithmetic.h"
#include "RasterRules.h"
#include "RasterSpan.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

// Ellipses. The box covers its pixels whole, columns left .. left + width - 1 and rows top .. top + height -
// 1, and the ellipse is the one that touches the box's outer edges. A pixel belongs to the figure when its
// centre lies inside that ellipse (edge included), or when it lies on the box's middle row or column: for an
// even height the middle pair of rows, for an even width the middle pair of columns. Those axes are what
// makes a thin or flat figure still reach all four sides of its box; for round figures they lie inside
// anyway. The figure is symmetric about both axes and the same turned by a quarter.
//
// The outline is the figure's pixels within penWidth 4-neighbour steps of the outside (with a 1-pixel pen,
// those with a left, right, upper or lower neighbour outside the figure), so the figure keeps its box
// whatever the pen; the fill is the rest.
namespace drawing::raster {

namespace {

// Offsets from the box's centre are counted in half pixels: the centre of column x lies
// X = 2 * (x - left) + 1 - width half pixels right of the box's centre, and the ellipse is
// X^2 / width^2 + Y^2 / height^2 <= 1. Widths and heights are below 2^32, so every square fits 64 bits and
// the products are compared in full.
//
// The 5 x 5 disc, every electron's dot drawn on every tick, has its columns in a fixed table: the same pixels
// the rule gives (the tests compare them with the rule's), without the rule's arithmetic.
constexpr std::int64_t kDiscSide = 5;
constexpr Range64 kDiscColumns[kDiscSide] = {{1, 4}, {0, 5}, {0, 5}, {0, 5}, {1, 4}};

enum class Masks { Allowed, RuleOnly };

struct EllipseBox {
    std::int64_t left = 0;
    std::int64_t top = 0;
    std::int64_t width = 0;
    std::int64_t height = 0;
    bool fixedDisc = false;

    static EllipseBox between(int x1, int y1, int x2, int y2, Masks masks) {
        const std::int64_t left = std::min(x1, x2);
        const std::int64_t top = std::min(y1, y2);
        const std::int64_t width = std::max(x1, x2) - left;
        const std::int64_t height = std::max(y1, y2) - top;
        const bool disc = masks == Masks::Allowed && width == kDiscSide && height == kDiscSide;
        return {left, top, width, height, disc};
    }
    [[nodiscard]] Range64 columns() const { return {left, left + width}; }
    [[nodiscard]] Range64 rows() const { return {top, top + height}; }

    // The largest offset X (in half pixels, of the parity of width - 1) that row offset Y reaches.
    [[nodiscard]] std::int64_t reachAtRow(std::int64_t Y) const {
        const std::int64_t widest = width - 1;
        const std::int64_t middle = widest % 2; // the middle column, or the middle pair of an even width
        if (Y >= -1 && Y <= 1)
            return widest; // the middle row, or the middle pair of an even height
        const auto w = std::uint64_t(width);
        const auto h = std::uint64_t(height);
        const auto absY = std::uint64_t(Y < 0 ? -Y : Y);
        const std::uint64_t room = h * h - absY * absY; // height^2 - Y^2, positive inside the box
        const auto inside = [&](std::int64_t X) {
            const auto x = std::uint64_t(X);
            return arithmetic::productAtMost(x * x, h * h, w * w, room);
        };
        // A floating-point first guess, then settled exactly in steps of one column.
        const double guess = double(w) * std::sqrt(double(room)) / double(h);
        std::int64_t X = std::clamp(std::int64_t(guess), middle, widest);
        if ((X - middle) % 2 != 0)
            --X;
        while (X > middle && !inside(X))
            X -= 2;
        while (X + 2 <= widest && inside(X + 2))
            X += 2;
        return X;
    }

    // The figure's columns on row y; empty outside the box.
    [[nodiscard]] Range64 span(std::int64_t y) const {
        if (y < top || y >= top + height)
            return {};
        if (fixedDisc) {
            const Range64& columns = kDiscColumns[y - top];
            return {left + columns.begin, left + columns.end};
        }
        const std::int64_t X = reachAtRow(2 * (y - top) + 1 - height);
        return {left + (width - 1 - X) / 2, left + (width - 1 + X) / 2 + 1};
    }

    // The columns of row y that lie more than `outline` 4-neighbour steps from the figure's outside.
    [[nodiscard]] Range64 interior(std::int64_t y, std::int64_t outline) const {
        Range64 inner = span(y).shrunk(outline);
        for (std::int64_t k = 1; k <= outline && !inner.isEmpty(); ++k) {
            inner.intersect(span(y - k).shrunk(outline - k));
            inner.intersect(span(y + k).shrunk(outline - k));
        }
        return inner;
    }
};

void drawEllipse(Surface& surface, int x1, int y1, int x2, int y2, std::optional<TColor> fill, TColor pen,
                 int penWidth, Masks masks) {
    if (x1 == x2 || y1 == y2)
        return;
    const EllipseBox box = EllipseBox::between(x1, y1, x2, y2, masks);
    const Range64 rows = box.rows().intersected(clipRows(surface));
    if (rows.isEmpty() || box.columns().intersected(clipColumns(surface)).isEmpty())
        return;

    // A pen half as wide as the box already leaves no interior; a wider one would only cost time.
    const std::int64_t outline =
        std::min<std::int64_t>(rules::effectivePenWidth(penWidth), (std::min(box.width, box.height) + 1) / 2);
    // A fill of the pen's colour (every electron's dot) makes each row one span, whatever the outline.
    const bool oneColour = fill == pen;
    for (auto y = int(rows.begin); y < int(rows.end); ++y) {
        const Range64 row = box.span(y);
        const Range64 inner = oneColour ? Range64{} : box.interior(y, outline);
        if (inner.isEmpty()) {
            fillSpan64(surface, y, row.begin, row.end, pen);
            continue;
        }
        fillSpan64(surface, y, row.begin, inner.begin, pen);
        if (fill)
            fillSpan64(surface, y, inner.begin, inner.end, *fill);
        fillSpan64(surface, y, inner.end, row.end, pen);
    }
}

} // namespace

void ellipse(Surface& surface, int x1, int y1, int x2, int y2, std::optional<TColor> fill, TColor pen,
             int penWidth) {
    drawEllipse(surface, x1, y1, x2, y2, fill, pen, penWidth, Masks::Allowed);
}

void ellipseByRule(Surface& surface, int x1, int y1, int x2, int y2, std::optional<TColor> fill, TColor pen,
                   int penWidth) {
    drawEllipse(surface, x1, y1, x2, y2, fill, pen, penWidth, Masks::RuleOnly);
}

} // namespace drawing::raster
