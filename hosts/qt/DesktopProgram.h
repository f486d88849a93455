#pragma once

namespace qthost {

class QtHost;

// Runs the program on the Qt host as the desktop program does: starts it, runs Qt's event loop until its
// window is closed, and ends it. Returns the exit status. A QApplication must exist.
int RunUntilClosed(QtHost& host);

} // namespace qthost
