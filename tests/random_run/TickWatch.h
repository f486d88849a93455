#pragma once

#include "components/Timer.h"

#include <optional>

namespace random_run {

// The voltages at which the program's last tick ran. The electrons' Tops follow the path of that bias until
// the next tick, whatever the voltages are now; and since a tick comes inside a host wake-up, between two
// steps of an auto-repeating arrow as often as not, the voltages after an event do not tell it.
struct TickBias {
    int ugs = 0;
    int uds = 0;
};

// Learns the bias of every tick of the timer it watches: it wraps the timer's handler, which still runs
// first and unchanged. Must outlive the timer's ticks.
class TickWatch {
  public:
    void Watch(components::TTimer& timer);
    // Nothing before the first tick.
    [[nodiscard]] const std::optional<TickBias>& LastTick() const { return m_lastTick; }

  private:
    std::optional<TickBias> m_lastTick;
};

} // namespace random_run
