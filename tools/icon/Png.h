#pragma once

#include "drawing/Bitmap.h"
#include "drawing/Color.h"

#include <cstdint>
#include <span>
#include <vector>

namespace icon {

// An 8-bit RGBA PNG of the bitmap; pixels of `transparent` become fully transparent, every other pixel is
// opaque. The image data is zlib in stored (uncompressed) blocks: the icons are small, and the writer needs
// no compression library.
std::vector<std::uint8_t> encodePng(const drawing::Bitmap& bitmap, drawing::TColor transparent);

} // namespace icon
