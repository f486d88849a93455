/*
 * Picks a whole factor from the screen's device pixel ratio and converts sizes, rectangles and
 * points between panel pixels and logical units. Panel values are multiplied by factor /
 * devicePixelRatio, logical ones by the inverse. Results on whole units are rounded outward to
 * cover and inward to stay inside.
 */
#include "PixelScale.h"

#include <algorithm>
#include <cmath>

namespace qthost {

namespace {

// Ratios this close below a whole number count as that number.
constexpr double kRoundUpMargin = 0.25;

// A tiny tolerance, so that a product like 3 * (2 / 1.5) that should be whole does not round the wrong way.
constexpr double kEpsilon = 1e-9;

int floorOf(double value) {
    return int(std::floor(value + kEpsilon));
}

int ceilOf(double value) {
    return int(std::ceil(value - kEpsilon));
}

} // namespace

PixelScale PixelScale::forDevicePixelRatio(double devicePixelRatio) {
    // Written as a negation so that NaN, which fails every comparison, also becomes 1.
    if (!(devicePixelRatio > 0.0))
        devicePixelRatio = 1.0;
    // A ratio of 1.7 gives floor(1.95) = 1; one of 0.5 gives 0, which is raised to 1.
    int factor = std::max(1, int(std::floor(devicePixelRatio + kRoundUpMargin)));
    return {factor, devicePixelRatio};
}

QSize PixelScale::logicalSize(QSize panelSize) const {
    double toLogical = factor / devicePixelRatio;
    return {ceilOf(panelSize.width() * toLogical), ceilOf(panelSize.height() * toLogical)};
}

QRectF PixelScale::logicalRectF(const QRect& panelRect) const {
    double toLogical = factor / devicePixelRatio;
    return {panelRect.x() * toLogical, panelRect.y() * toLogical, panelRect.width() * toLogical,
            panelRect.height() * toLogical};
}

// At ratio 1.5 and factor 1, the panel pixel at x 1 spans 0.67 to 1.33, so the result runs from 0
// to 2.
QRect PixelScale::logicalRectCovering(const components::Rect& panelRect) const {
    if (panelRect.isEmpty())
        return {};
    double toLogical = factor / devicePixelRatio;
    int left = floorOf(panelRect.x * toLogical);
    int top = floorOf(panelRect.y * toLogical);
    int right = ceilOf(panelRect.right() * toLogical);
    int bottom = ceilOf(panelRect.bottom() * toLogical);
    return {left, top, right - left, bottom - top};
}

QRect PixelScale::logicalRectInside(const QRect& panelRect) const {
    if (panelRect.isEmpty())
        return {};
    double toLogical = factor / devicePixelRatio;
    int left = ceilOf(panelRect.x() * toLogical);
    int top = ceilOf(panelRect.y() * toLogical);
    int right = floorOf((panelRect.x() + panelRect.width()) * toLogical);
    int bottom = floorOf((panelRect.y() + panelRect.height()) * toLogical);
    // Rounding inward can cross the edges: at ratio 1.7 the panel pixel at x 2 spans 1.18 to 1.76,
    // giving left 2 and right 1.
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

QRect PixelScale::panelRectCovering(const QRect& logicalRect) const {
    if (logicalRect.isEmpty())
        return {};
    double toPanel = devicePixelRatio / factor;
    int left = floorOf(logicalRect.x() * toPanel);
    int top = floorOf(logicalRect.y() * toPanel);
    int right = ceilOf((logicalRect.x() + logicalRect.width()) * toPanel);
    int bottom = ceilOf((logicalRect.y() + logicalRect.height()) * toPanel);
    return {left, top, right - left, bottom - top};
}

QPoint PixelScale::panelPointAt(QPointF logicalPosition) const {
    double toPanel = devicePixelRatio / factor;
    // Floor, not a cast alone: -0.5 must become -1, outside the panel, and not pixel 0.
    return {int(std::floor(logicalPosition.x() * toPanel)), int(std::floor(logicalPosition.y() * toPanel))};
}

} // namespace qthost
