#pragma once

#include "IconShapes.h"
#include "drawing/Bitmap.h"

#include <span>

namespace icon {

// The colour that stands for "transparent" in a drawn icon: the icon uses no magenta, so every pixel of this
// colour is one no part covers.
inline constexpr drawing::TColor kTransparentKey = drawing::TColor::fromRgb(255, 0, 255);

// The parts drawn with the canvas on a square of `size` pixels, transparent where none lies.
drawing::Bitmap drawIcon(int size, std::span<const IconShape> shapes);

} // namespace icon
