#pragma once

#include "components/DrawingTypes.h"
#include "drawing/BitmapFont.h"

namespace qthost_test {

// A font for tests: the digit d is a solid bar d + 1 rows high, so every number looks different.
const components::BitmapFont& BarFont();

} // namespace qthost_test
