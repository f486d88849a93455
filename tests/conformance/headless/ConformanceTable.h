#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace conformance {

// One step of a case, as the table writes it: its verb and the words after it.
struct Step {
    std::string verb;
    std::vector<std::string> words;
    int line = 0;
};

struct Case {
    std::string name;
    std::vector<Step> steps;
};

struct ArrowPoint {
    int x = 0;
    int y = 0;
};

// The conformance table: the arrows' click points and the cases, in the order written.
struct Table {
    std::map<std::string, ArrowPoint> arrows;
    std::vector<Case> cases;
};

// Reads the table's text; on a line outside the format, nothing, and `error` names the line.
std::optional<Table> ReadTable(const std::string& text, std::string& error);

// The snapshot steps of an `expect` ("N*ds+" written out N times); nothing for a word that is none.
std::optional<std::vector<std::string>> SnapshotSteps(const std::vector<std::string>& words);

} // namespace conformance
