/*
 * Drives one seeded run: each event is done, written to a bounded history with the resulting
 * voltages, and followed by the invariant check. The first broken invariant ends the run with a
 * report built from that history.
 */
#include "RandomRun.h"

#include "RandomEvents.h"
#include "RunInvariants.h"
#include "RunWindow.h"

#include "src/TransistorState.h"

#include <deque>
#include <sstream>

namespace random_run {

RunReport RunRandomEvents(std::uint32_t seed, long count, std::size_t historyLength) {
    RunWindow run(seed % 2 == 1 ? 2.0 : 1.0);
    RandomEvents events(seed);
    std::deque<std::string> history;
    RunReport result;
    for (long event = 0; event < count; ++event) {
        // The fixed first event draws no random number, so the seed's sequence starts at event 1.
        const std::string what = event == 0 ? ClickDrainUpAndDown(run) : events.Next(run);
        std::ostringstream line;
        line << event << " at " << run.Host().Now() << " ms: " << what << " -> Ugs " << jfet::Ugs << ", Uds "
             << jfet::Uds << (run.Window().HoldsPointer() ? ", held" : "");
        history.push_back(line.str());
        // Trimmed before the check, so the failing event is the last one listed; a length of 0
        // lists none.
        if (history.size() > historyLength)
            history.pop_front();
        result.events = event + 1;
        const std::string broken = BrokenInvariant(run);
        if (broken.empty())
            continue;
        std::ostringstream report;
        report << "seed " << seed << ", event " << event << ": " << broken << "\nthe last " << history.size()
               << " events:\n";
        for (const std::string& earlier : history)
            report << "  " << earlier << '\n';
        result.held = false;
        result.report = report.str();
        return result;
    }
    return result;
}

} // namespace random_run
