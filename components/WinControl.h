#pragma once

#include "Control.h"
#include "Keyboard.h"

namespace components {

// A control with a window of its own: it lies above every windowless control and takes the mouse.
// Mouse positions are in the control's own coordinates.
class TWinControl : public TControl {
  public:
    virtual void MouseDown(int x, int y) {
        (void)x;
        (void)y;
    }
    virtual void MouseMove(int x, int y) {
        (void)x;
        (void)y;
    }
    virtual void MouseUp(int x, int y) {
        (void)x;
        (void)y;
    }
    // The mouse button was let go somewhere the control does not see (the window lost the mouse).
    virtual void MouseCaptureLost() {}

    // A tab stop takes the keyboard focus from Tab and Shift+Tab, in the order of TabOrder among the
    // window's tab stops (lowest first), and from a press of the mouse button on it.
    bool TabStop = false;
    [[nodiscard]] int TabOrder() const { return m_tabOrder; }
    void SetTabOrder(int order) { m_tabOrder = order; }

    // A key pressed while the control has the keyboard focus; returns whether it took it (a key it does not
    // take scrolls the window, or is the host's).
    virtual bool KeyDown(const KeyPress& press) {
        (void)press;
        return false;
    }

  private:
    int m_tabOrder = 0;
};

} // namespace components
