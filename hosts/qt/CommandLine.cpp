/*
 * Turns the program's arguments into a CommandLine and answers those that ask for something other
 * than a run. parseCommandLine splits each argument, handles help, version and scale itself, and
 * passes on the options listed in kQtOptions. It returns at the first argument that is refused or
 * asks for help or the version, so later ones are not looked at. answerCommandLine then prints the
 * matching text and gives the exit status.
 */
#include "CommandLine.h"

#include "desktop/About.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace qthost {

namespace {

constexpr int kRefusedStatus = 2;
constexpr int kWriteFailedStatus = 1;

// Qt's documented options of QGuiApplication and QApplication; those marked take a value, either as the next
// argument or after "=". Qt also takes them with two dashes.
struct QtOption {
    std::string_view name;
    bool takesValue;
};
constexpr QtOption kQtOptions[] = {
    {"platform", true},        {"platformpluginpath", true},
    {"platformtheme", true},   {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true},
    {"qwindowtitle", true},    {"session", true},
    {"display", true},         {"geometry", true},
    {"style", true},           {"stylesheet", true},
    {"qmljsdebugger", true},   {"reverse", false},
    {"widgetcount", false},    {"nograb", false},
    {"dograb", false},         {"sync", false},
};

constexpr int kMaxScale = 64; // beyond any screen: the fit to the screen refuses it anyway

// "-name", "--name", "-name=value" or "--name=value": the name and, after "=", the value.
struct Split {
    std::string_view name;
    std::string_view value;
    bool hasValue = false;
};
// Needs a leading dash and at least one more character, which parseCommandLine checks first.
// "--scale=4" gives the name "scale" and the value "4"; the first "=" divides, so a value may
// itself contain one. The parts are views into the argument and own nothing.
Split split(std::string_view argument) {
    argument.remove_prefix(argument.starts_with("--") ? 2 : 1);
    Split parts{argument, {}, false};
    if (std::size_t equals = argument.find('='); equals != std::string_view::npos)
        parts = {argument.substr(0, equals), argument.substr(equals + 1), true};
    return parts;
}

const QtOption* findQtOption(std::string_view name) {
    for (const QtOption& option : kQtOptions)
        if (option.name == name)
            return &option;
    return nullptr;
}

CommandLine refuse(std::string error) {
    CommandLine refused;
    refused.action = CommandLine::Action::Refuse;
    refused.error = std::move(error);
    return refused;
}

CommandLine asking(CommandLine::Action action) {
    CommandLine asked;
    asked.action = action;
    return asked;
}

bool parseScale(std::string_view text, int& scale) {
    const char* end = text.data() + text.size();
    // The number must fill the whole text: "2x" reads 2 but stops before the end, so it fails.
    // Empty, overflowing or "+2" text fails through the error code. An out-of-range number such as
    // 65 is still stored in `scale`, so the caller must drop it on false.
    auto [stop, fault] = std::from_chars(text.data(), end, scale);
    return fault == std::errc() && stop == end && scale >= 1 && scale <= kMaxScale;
}

// Writes a text on the standard output and gives the exit status: a text that did not all reach its place
// (a full disk, a closed pipe) is an error, said on the standard error.
int writeOut(const std::string& text, const char* what) {
    // Cleared so that an error left by an earlier call is not reported as the cause.
    errno = 0;
    // Buffered output can let fputs succeed before anything is written; the flush brings a late
    // failure out.
    if (std::fputs(text.c_str(), stdout) >= 0 && std::fflush(stdout) == 0)
        return 0;
    // Saved first, since the printing below may change errno.
    const int fault = errno;
    std::fprintf(stderr, "%s: cannot write %s: %s\n", about::kProgramName, what,
                 fault != 0 ? std::strerror(fault) : "write error");
    return kWriteFailedStatus;
}

} // namespace

CommandLine parseCommandLine(int argc, char** argv) {
    CommandLine result;
    result.qtArguments.emplace_back(argc > 0 ? argv[0] : about::kProgramName);
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // A lone "-" is refused here as well as a plain word.
        if (argument.size() < 2 || argument[0] != '-')
            return refuse("unexpected argument \"" + std::string(argument) + "\"");
        const Split option = split(argument);
        // Given a value, as in "--help=x", help and version fall through and are refused as
        // unknown options.
        if ((option.name == "help" && !option.hasValue) || argument == "-h")
            return asking(CommandLine::Action::Help);
        if (option.name == "version" && !option.hasValue)
            return asking(CommandLine::Action::Version);
        // Two dashes are required: "-scale" is looked up among Qt's options and refused.
        if (argument.starts_with("--") && option.name == "scale") {
            std::string_view value = option.value;
            if (!option.hasValue) {
                if (i + 1 >= argc)
                    return refuse("--scale needs a whole number from 1 up");
                // Steps past the value, or the loop would take it for an argument of its own.
                value = argv[++i];
            }
            if (!parseScale(value, result.scale))
                return refuse("--scale needs a whole number from 1 to " + std::to_string(kMaxScale) +
                              ", not \"" + std::string(value) + "\"");
            continue;
        }
        const QtOption* qtOption = findQtOption(option.name);
        if (qtOption == nullptr || (!qtOption->takesValue && option.hasValue))
            return refuse("unknown option " + std::string(argument));
        if (qtOption->takesValue && !option.hasValue && i + 1 >= argc)
            return refuse(std::string(argument) + " needs a value");
        // The name is cut from the argument rather than taken from the split, to keep its dashes:
        // "-style=fusion" is handed on as "-style" and "fusion".
        result.qtArguments.emplace_back(option.hasValue ? argument.substr(0, argument.find('=')) : argument);
        // The next argument is taken as the value even if it starts with a dash; the check above
        // made sure there is one.
        if (qtOption->takesValue)
            result.qtArguments.emplace_back(option.hasValue ? option.value : std::string_view(argv[++i]));
    }
    return result;
}

std::string helpText() {
    return std::string("Usage: ") + about::kProgramName +
           " [--scale N] [Qt options]\n"
           "An animation of an n-channel junction field-effect transistor: set U_GS and U_DS with the two\n"
           "up-down buttons and watch the depletion layers, the electrons and the drain current.\n"
           "\n"
           "Options:\n"
           "  --scale N   show the panel at N device pixels per panel pixel (N = 1, 2, ...), for a "
           "projector\n"
           "              or a large screen; without it the factor follows the screen's density\n"
           "  -h, --help  show this help and exit\n"
           "  --version   show the version and exit\n"
           "\n"
           "Qt's standard options, such as -platform NAME, -display DISPLAY and -reverse, work as Qt\n"
           "documents them.\n";
}

std::string versionText() {
    return std::string(about::kProgramName) + " " + about::kVersion + "\n";
}

int answerCommandLine(const CommandLine& commandLine) {
    switch (commandLine.action) {
    case CommandLine::Action::Help:
        return writeOut(helpText(), "the help");
    case CommandLine::Action::Version:
        return writeOut(versionText(), "the version");
    case CommandLine::Action::Refuse: {
        const std::string help = helpText();
        // Cuts the help after its first line break, leaving the usage line with its newline.
        std::fprintf(stderr, "%s: %s\n%s", about::kProgramName, commandLine.error.c_str(),
                     help.substr(0, help.find('\n') + 1).c_str());
        return kRefusedStatus;
    }
    case CommandLine::Action::Run:
        break;
    }
    return 0;
}

} // namespace qthost
