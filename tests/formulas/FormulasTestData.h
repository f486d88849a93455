#pragma once

// Fixed data of the window that the formulas are fed with: the design's tables and the rules around them.

#include "tests/support/DesignTables.h"

#include <array>
#include <vector>

namespace formulas_test {

using testing_support::ElectronStart;
using testing_support::kElectrons;
using testing_support::kInterval;
using testing_support::kOperatingRow;

// Lefts an electron takes: the channel's first column to the last one that holds the whole dot.
inline constexpr int firstLeft = 184;
inline constexpr int lastLeft = 415;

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
