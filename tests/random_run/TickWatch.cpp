/*
 * Moves the timer's handler into a closure that calls it, then stores the voltages in m_lastTick.
 */
#include "TickWatch.h"

#include "src/TransistorState.h"

#include <utility>

namespace random_run {

void TickWatch::Watch(components::TTimer& timer) {
    timer.OnTimer = [this, handler = std::move(timer.OnTimer)](components::TObject* sender) {
        handler(sender);
        m_lastTick = TickBias{jfet::Ugs, jfet::Uds};
    };
}

} // namespace random_run
