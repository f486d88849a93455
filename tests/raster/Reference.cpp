/*
 * Works out, in exact integer arithmetic, which pixels a line, polygon or ellipse should set, as
 * sets to compare a drawn sheet with. A line asks nearestMinor for one centre pixel per step along
 * its longer axis and widens it by the pen. A polygon tests each pixel of the window by counting
 * crossings, then adds its edges as such lines; an ellipse sorts the window's pixels by one
 * membership test. No state is kept between calls.
 */
#include "Reference.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace raster_test {

TColor Figure::colorAt(Pixel pixel) const {
    // The pen must be looked up first: a polygon's fill set also holds pixels that its outline
    // covers.
    if (pen.count(pixel))
        return kInk;
    if (fill.count(pixel))
        return kFill;
    return kPaper;
}

namespace {

// The minor coordinate m nearest to the exact line at `along` steps from the start, found by trying every
// candidate: m - exact lies in (-1/2, 1/2], scaled by 2 * |major delta| to stay in integers.
long long nearestMinor(long long minorStart, long long minorDelta, long long along, long long majorDelta) {
    // While `along` stays between the line's ends, the nearest pixel lies between their minor
    // coordinates, so no other candidate is needed.
    const long long lo = std::min(minorStart, minorStart + minorDelta);
    const long long hi = std::max(minorStart, minorStart + minorDelta);
    const long long scale = std::llabs(majorDelta);
    const long long sign = majorDelta < 0 ? -1 : 1;
    long long found = 0;
    int count = 0;
    for (long long m = lo; m <= hi; ++m) {
        // Multiplying by sign makes the factor |majorDelta| in both directions, so a tie goes the
        // same way. For minor delta 1 over major delta 2, step 1 is exactly 0.5: m = 0 gives -2,
        // refused, and m = 1 gives 2, accepted.
        const long long scaledDistance = 2 * ((m - minorStart) * majorDelta - along * minorDelta) * sign;
        if (scaledDistance > -scale && scaledDistance <= scale) {
            found = m;
            ++count;
        }
    }
    // A half-open interval of length 1 holds exactly one integer, so any other count means a wrong
    // argument or a broken formula. The failure is recorded and the caller still gets a value.
    if (count != 1)
        ADD_FAILURE() << "the reference line found " << count << " nearest pixels at step " << along;
    return found;
}

} // namespace

PixelSet referenceLine(TPoint from, TPoint to, int penWidth) {
    PixelSet pixels;
    // Going on would give nearestMinor a major delta of 0, for which no candidate passes.
    if (from == to)
        return pixels;
    const int width = std::max(1, penWidth);
    // An even width puts its extra pixel on the larger coordinate: width 2 gives offsets 0 and 1,
    // width 3 gives -1 to 1.
    const int before = (width - 1) / 2;
    const int after = width / 2;
    const long long dx = to.X - from.X;
    const long long dy = to.Y - from.Y;
    // An exact diagonal counts as not steep, so a wide pen spreads vertically there.
    const bool steep = std::llabs(dy) > std::llabs(dx);
    const long long steps = steep ? std::llabs(dy) : std::llabs(dx);
    for (long long step = 0; step <= steps; ++step) {
        if (step == steps && width == 1)
            break; // the end point
        if (steep) {
            const long long along = dy > 0 ? step : -step;
            const long long x = nearestMinor(from.X, dx, along, dy);
            for (int offset = -before; offset <= after; ++offset)
                pixels.insert({int(x + offset), int(from.Y + along)});
        } else {
            const long long along = dx > 0 ? step : -step;
            const long long y = nearestMinor(from.Y, dy, along, dx);
            for (int offset = -before; offset <= after; ++offset)
                pixels.insert({int(from.X + along), int(y + offset)});
        }
    }
    return pixels;
}

Figure referencePolygon(const std::vector<TPoint>& points, bool filled, int penWidth, Rect window) {
    Figure figure;
    if (points.size() < 2)
        return figure;
    const std::size_t n = points.size();
    if (filled) {
        for (int y = window.y; y < window.bottom(); ++y)
            for (int x = window.x; x < window.right(); ++x) {
                // Count the edges crossing row y strictly right of the centre (x, y).
                int crossings = 0;
                for (std::size_t i = 0; i < n; ++i) {
                    TPoint a = points[i];
                    TPoint b = points[(i + 1) % n];
                    // A horizontal edge has no single crossing point; its neighbours settle the
                    // count.
                    if (a.Y == b.Y)
                        continue;
                    if (a.Y > b.Y)
                        std::swap(a, b);
                    // The upper end counts and the lower one does not, so a corner where the
                    // outline passes on downwards is counted once, not twice.
                    if (y < a.Y || y >= b.Y)
                        continue;
                    const long long height = b.Y - a.Y;
                    // Both sides are multiplied by the positive height to avoid dividing. For the
                    // edge (10, 2) to (2, 10) in row 4, 10 * 8 + 2 * -8 = 64, so x = 7 (56) lies
                    // left of it and x = 8 (64) does not.
                    if (1LL * a.X * height + 1LL * (y - a.Y) * (b.X - a.X) > 1LL * x * height)
                        ++crossings;
                }
                if (crossings % 2 == 1)
                    figure.fill.insert({x, y});
            }
    }
    for (std::size_t i = 0; i < n; ++i) {
        const PixelSet edge = referenceLine(points[i], points[(i + 1) % n], penWidth);
        figure.pen.insert(edge.begin(), edge.end());
    }
    return figure;
}

Figure referenceEllipse(int x1, int y1, int x2, int y2, bool filled, int penWidth, Rect window) {
    Figure figure;
    if (x1 == x2 || y1 == y2)
        return figure;
    const long long left = std::min(x1, x2);
    const long long top = std::min(y1, y2);
    // The far edge is exclusive: corners 2 and 6 give width 4 and columns 2 to 5.
    const long long width = std::max(x1, x2) - left;
    const long long height = std::max(y1, y2) - top;
    const auto inFigure = [&](long long x, long long y) {
        if (x < left || x >= left + width || y < top || y >= top + height)
            return false;
        // Offsets of the pixel's centre from the box's centre, in half pixels.
        const long long X = 2 * (x - left) + 1 - width;
        const long long Y = 2 * (y - top) + 1 - height;
        // The offsets are 0 for an odd size's middle and -1 and 1 for an even one's. In a 10 by 2
        // box the end pixels miss the ellipse, 324 + 100 against 400, and only the middle-row rule
        // keeps them.
        return X * X * height * height + Y * Y * width * width <= width * width * height * height ||
               std::llabs(X) <= 1 || std::llabs(Y) <= 1;
    };
    const int reach = std::max(1, penWidth);
    for (int y = window.y; y < window.bottom(); ++y)
        for (int x = window.x; x < window.right(); ++x) {
            if (!inFigure(x, y))
                continue;
            bool nearOutside = false;
            // inFigure is asked beyond the window too, so the window's border creates no false
            // outline.
            for (int dy = -reach; dy <= reach && !nearOutside; ++dy)
                for (int dx = -reach; dx <= reach && !nearOutside; ++dx)
                    if (std::abs(dx) + std::abs(dy) <= reach && !inFigure(1LL * x + dx, 1LL * y + dy))
                        nearOutside = true;
            if (nearOutside)
                figure.pen.insert({x, y});
            else if (filled)
                figure.fill.insert({x, y});
        }
    return figure;
}

} // namespace raster_test
