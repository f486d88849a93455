#include "ScreenFit.h"

#include "PixelScale.h"
#include "drawing/Rounding.h"

#include <algorithm>
#include <cmath>

namespace components {

namespace {

// A tiny tolerance, so that a product that should be whole does not round the wrong way.
constexpr double kEpsilon = 1e-9;

double sane(double ratio) {
    return ratio > 0.0 && std::isfinite(ratio) ? ratio : 1.0;
}

bool fits(Size panel, int factor, Size room) {
    return panel.width * factor <= room.width && panel.height * factor <= room.height;
}

// The window units that hold `scale` device pixels per panel pixel, rounded up. Where a unit is not a whole
// number of device pixels, a window's edges are each rounded to device pixels wherever it lies, which can
// take one off its device size: the units then hold one device pixel more than the panel.
Size unitsFor(Size panel, double scale, double devicePixelsPerUnit) {
    const bool whole = std::abs(devicePixelsPerUnit - std::round(devicePixelsPerUnit)) < kEpsilon;
    const double slack = whole ? 0.0 : 1.0;
    const auto units = [&](int pixels) {
        return drawing::ceilToInt((pixels * scale + slack) / devicePixelsPerUnit - kEpsilon);
    };
    return {units(panel.width), units(panel.height)};
}

} // namespace

double ScreenFit::unitsPerPanelPixel(double devicePixelsPerUnit) const {
    return shownScale / sane(devicePixelsPerUnit);
}

ScreenFit FitWindow(Size panel, Size room, double density, double devicePixelsPerUnit, int fixedFactor) {
    const double perUnit = sane(devicePixelsPerUnit);
    const bool limited = room.width > 0 && room.height > 0;
    int factor = fixedFactor > 0 ? fixedFactor : PixelScale::FactorForDensity(density);
    if (fixedFactor <= 0 && limited)
        while (factor > 1 && !fits(panel, factor, room))
            --factor;
    ScreenFit fit;
    fit.factor = factor;
    fit.shownScale = factor;
    fit.units = unitsFor(panel, factor, perUnit);
    fit.scrollBars = limited && !fits(panel, factor, room);
    return fit;
}

ScreenFit FitPage(Size panel, Size container, double devicePixelsPerUnit) {
    const double perUnit = sane(devicePixelsPerUnit);
    ScreenFit fit;
    if (panel.width <= 0 || panel.height <= 0 || container.width <= 0 || container.height <= 0) {
        fit.units = unitsFor(panel, 1.0, perUnit);
        return fit;
    }
    const double largest =
        std::min(double(container.width) / panel.width, double(container.height) / panel.height);
    const int whole = drawing::floorToInt(largest + kEpsilon);
    if (whole >= 1 && whole >= kWellFilled * largest - kEpsilon) {
        fit.factor = whole;
        fit.shownScale = whole;
    } else {
        fit.factor = std::max(1, drawing::ceilToInt(largest - kEpsilon));
        fit.shownScale = largest;
    }
    // Rounded up, within the container's own units.
    fit.units = unitsFor(panel, fit.shownScale, perUnit);
    fit.units.width = std::min(fit.units.width, drawing::ceilToInt(container.width / perUnit - kEpsilon));
    fit.units.height = std::min(fit.units.height, drawing::ceilToInt(container.height / perUnit - kEpsilon));
    return fit;
}

} // namespace components
