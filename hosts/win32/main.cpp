// The Windows program: the unit's start-up on a Win32 window, and the host's event loop until it is closed.
#include "Win32Host.h"

#include "src/Program.h"

#include <windows.h>

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    win32host::Win32Host host;
    std::unique_ptr<jfet::Program> program = jfet::Program::Start(host);
    const int status = host.RunEventLoop();
    program.reset();
    return status;
}
