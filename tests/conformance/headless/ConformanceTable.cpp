/*
 * Turns the table's text into cases, one line at a time: a line is cut at '#', split into words
 * and taken as an arrow, the start of a case or a step of the latest case. The first line that
 * fits none of these ends the reading with its number in `error`. The words of an expectation are
 * kept as written; SnapshotSteps expands them later, when the driver renders what a case expects.
 */
#include "ConformanceTable.h"

#include <set>
#include <sstream>

namespace conformance {

namespace {

// Each verb with the number of words after it (-1: any number).
const std::map<std::string, int>& Verbs() {
    static const std::map<std::string, int> verbs{
        {"click", 1}, {"press", 1},   {"release", 0},        {"release-outside", 0}, {"lose-pointer", 0},
        {"wait", 1},  {"hide", 0},    {"show", 0},           {"resize", -1},         {"wheel", 3},
        {"key", 1},   {"density", 1}, {"refuse-wakeups", 0}, {"expect-report", -1},  {"dismiss", 0},
        {"close", 0}, {"expect", -1}, {"expect-any", -1},    {"expect-scroll", 2}};
    return verbs;
}

std::vector<std::string> WordsOf(const std::string& line) {
    std::istringstream in(line.substr(0, line.find('#')));
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

} // namespace

std::optional<Table> ReadTable(const std::string& text, std::string& error) {
    Table table;
    std::istringstream in(text);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        // Blank and comment lines count too, so the number matches the text; the driver also finds
        // a step's renders by it.
        ++number;
        std::vector<std::string> words = WordsOf(line);
        if (words.empty())
            continue;
        const std::string verb = words.front();
        words.erase(words.begin());
        // Arrows come before the first case; a later `arrow` line is no known verb either and ends
        // in the error.
        if (verb == "arrow" && words.size() == 3 && table.cases.empty()) {
            table.arrows[words[0]] = {std::stoi(words[1]), std::stoi(words[2])};
        } else if (verb == "case" && words.size() == 1) {
            table.cases.push_back({words[0], {}});
        } else if (auto known = Verbs().find(verb);
                   known != Verbs().end() && !table.cases.empty() &&
                   (known->second < 0 || int(words.size()) == known->second)) {
            table.cases.back().steps.push_back({verb, words, number});
        } else {
            error = "line " + std::to_string(number) + " is outside the format: " + line;
            return std::nullopt;
        }
    }
    return table;
}

std::optional<std::vector<std::string>> SnapshotSteps(const std::vector<std::string>& words) {
    static const std::set<std::string> kSteps{"gs+", "gs-", "ds+", "ds-"};
    std::vector<std::string> steps;
    for (const std::string& word : words) {
        const std::size_t star = word.find('*');
        const int count = star == std::string::npos ? 1 : std::stoi(word.substr(0, star));
        const std::string step = star == std::string::npos ? word : word.substr(star + 1);
        // The sign is checked before the cast below, which would turn -1 into a huge count.
        // "3*ds+" gives three steps, "0*ds+" none.
        if (!kSteps.contains(step) || count < 0)
            return std::nullopt;
        steps.insert(steps.end(), std::size_t(count), step);
    }
    return steps;
}

} // namespace conformance
