// The desktop program: the command line, the unit's start-up on a Qt window, and Qt's event loop until the
// window closes.
#include "CommandLine.h"
#include "DesktopHost.h"
#include "DesktopProgram.h"
#include "DisplayCheck.h"

#include <QApplication>

int main(int argc, char** argv) {
    const qthost::CommandLine commandLine = qthost::parseCommandLine(argc, argv);
    if (commandLine.action != qthost::CommandLine::Action::Run)
        return qthost::answerCommandLine(commandLine);
    qthost::DisplayCheck displayCheck;
    QApplication application(argc, argv);
    displayCheck.release();
    qthost::IdentifyApplication();
    qthost::DesktopHost host(commandLine.scale);
    return qthost::RunUntilClosed(host);
}
