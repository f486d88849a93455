#pragma once

#include "DrawingTypes.h"
#include "drawing/Geometry.h"

namespace components {

// The one rule for the panel's size and density on every host, from two figures a host knows of the place
// the panel shows in: the room there in device pixels, and the device pixels per window unit (Qt's logical
// pixel, a browser's CSS pixel, Windows' device pixel itself).
//
// A desktop window takes the largest whole factor that fits the room, up to the density's own
// (PixelScale::FactorForDensity): every panel pixel a sharp square of device pixels, and the whole panel in
// view. Only where even one device pixel per panel pixel does not fit do scroll bars show.
//
// A page fills its container, never cut off and never scrolling. Where a whole factor fills it well (at
// least kWellFilled of the largest scale that fits, along the side that limits it), the panel shows at that
// factor, pixel for pixel; elsewhere it is rendered at the next whole factor above the scale that fills the
// container and scaled down to it smoothly.
//
// Either way the size in window units is rounded up, so that its device pixels hold the whole panel.
struct ScreenFit {
    // The whole device pixels per panel pixel the panel is rendered at.
    int factor = 1;
    // Device pixels per panel pixel on screen: the factor, or on a page scaled smoothly less than it.
    double shownScale = 1.0;
    // The client area's (the canvas's) size in window units.
    Size units;
    // Whether the client area needs scroll bars: never on a page, on a desktop only below one device pixel
    // per panel pixel.
    bool scrollBars = false;

    [[nodiscard]] bool whole() const { return shownScale == factor; }
    // Window units per panel pixel as shown.
    [[nodiscard]] double unitsPerPanelPixel(double devicePixelsPerUnit) const;
};

// What "fills well" means on a page: the whole factor reaches at least this share of the largest scale at
// which the panel fits its container.
inline constexpr double kWellFilled = 0.9;

// A desktop window. `room` is what a client area has on the screen, in device pixels; no room (0 x 0) is no
// limit. `density` is the screen's device pixels per 96-dpi pixel, `fixedFactor` a factor the user chose
// (0: none), which the rule keeps even where it does not fit.
[[nodiscard]] ScreenFit FitWindow(Size panel, Size room, double density, double devicePixelsPerUnit,
                                  int fixedFactor = 0);

// A page: `container` is the element's content box the panel lives in, in device pixels (its window units
// times the device pixels per unit, rounded down); the canvas stays within those units.
[[nodiscard]] ScreenFit FitPage(Size panel, Size container, double devicePixelsPerUnit);

} // namespace components
