#pragma once

#include "components/DrawingTypes.h"
#include "drawing/Color.h"
#include "drawing/Geometry.h"
#include "drawing/Rounding.h"

#include <QColor>
#include <QRect>

namespace qthost {

// The layer's rectangles and colours as Qt's, and back.
inline QRect toQRect(const components::Rect& r) {
    return {r.x, r.y, r.width, r.height};
}

inline components::Rect toRect(const QRect& r) {
    return {r.x(), r.y(), r.width(), r.height()};
}

inline QColor toQColor(components::TColor color) {
    return {color.red(), color.green(), color.blue()};
}

// The device pixels that a rectangle of window units covers, wholly or in part.
inline QRect devicePixelsCovering(const QRect& r, double ratio) {
    using drawing::ceilToInt;
    using drawing::floorToInt;
    return {QPoint(floorToInt(r.x() * ratio), floorToInt(r.y() * ratio)),
            QPoint(ceilToInt((r.x() + r.width()) * ratio) - 1, ceilToInt((r.y() + r.height()) * ratio) - 1)};
}

} // namespace qthost
