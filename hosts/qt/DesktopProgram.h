#pragma once

#include <functional>

namespace qthost {

class QtHost;

// Runs the program on the Qt host as the desktop program does: starts it, runs Qt's event loop until its
// window is closed, and ends it. Returns the exit status. A QApplication must exist.
int RunUntilClosed(QtHost& host);

// The desktop program's whole start and run: Qt's environment checked (status 1 and one line on the standard
// error for a scale factor Qt cannot use), the application made under the display check, the loss of the
// display watched, its identity told, the desktop host at the fixed factor (0: the screen's own), then
// RunUntilClosed. `beforeStart` runs once the application exists, before the program starts (a measure
// installs its watch there).
int RunOnDesktop(int& argc, char** argv, int fixedFactor, const std::function<void()>& beforeStart = {});

} // namespace qthost
