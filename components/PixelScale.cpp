/*
 * Converts rectangles, sizes and points between panel pixels, units and device pixels. Rectangles
 * round outwards so that no touched pixel is missed, except in unitsRectInside, which rounds
 * inwards. ForDensity replaces unusable ratios by 1, so the scales it makes divide by a positive
 * number.
 */
#include "PixelScale.h"

#include "drawing/Rounding.h"

#include <algorithm>
#include <cmath>

namespace components {

namespace {

// Densities this close below a whole number count as that number.
constexpr double kRoundUpMargin = 0.25;

// A tiny tolerance, so that a product like 3 * (2 / 1.5) that should be whole does not round the wrong way.
constexpr double kEpsilon = 1e-9;

int floorOf(double value) {
    return drawing::floorToInt(value + kEpsilon);
}

int ceilOf(double value) {
    return drawing::ceilToInt(value - kEpsilon);
}

// The smallest rectangle of whole numbers that covers `r` scaled by `by`.
Rect covering(const Rect& r, double by) {
    if (r.isEmpty())
        return {};
    // Each edge is rounded, not the width: x 1 and width 2 at 1.5 span 1.5 to 4.5, so 1 to 5, four
    // wide, where the scaled width alone gives three.
    const int left = floorOf(r.x * by);
    const int top = floorOf(r.y * by);
    const int right = ceilOf(r.right() * by);
    const int bottom = ceilOf(r.bottom() * by);
    return {left, top, right - left, bottom - top};
}

double sane(double ratio) {
    // NaN fails the first comparison and so gives 1 too.
    return ratio > 0.0 && std::isfinite(ratio) ? ratio : 1.0;
}

} // namespace

int PixelScale::FactorForDensity(double density) {
    // 1.75 gives 2 and 1.7 gives 1; a density of 0.5 would floor to 0, so it is raised to 1.
    return std::max(1, drawing::floorToInt(sane(density) + kRoundUpMargin));
}

PixelScale PixelScale::ForDensity(double density, double devicePixelsPerUnit) {
    return {FactorForDensity(density), sane(devicePixelsPerUnit)};
}

Size PixelScale::unitsSize(Size panelSize) const {
    const double toUnits = unitsPerPanelPixel();
    return {ceilOf(panelSize.width * toUnits), ceilOf(panelSize.height * toUnits)};
}

Rect PixelScale::unitsRectCovering(const Rect& panelRect) const {
    return covering(panelRect, unitsPerPanelPixel());
}

Rect PixelScale::deviceRectCovering(const Rect& unitsRect) const {
    return covering(unitsRect, devicePixelsPerUnit);
}

Rect PixelScale::unitsRectCoveringDevice(const Rect& deviceRect) const {
    return covering(deviceRect, 1.0 / devicePixelsPerUnit);
}

Rect PixelScale::unitsRectInside(const Rect& panelRect) const {
    if (panelRect.isEmpty())
        return {};
    const double toUnits = unitsPerPanelPixel();
    const int left = ceilOf(panelRect.x * toUnits);
    const int top = ceilOf(panelRect.y * toUnits);
    const int right = floorOf(panelRect.right() * toUnits);
    const int bottom = floorOf(panelRect.bottom() * toUnits);
    // Inward rounding can cross the edges: at a third of a unit per panel pixel, x 1 and width 1
    // give left 1 and right 0, hence width 0.
    return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

Rect PixelScale::panelRectCovering(const Rect& unitsRect) const {
    return covering(unitsRect, devicePixelsPerUnit / factor);
}

TPoint PixelScale::panelPointAt(double x, double y) const {
    const double toPanel = devicePixelsPerUnit / factor;
    // Floors without the tolerance, so a point just short of an edge stays in its own pixel; -0.5
    // gives -1.
    return {drawing::floorToInt(x * toPanel), drawing::floorToInt(y * toPanel)};
}

} // namespace components
