#pragma once

#include "RunWindow.h"

#include "tests/support/PortableRandom.h"

#include <cstdint>
#include <string>

namespace random_run {

// What a learner and the system can do to the window, one random event at a time, through the host seam
// alone: clicks on the arrows, presses, moves and releases anywhere in the client area (also beyond the
// panel), a pointer captured away, waits over which the host's wake-ups come, and stalls (the process
// stopped or the window dragged) after which only the wake-up that fell due comes.
// The first event of every run: a click up and then down on U_DS, so that both flags follow the voltages
// from then on (ChannelOpen holds its start value 0 until a click recomputes it).
std::string ClickDrainUpAndDown(RunWindow& run);

class RandomEvents {
  public:
    explicit RandomEvents(std::uint32_t seed) : m_random(seed) {}

    // Does one event; returns what it did, for the history.
    std::string Next(RunWindow& run);

  private:
    std::string whileReleased(RunWindow& run);
    std::string whileHeld(RunWindow& run);
    std::string clickArrow(RunWindow& run);
    std::string press(RunWindow& run, bool onAnArrow);
    // A point of the client area in window units: mostly over the panel, sometimes beyond its edges.
    struct Point {
        double x;
        double y;
    };
    Point anywhere(const RunWindow& run);
    Point onAnArrow(const RunWindow& run, std::string& name);

    testing_support::PortableRandom m_random;
};

} // namespace random_run
