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
    // A tick sends a few small areas: inside the X request they cost the program and the X server less than
    // a shared-memory put, whose completion event would wake the program once more every tick.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
    qthost::DisplayCheck displayCheck;
    QApplication application(argc, argv);
    displayCheck.release();
    qthost::IdentifyApplication();
    qthost::DesktopHost host(commandLine.scale);
    return qthost::RunUntilClosed(host);
}
