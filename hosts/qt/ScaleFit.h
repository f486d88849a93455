#pragma once

#include "components/DrawingTypes.h"
#include "drawing/Geometry.h"

namespace components {
class HostWindow;
}

namespace qthost {

// The largest whole factor from `wanted` down whose client area for the whole panel fits `available` (window
// units), the window being on a screen of `devicePixelsPerUnit`. The factor 1 always counts as fitting: on a
// screen too small for the panel at its plain size, the window scrolls. Leaves the window at the factor
// found.
int LargestFittingFactor(components::HostWindow& window, int wanted, components::Size available,
                         double devicePixelsPerUnit);

} // namespace qthost
