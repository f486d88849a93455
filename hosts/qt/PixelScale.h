#pragma once

#include "components/DrawingTypes.h"
#include "drawing/Geometry.h"

#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QSize>

namespace qthost {

// How the panel's pixels meet the screen: each panel pixel covers `factor` x `factor` device pixels, and one
// logical unit of Qt's widget coordinates is `devicePixelRatio` device pixels.
//
// The factor is a whole number so that every panel pixel becomes a sharp square of device pixels: 1 on an
// ordinary screen, and on a dense one the device pixel ratio rounded down, except that a ratio within a
// quarter below the next whole number rounds up (1.25 and 1.5 stay 1:1, 1.75 and 2 give 2, 2.5 gives 2,
// 2.75 and 3 give 3). So the panel never grows by more than a quarter beyond the size the desktop asks for,
// and never shrinks below three quarters of it.
struct PixelScale {
    static PixelScale forDevicePixelRatio(double devicePixelRatio);

    int factor = 1;
    double devicePixelRatio = 1.0;

    // The logical size that holds a panel of this size, rounded up to whole logical pixels.
    [[nodiscard]] QSize logicalSize(QSize panelSize) const;
    // The panel rectangle in logical coordinates, exactly.
    [[nodiscard]] QRectF logicalRectF(const QRect& panelRect) const;
    // The smallest logical rectangle that covers a panel rectangle.
    [[nodiscard]] QRect logicalRectCovering(const components::Rect& panelRect) const;
    // The largest logical rectangle that the panel's pixels cover entirely.
    [[nodiscard]] QRect logicalRectInside(const QRect& panelRect) const;
    // The smallest panel rectangle whose pixels cover a logical rectangle.
    [[nodiscard]] QRect panelRectCovering(const QRect& logicalRect) const;
    // The panel pixel under a logical position.
    [[nodiscard]] QPoint panelPointAt(QPointF logicalPosition) const;

    friend bool operator==(const PixelScale&, const PixelScale&) = default;
};

} // namespace qthost
