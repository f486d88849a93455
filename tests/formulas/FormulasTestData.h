#pragma once

// Fixed data of the window that the formulas are fed with, written out as the layout gives it.

#include <array>
#include <vector>

namespace formulas_test {

struct Electron {
    const char* name;
    int homeRow; // its starting Top
};

// The 29 electrons in number order, Shape7 to Shape35.
inline constexpr std::array<Electron, 29> electrons = {{
    {"Shape7", 81},   {"Shape8", 116},  {"Shape9", 90},  {"Shape10", 113}, {"Shape11", 77},  {"Shape12", 120},
    {"Shape13", 101}, {"Shape14", 124}, {"Shape15", 82}, {"Shape16", 106}, {"Shape17", 97},  {"Shape18", 118},
    {"Shape19", 78},  {"Shape20", 110}, {"Shape21", 87}, {"Shape22", 125}, {"Shape23", 101}, {"Shape24", 106},
    {"Shape25", 82},  {"Shape26", 122}, {"Shape27", 89}, {"Shape28", 118}, {"Shape29", 104}, {"Shape30", 100},
    {"Shape31", 77},  {"Shape32", 128}, {"Shape33", 86}, {"Shape34", 123}, {"Shape35", 74},
}};

// Lefts an electron takes: the channel's first column to the last one that holds the whole dot.
inline constexpr int firstLeft = 184;
inline constexpr int lastLeft = 415;

// Row of the operating point on the characteristics picture, [Ugs][Uds].
inline constexpr int characteristicY[5][9] = {
    {265, 195, 129, 61, 37, 37, 37, 37, 37},       {265, 208, 153, 114, 110, 110, 110, 110, 110},
    {265, 225, 191, 186, 186, 186, 186, 186, 186}, {265, 245, 245, 245, 245, 245, 245, 245, 245},
    {265, 263, 263, 263, 263, 263, 263, 263, 263},
};

// The voltages and the two flags derived from them, as the formulas name them.
struct BiasState {
    int G; // Ugs
    int D; // Uds
    int P; // Pinched: 1 when G + D > 4
    int O; // ChannelOpen: 1 when G < 4
};

inline BiasState stateFor(int ugs, int uds) {
    return {ugs, uds, ugs + uds > 4 ? 1 : 0, ugs < 4 ? 1 : 0};
}

// All 45 settings, Ugs 0 to 4 and Uds 0 to 8.
inline std::vector<BiasState> allStates() {
    std::vector<BiasState> states;
    for (int ugs = 0; ugs <= 4; ++ugs)
        for (int uds = 0; uds <= 8; ++uds)
            states.push_back(stateFor(ugs, uds));
    return states;
}

// The timer runs only with current flowing: Ugs below 4 and Uds above 0.
inline bool timerRuns(const BiasState& s) {
    return s.G < 4 && s.D >= 1;
}

// An electron is shown when its home row lies inside the channel left free at the source end.
inline bool isShown(const BiasState& s, int homeRow) {
    return 8 * s.G + 72 < homeRow && homeRow < 130 - 8 * s.G;
}

} // namespace formulas_test
