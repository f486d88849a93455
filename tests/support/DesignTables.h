#pragma once

// The design's tables that tests of several layers compare against, written out once and on their own, so
// that no test reads them back from the program's layout tables.

#include <array>
#include <string_view>

namespace testing_support {

struct ElectronStart {
    std::string_view name;
    int number; // the shape's number, 7 to 35
    int left;
    int top;
};

// The electrons in number order, at their starting places.
inline constexpr std::array<ElectronStart, 29> kElectrons = {{
    {"Shape7", 7, 186, 81},    {"Shape8", 8, 191, 116},   {"Shape9", 9, 212, 90},
    {"Shape10", 10, 210, 113}, {"Shape11", 11, 218, 77},  {"Shape12", 12, 222, 120},
    {"Shape13", 13, 227, 101}, {"Shape14", 14, 240, 124}, {"Shape15", 15, 245, 82},
    {"Shape16", 16, 370, 106}, {"Shape17", 17, 263, 97},  {"Shape18", 18, 262, 118},
    {"Shape19", 19, 268, 78},  {"Shape20", 20, 387, 110}, {"Shape21", 21, 280, 87},
    {"Shape22", 22, 285, 125}, {"Shape23", 23, 413, 101}, {"Shape24", 24, 308, 106},
    {"Shape25", 25, 308, 82},  {"Shape26", 26, 315, 122}, {"Shape27", 27, 322, 89},
    {"Shape28", 28, 330, 118}, {"Shape29", 29, 282, 104}, {"Shape30", 30, 344, 100},
    {"Shape31", 31, 355, 77},  {"Shape32", 32, 360, 128}, {"Shape33", 33, 378, 86},
    {"Shape34", 34, 400, 123}, {"Shape35", 35, 395, 74},
}};

// Row of the operating point on the characteristics picture, [Ugs][Uds].
inline constexpr int kOperatingRow[5][9] = {
    {265, 195, 129, 61, 37, 37, 37, 37, 37},       {265, 208, 153, 114, 110, 110, 110, 110, 110},
    {265, 225, 191, 186, 186, 186, 186, 186, 186}, {265, 245, 245, 245, 245, 245, 245, 245, 245},
    {265, 263, 263, 263, 263, 263, 263, 263, 263},
};

// Column of the operating point: the U_DS scale, 40 columns per volt from column 56.
constexpr int OperatingColumn(int uds) {
    return 56 + 40 * uds;
}

// Timer interval in ms, [Ugs][Uds]; the timer is off at Uds 0 and at Ugs 4, with the interval stored all the
// same.
inline constexpr int kInterval[5][9] = {
    {99, 75, 52, 28, 20, 20, 20, 20, 20}, {99, 79, 60, 47, 45, 45, 45, 45, 45},
    {99, 85, 74, 72, 72, 72, 72, 72, 72}, {99, 92, 92, 92, 92, 92, 92, 92, 92},
    {99, 99, 99, 99, 99, 99, 99, 99, 99},
};

} // namespace testing_support
