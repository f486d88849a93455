#pragma once

#include <string>
#include <vector>

namespace qthost {

// What the program's command line asks for. Qt's own options (-platform NAME, -display DISPLAY, -reverse,
// ...) are recognised and handed on to QApplication, which takes them as Qt documents them.
struct CommandLine {
    enum class Action { Run, Help, Version, Refuse };
    Action action = Action::Run;
    int scale = 0;     // --scale N, a whole factor from 1 up; 0 follows the screen's density
    std::string error; // for Refuse: one line, without the program's name
    // For Run: the arguments for QApplication, the program's name first and then Qt's options, each
    // "-name=value" split into "-name" "value": Qt takes a value only as the next argument, and would pass
    // over "-platform=NAME" unseen.
    std::vector<std::string> qtArguments;
};

CommandLine parseCommandLine(int argc, char** argv);

// The help, its first line the usage; the version line.
std::string helpText();
std::string versionText();
// Prints what a command line other than Run asks for (the help, the version, or the error and the usage line
// on the standard error) and gives the exit status: 0, 2 for a refused command line, or 1 when the help or
// the version cannot be written (a full disk, a closed pipe), which is said on the standard error.
int answerCommandLine(const CommandLine& commandLine);

} // namespace qthost
