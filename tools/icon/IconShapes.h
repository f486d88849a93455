#pragma once

#include "IconGeometry.h"
#include "drawing/Color.h"
#include "drawing/Geometry.h"

#include <vector>

namespace icon {

// The circuit picture's colours, which the icon shares.
inline constexpr drawing::TColor kChannelYellow = drawing::TColor::fromRgb(255, 255, 0);
inline constexpr drawing::TColor kGateTeal = drawing::TColor::fromRgb(83, 172, 146);
inline constexpr drawing::TColor kDepletionSilver = drawing::clSilver;
inline constexpr drawing::TColor kOutlineBlack = drawing::clBlack;
inline constexpr drawing::TColor kElectronRed = drawing::clRed;

// One filled part of the icon: a rectangle, or when `corners` is not empty the polygon through them (pixel
// positions, each corner pixel covered).
struct IconShape {
    drawing::TColor colour;
    drawing::Rect box;
    std::vector<drawing::TPoint> corners;
};

// The icon's parts at one size, in painting order: a later part covers an earlier one. Everything outside
// them is transparent.
std::vector<IconShape> iconShapes(const IconGeometry& geometry);

} // namespace icon
