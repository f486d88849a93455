#pragma once

#include "components/Bitmap.h"
#include "components/Geometry.h"

#include <vector>

namespace characteristics {

// The pinch-off curve's green, (0, 128, 0).
inline constexpr components::TColor kPinchOffGreen = components::TColor::fromRgb(0, 128, 0);

// The pixels of the pinch-off curve, a line one pixel wide from (56, 267) up to (228, 9), in order.
[[nodiscard]] std::vector<components::TPoint> pinchOffPixels();

// Draws the curve over whatever lies under it.
void drawPinchOffCurve(components::Bitmap& picture);

} // namespace characteristics
