#pragma once

#include "CircuitLetters.h"
#include "drawing/Bitmap.h"

namespace circuit {

inline constexpr int kPictureWidth = 500;
inline constexpr int kPictureHeight = 298;

// The JFET in its test circuit: the fills in their order on white, then the batteries, the meter and the
// letters, all black.
drawing::Bitmap drawCircuitPicture(std::span<const RenderedLetter> letters);

} // namespace circuit
