#pragma once

#include "components/Form.h"
#include "components/UpDown.h"

namespace headless {

// A mouse click on an up-down's upper or lower arrow, as a learner's button goes down and up again on it,
// a few pixels inside the arrow.
void ClickArrow(components::TForm& form, const components::TUpDown& upDown, components::TUpDown::Arrow arrow);

} // namespace headless
