#pragma once

#include "drawing/BitmapFont.h"
#include "drawing/RunLengthBitmap.h"

#include <cstdint>
#include <span>

namespace resources {

// The two pictures as the program shows them: runs of one colour, unpacked from the program's own bytes on
// the first call.
const drawing::RunLengthBitmap& circuitPicture();
const drawing::RunLengthBitmap& characteristicsPicture();

// The files they are made from, for checking them. The circuit picture, 500 x 298, 24-bit BMP.
std::span<const std::uint8_t> circuitPictureBmp();
// The characteristics picture, 507 x 300, 24-bit BMP.
std::span<const std::uint8_t> characteristicsPictureBmp();
// The labels' font.
const drawing::BitmapFont& labelFont();

} // namespace resources
