#pragma once

#include "WindowFixture.h"

#include "components/HostWindow.h"
#include "components/Keyboard.h"

namespace unit_test {

using components::Key;
using components::KeyPress;

// The window driven as a host drives it, through its HostWindow: keys with their flags, and mouse presses
// in client coordinates (on this host's density 1, panel pixels).
class KeyboardTest : public WindowTest {
  protected:
    [[nodiscard]] components::HostWindow& Window() const { return *host->Window(); }
    bool Press(KeyPress press) { return Window().KeyDown(press); }
    // A press and release at a panel point with a button.
    void MouseClick(int x, int y, components::Button button = components::Button::Primary);
    // A mouse click on an arrow through the host seam, a few pixels inside it.
    void MouseClickArrow(const TUpDown& upDown, TUpDown::Arrow arrow);
    // Tab until `upDown` has the focus.
    void FocusByTab(const TUpDown& upDown);
};

} // namespace unit_test
