#pragma once

#include "components/Host.h"

namespace jfet {

// Initialises the application, creates the main window (its FormCreate the last step of creation) and runs
// the message loop until the window is closed. Returns the exit status.
int RunProgram(components::Host& host);

} // namespace jfet
