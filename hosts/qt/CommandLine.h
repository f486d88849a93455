#pragma once

#include <string>

namespace qthost {

// What the program's command line asks for. Qt's own options (-platform NAME, -display DISPLAY, -reverse,
// ...) are recognised and left in place for QApplication, which takes them as Qt documents them.
struct CommandLine {
    enum class Action { Run, Help, Version, Refuse };
    Action action = Action::Run;
    int scale = 0;     // --scale N, a whole factor from 1 up; 0 follows the screen's density
    std::string error; // for Refuse: one line, without the program's name
};

CommandLine parseCommandLine(int argc, char** argv);

// The help, its first line the usage; the version line.
std::string helpText();
std::string versionText();
// Prints what a command line other than Run asks for (the help, the version, or the error and the usage line
// on the standard error) and gives the exit status: 0, or 2 for a refused command line.
int answerCommandLine(const CommandLine& commandLine);

} // namespace qthost
