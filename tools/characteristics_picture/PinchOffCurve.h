#pragma once

#include "drawing/Bitmap.h"
#include "drawing/Geometry.h"

#include <vector>

namespace characteristics {

// The pinch-off curve's green, (0, 128, 0).
inline constexpr drawing::TColor kPinchOffGreen = drawing::TColor::fromRgb(0, 128, 0);

// The pixels of the pinch-off curve, a line one pixel wide from (56, 267) up to (228, 9), in order.
[[nodiscard]] std::vector<drawing::TPoint> pinchOffPixels();

// Draws the curve over whatever lies under it.
void drawPinchOffCurve(drawing::Bitmap& picture);

} // namespace characteristics
