#pragma once

#include "components/Application.h"
#include "drawing/Bitmap.h"
#include "drawing/Color.h"
#include "src/JFET.h"
#include "src/Program.h"
#include "tests/support/FakeHost.h"

#include <gtest/gtest.h>

#include <memory>

namespace unit_test {

using components::Bitmap;
using components::Rect;
using components::TColor;
using components::TShape;
using components::TUpDown;

// The program's window, started as start-up starts it (initialise, create the window with FormCreate as the
// last step of its creation, run the message loop, which on this host paints the whole panel once and
// returns), on a host whose clock moves only when a test advances it. Nothing ticks unless a test asks.
class WindowTest : public ::testing::Test {
  protected:
    WindowTest();
    ~WindowTest() override;

    // Ends the window, if any, and starts a new one on `newHost` (a plain FakeHost when none is given). The
    // transistor state is program-wide and outlives a window, so it is set back to 0 first, as at start.
    void StartWindow(std::unique_ptr<testing_support::FakeHost> newHost = nullptr);

    // A click on the upper or lower arrow: button down and up again, as the mouse does it.
    void ClickUp(TUpDown& upDown);
    void ClickDown(TUpDown& upDown);
    void GateUp() { ClickUp(*form->UpDown1); }
    void GateDown() { ClickDown(*form->UpDown1); }
    void DrainUp() { ClickUp(*form->UpDown2); }
    void DrainDown() { ClickDown(*form->UpDown2); }
    // Clicks arrows until U_GS is `ugs` and U_DS is `uds`, the gate first. The clock stands still, so no
    // electron moves on the way.
    void ReachState(int ugs, int uds);

    // Runs the clock on by `count` intervals of the animation timer, one tick each while it runs.
    void Ticks(int count);

    [[nodiscard]] const Bitmap& Frame() const { return form->Frame(); }
    [[nodiscard]] TColor At(int x, int y) const { return form->Frame().pixel(x, y); }
    // The electron shape with this number, 7 to 35.
    [[nodiscard]] TShape& Electron(int number) const;

    std::unique_ptr<testing_support::FakeHost> host;
    std::unique_ptr<jfet::Program> program;
    jfet::TForm1* form = nullptr;

  private:
    void EndWindow();
};

// The four program-wide state variables, for failure output.
struct StateVariables {
    int Ugs, Uds, Pinched, ChannelOpen;
    friend bool operator==(const StateVariables&, const StateVariables&) = default;
};
StateVariables CurrentState();
std::ostream& operator<<(std::ostream& out, const StateVariables& s);

} // namespace unit_test
