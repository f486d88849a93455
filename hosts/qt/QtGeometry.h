#pragma once

#include "components/DrawingTypes.h"
#include "drawing/Color.h"
#include "drawing/Geometry.h"

#include <QColor>
#include <QRect>

#include <cmath>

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
    return {QPoint(int(std::floor(r.x() * ratio)), int(std::floor(r.y() * ratio))),
            QPoint(int(std::ceil((r.x() + r.width()) * ratio)) - 1,
                   int(std::ceil((r.y() + r.height()) * ratio)) - 1)};
}

} // namespace qthost
