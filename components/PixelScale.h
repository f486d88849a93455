#pragma once

#include "DrawingTypes.h"
#include "drawing/Geometry.h"

namespace components {

// How the panel's pixels meet a screen: each panel pixel covers `factor` x `factor` device pixels, and one of
// the host's window units (Qt's logical pixels, a browser's CSS pixels, or device pixels themselves) is
// `devicePixelsPerUnit` device pixels.
//
// The factor is a whole number so that every panel pixel becomes a sharp square of device pixels: 1 on an
// ordinary screen, and on a dense one the density rounded down, except that a density within a quarter below
// the next whole number rounds up (1.25 and 1.5 stay 1:1, 1.75 and 2 give 2, 2.5 gives 2, 2.75 and 3 give 3).
// So the panel never grows by more than a quarter beyond the size the desktop asks for, never shrinks below
// three quarters of it, and never falls below one device pixel per panel pixel.
struct PixelScale {
    static int FactorForDensity(double density);
    static PixelScale ForDensity(double density, double devicePixelsPerUnit);

    int factor = 1;
    double devicePixelsPerUnit = 1.0;

    // Window units per panel pixel.
    [[nodiscard]] double unitsPerPanelPixel() const { return factor / devicePixelsPerUnit; }
    // The window units that hold a panel of this size, rounded up to whole units.
    [[nodiscard]] Size unitsSize(Size panelSize) const;
    // The smallest rectangle of window units that covers a panel rectangle.
    [[nodiscard]] Rect unitsRectCovering(const Rect& panelRect) const;
    // The smallest rectangle of device pixels that covers a rectangle of window units, and back.
    [[nodiscard]] Rect deviceRectCovering(const Rect& unitsRect) const;
    [[nodiscard]] Rect unitsRectCoveringDevice(const Rect& deviceRect) const;
    // The largest rectangle of window units that the panel rectangle's pixels cover entirely.
    [[nodiscard]] Rect unitsRectInside(const Rect& panelRect) const;
    // The smallest panel rectangle whose pixels cover a rectangle of window units.
    [[nodiscard]] Rect panelRectCovering(const Rect& unitsRect) const;
    // The panel pixel under a position in window units.
    [[nodiscard]] TPoint panelPointAt(double x, double y) const;

    friend bool operator==(const PixelScale&, const PixelScale&) = default;
};

} // namespace components
