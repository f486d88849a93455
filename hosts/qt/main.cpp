// The desktop program: the command line, the unit's start-up on a Qt window, and Qt's event loop until the
// window closes.
#include "CommandLine.h"
#include "DesktopProgram.h"

int main(int argc, char** argv) {
    const qthost::CommandLine commandLine = qthost::parseCommandLine(argc, argv);
    if (commandLine.action != qthost::CommandLine::Action::Run)
        return qthost::answerCommandLine(commandLine);
    return qthost::RunOnDesktop(argc, argv, commandLine.scale);
}
