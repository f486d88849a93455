#pragma once

#include "drawing/Bitmap.h"

namespace characteristics {

// The I_D and U_DS axes with their ticks, black: three-pixel strokes whose middle line runs one pixel on at
// the far end, square at the near end, no arrowheads, no grid.
void drawAxes(drawing::Bitmap& picture);

} // namespace characteristics
