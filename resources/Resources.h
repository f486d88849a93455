#pragma once

#include "drawing/BitmapFont.h"
#include "drawing/IndexedBitmap.h"

#include <cstdint>
#include <span>

namespace resources {

// The two pictures as the program shows them: paletted, straight from the program's own bytes.
const drawing::IndexedBitmap& circuitPicture();
const drawing::IndexedBitmap& characteristicsPicture();

// The files they are made from, for checking them. The circuit picture, 500 x 298, 24-bit BMP.
std::span<const std::uint8_t> circuitPictureBmp();
// The characteristics picture, 507 x 300, 24-bit BMP.
std::span<const std::uint8_t> characteristicsPictureBmp();
// The labels' font.
const drawing::BitmapFont& labelFont();

} // namespace resources
