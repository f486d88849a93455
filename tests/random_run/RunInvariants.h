#pragma once

#include "RunWindow.h"

#include <string>

namespace random_run {

// What must hold after every event: the state variables, the readouts, the timer, which electrons show and
// the overlays follow the two voltages, and every electron stands on its path for the bias of the last tick;
// no error was reported; a wake-up that fell due has come, and one is asked for exactly while a timer runs;
// the pointer is held only while the button is down and no arrow stays pressed after it; the screen shows
// what the frame holds (every painted area was presented, inside the panel); and the frame is what a full
// repaint gives. Returns the first that does not hold, or nothing. Leaves the window fully repainted.
std::string BrokenInvariant(RunWindow& run);

} // namespace random_run
