#pragma once

#include "IconShapes.h"

#include <span>
#include <string>

namespace icon {

// The parts as a scalable drawing on a square of `size` units, one unit per pixel of the drawn icon of that
// size: rectangles as they are, polygons through the corner pixels' centres with a one-unit stroke, as the
// canvas covers the corner pixels.
std::string iconSvg(int size, std::span<const IconShape> shapes);

} // namespace icon
