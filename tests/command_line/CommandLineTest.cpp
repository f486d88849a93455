// The parser of the program's command line: what each command line asks for.
#include "hosts/qt/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using qthost::CommandLine;
using Action = CommandLine::Action;

// One command line and what the parser must make of it. The arguments leave out the program's
// name, which parse puts in front.
struct Case {
    const char* name;
    std::vector<std::string> arguments;
    Action action;
    // 0 stands for no scale. Rows that never mention a scale expect it, and so do the refused ones
    // and the help row, where the 3 read before --help must not show in the result.
    int scale;
    const char* error; // for Refuse
};

// Two messages cover a bad scale. A missing value is told "from 1 up", while a value that is there
// but unusable is quoted back with the range 1 to 64, so 65 is the first number too large.
const Case kCases[] = {
    {"nothing", {}, Action::Run, 0, ""},
    {"help", {"--help"}, Action::Help, 0, ""},
    {"short help", {"-h"}, Action::Help, 0, ""},
    {"version", {"--version"}, Action::Version, 0, ""},
    {"help after a scale", {"--scale", "3", "--help"}, Action::Help, 0, ""},
    {"scale", {"--scale", "3"}, Action::Run, 3, ""},
    {"scale with =", {"--scale=2"}, Action::Run, 2, ""},
    {"scale 1", {"--scale", "1"}, Action::Run, 1, ""},
    {"Qt options with values",
     {"-platform", "offscreen", "-style=fusion", "--display", ":3"},
     Action::Run,
     0,
     ""},
    {"Qt flags", {"-reverse", "--reverse", "-nograb"}, Action::Run, 0, ""},
    {"Qt option before the scale", {"-platform", "xcb", "--scale", "2"}, Action::Run, 2, ""},
    {"unknown option", {"--frobnicate"}, Action::Refuse, 0, "unknown option --frobnicate"},
    {"unknown single-dash option", {"-x"}, Action::Refuse, 0, "unknown option -x"},
    {"a flag given a value", {"-reverse=yes"}, Action::Refuse, 0, "unknown option -reverse=yes"},
    {"help given a value", {"--help=all"}, Action::Refuse, 0, "unknown option --help=all"},
    {"stray argument", {"file.txt"}, Action::Refuse, 0, "unexpected argument \"file.txt\""},
    {"a lone dash", {"-"}, Action::Refuse, 0, "unexpected argument \"-\""},
    {"Qt option without its value", {"-platform"}, Action::Refuse, 0, "-platform needs a value"},
    {"scale without its value", {"--scale"}, Action::Refuse, 0, "--scale needs a whole number from 1 up"},
    {"scale 0", {"--scale", "0"}, Action::Refuse, 0, "--scale needs a whole number from 1 to 64, not \"0\""},
    {"negative scale",
     {"--scale", "-2"},
     Action::Refuse,
     0,
     "--scale needs a whole number from 1 to 64, not \"-2\""},
    {"fractional scale",
     {"--scale", "1.5"},
     Action::Refuse,
     0,
     "--scale needs a whole number from 1 to 64, not \"1.5\""},
    {"scale beyond any screen",
     {"--scale=65"},
     Action::Refuse,
     0,
     "--scale needs a whole number from 1 to 64, not \"65\""},
    {"scale with trailing text",
     {"--scale", "2x"},
     Action::Refuse,
     0,
     "--scale needs a whole number from 1 to 64, not \"2x\""},
    {"single-dash scale is no option of ours", {"-scale", "2"}, Action::Refuse, 0, "unknown option -scale"},
};

class CommandLineCase : public ::testing::TestWithParam<Case> {};

// Lays the arguments out as main would receive them and runs the parser on them. {"--scale", "3"}
// becomes three words, so the count passed is 3 while argv holds four pointers, the last of them
// null.
CommandLine parse(const std::vector<std::string>& arguments) {
    std::vector<std::string> words = {"jfet"};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // Pointers are taken only when the list of words is complete: adding a word later could move
    // the strings and leave the earlier pointers dangling. The loop variable is not const because
    // data() gives a writable char* only then.
    for (std::string& word : words)
        argv.push_back(word.data());
    // The null is the end mark that C and C++ promise at argv[argc]. The count comes from words,
    // not from argv, so it is not counted as an argument.
    argv.push_back(nullptr);
    // The words and pointers end with this call, so a result that the tests go on to read must not
    // point into them.
    return qthost::parseCommandLine(int(words.size()), argv.data());
}

// All three fields are compared for each row, whatever its action: a refused line must leave the
// scale at 0, and an accepted one must leave the error empty.
TEST_P(CommandLineCase, AsksForWhatItSays) {
    const Case& c = GetParam();
    const CommandLine parsed = parse(c.arguments);
    EXPECT_EQ(int(parsed.action), int(c.action));
    EXPECT_EQ(parsed.scale, c.scale);
    EXPECT_EQ(parsed.error, c.error);
}

// GoogleTest takes only letters, digits and underscores in these names and needs each to be
// unique. "scale with =" becomes "scale_with__", so two rows must differ in more than their
// punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, CommandLineCase, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string name;
    // The cast in the loop matters because isalnum is undefined for negative values, which a plain
    // char can hold.
    for (const char* p = info.param.name; *p; ++p)
        name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
});

// What reaches QApplication: Qt's options only, each value as the argument after its option, the one form
// Qt reads ("-platform=NAME" it would pass over, and the program would start on another platform).
struct QtCase {
    const char* name;
    std::vector<std::string> arguments;
    std::vector<std::string> qtArguments;
};

// A joined option is cut at its first '=' only, so "-qwindowtitle=a=b" gives the value "a=b". An
// empty value still becomes an argument of its own, or the option would take the next word as its
// value.
const QtCase kQtCases[] = {
    {"nothing", {}, {"jfet"}},
    {"the scale is the program's own", {"--scale", "2"}, {"jfet"}},
    {"a value after its option", {"-platform", "xcb"}, {"jfet", "-platform", "xcb"}},
    {"a value after =", {"-platform=nonsense"}, {"jfet", "-platform", "nonsense"}},
    {"two dashes and =", {"--platform=offscreen"}, {"jfet", "--platform", "offscreen"}},
    {"an empty value after =", {"-display="}, {"jfet", "-display", ""}},
    {"a value holding =", {"-qwindowtitle=a=b"}, {"jfet", "-qwindowtitle", "a=b"}},
    {"flags and options among the scale",
     {"-reverse", "--scale=2", "-style=fusion", "-platform", "offscreen"},
     {"jfet", "-reverse", "-style", "fusion", "-platform", "offscreen"}},
};

TEST(CommandLineQtArguments, AreQtsOptionsEachValueAfterItsOption) {
    for (const QtCase& c : kQtCases) {
        const CommandLine parsed = parse(c.arguments);
        EXPECT_EQ(int(parsed.action), int(Action::Run)) << c.name;
        EXPECT_EQ(parsed.qtArguments, c.qtArguments) << c.name;
    }
}

TEST(CommandLineTexts, HelpOpensWithTheUsageAndNamesEveryOption) {
    const std::string help = qthost::helpText();
    // If the help had no line break, find would give npos and substr the whole text, so the
    // comparison still works on a single line.
    EXPECT_EQ(help.substr(0, help.find('\n')), "Usage: jfet [--scale N] [Qt options]");
    for (const char* option : {"--scale N", "--help", "--version", "-platform"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
}

} // namespace
