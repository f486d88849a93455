#pragma once

#include "Control.h"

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
};

} // namespace components
