/*
 * Drives the host window with button presses at pixel centres and with Tab keys.
 */
#include "KeyboardFixture.h"

namespace unit_test {

void KeyboardTest::MouseClick(int x, int y, components::Button button) {
    Window().ButtonDown(x + 0.5, y + 0.5, button);
    Window().ButtonUp(x + 0.5, y + 0.5, button);
}

void KeyboardTest::MouseClickArrow(const TUpDown& upDown, TUpDown::Arrow arrow) {
    const int x = upDown.Left() + upDown.Width() / 2;
    const int y = arrow == TUpDown::Arrow::Up ? upDown.Top() + 3 : upDown.Top() + upDown.Height() - 3;
    MouseClick(x, y);
}

void KeyboardTest::FocusByTab(const TUpDown& upDown) {
    // An up-down that already has the focus gets no Tab.
    for (int presses = 0; presses < 3 && form->FocusedControl() != &upDown; ++presses)
        Press(Key::Tab);
    // A failure ends only this helper; the calling test runs on.
    ASSERT_EQ(form->FocusedControl(), &upDown);
}

} // namespace unit_test
