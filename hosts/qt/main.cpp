// The desktop program: the command line, the unit's start-up on a Qt window, and Qt's event loop until the
// window closes.
#include "CommandLine.h"
#include "DesktopProgram.h"

#include <string>
#include <vector>

int main(int argc, char** argv) {
    const qthost::CommandLine commandLine = qthost::parseCommandLine(argc, argv);
    if (commandLine.action != qthost::CommandLine::Action::Run)
        return qthost::answerCommandLine(commandLine);
    // QApplication keeps what it is given for as long as it lives, which ends within this function.
    std::vector<std::string> qtArguments = commandLine.qtArguments;
    std::vector<char*> qtArgv;
    for (std::string& argument : qtArguments)
        qtArgv.push_back(argument.data());
    int qtArgc = int(qtArgv.size());
    qtArgv.push_back(nullptr);
    return qthost::RunOnDesktop(qtArgc, qtArgv.data(), commandLine.scale);
}
