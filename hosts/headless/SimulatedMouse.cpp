/*
 * Presses and releases at one point, halfway across the control and 3 units in from its top or
 * bottom edge.
 */
#include "hosts/headless/SimulatedMouse.h"

namespace headless {

void ClickArrow(components::TForm& form, const components::TUpDown& upDown,
                components::TUpDown::Arrow arrow) {
    const int x = upDown.Left() + upDown.Width() / 2;
    const int y =
        arrow == components::TUpDown::Arrow::Up ? upDown.Top() + 3 : upDown.Top() + upDown.Height() - 3;
    form.MouseDown(x, y);
    form.MouseUp(x, y);
}

} // namespace headless
