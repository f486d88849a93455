#pragma once

#include "PictureTexts.h"
#include "drawing/Bitmap.h"

namespace characteristics {

inline constexpr int kPictureWidth = 507;
inline constexpr int kPictureHeight = 300;

// The output characteristics on white: axes and ticks, the five curves, the pinch-off curve over them, and
// the texts.
drawing::Bitmap drawCharacteristicsPicture(const Faces& faces);

} // namespace characteristics
