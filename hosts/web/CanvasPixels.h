#pragma once

#include "components/DrawingTypes.h"
#include "drawing/Bitmap.h"

#include <cstdint>
#include <vector>

namespace webhost {

// One area of the frame (0xFFRRGGBB words) in the byte order of a canvas's image data (R, G, B, A), row by
// row, clipped to the frame. Returns the area that was written; `out` holds exactly its pixels.
components::Rect ToCanvasPixels(const components::Bitmap& frame, components::Rect area,
                                std::vector<std::uint32_t>& out);

} // namespace webhost
