#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace random_run {

// How a run ended: after all its events, or at the first event after which an invariant broke.
struct RunReport {
    bool held = true;
    long events = 0;    // events done, the failing one included
    std::string report; // the broken invariant, the event and the ones before it
};

// `count` random events from `seed` on a freshly started program, every invariant checked after each. Odd
// seeds run on a screen of density 2, so that every panel pixel is 2 x 2 window units. The report of a
// failure lists the last `historyLength` events.
RunReport RunRandomEvents(std::uint32_t seed, long count, std::size_t historyLength);

} // namespace random_run
