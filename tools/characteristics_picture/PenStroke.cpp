#include "PenStroke.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace characteristics {

namespace {

// The pen's centre is followed across the column's reach in this many steps: fine enough that the covered
// rows come out the same however much finer it gets.
constexpr int kStepsAcrossPen = 400;
// Pixel centres lying on the pen's edge up to this much count as covered, so that rounding in the last bit
// does not decide.
constexpr double kEdgeTolerance = 1e-9;

} // namespace

RowRun penRowsInColumn(const PenPath& path, int column) {
    double top = std::numeric_limits<double>::infinity();
    double bottom = -std::numeric_limits<double>::infinity();
    for (int step = 0; step <= kStepsAcrossPen; ++step) {
        const double dx = -path.radius + 2 * path.radius * step / kStepsAcrossPen;
        const double x = column + dx;
        if (x < path.firstX || x > path.lastX)
            continue;
        const double reach = std::sqrt(std::max(0.0, path.radius * path.radius - dx * dx));
        const double y = path.line.rowAt(x);
        top = std::min(top, y - reach);
        bottom = std::max(bottom, y + reach);
    }
    return {int(std::ceil(top - kEdgeTolerance)), int(std::floor(bottom + kEdgeTolerance))};
}

} // namespace characteristics
