#pragma once

#include "components/Host.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace headless {

// A host without a window, for tests and for rendering the window headless: a simulated clock drives the
// timers, and the areas presented and the errors reported are recorded.
class HeadlessHost : public components::Host {
  public:
    struct Timer {
        int intervalMs;
        std::int64_t dueAt;
        components::SystemTimerClient* client;
    };

    components::SystemTimerId StartSystemTimer(int intervalMs,
                                               components::SystemTimerClient& client) override;
    void StopSystemTimer(components::SystemTimerId id) override;
    void Present(const components::Rect& area) override { presented.push_back(area); }
    void ShowError(const std::string& message) override { errors.push_back(message); }
    int RunMessageLoop(components::TForm& mainForm) override;

    // Moves the clock on, delivering every tick that falls due on the way, in time order.
    void Advance(std::int64_t ms);
    [[nodiscard]] std::int64_t Now() const { return m_now; }
    [[nodiscard]] std::size_t RunningTimers() const { return m_timers.size(); }

    bool refuseTimers = false; // StartSystemTimer fails, as when the system has no timer left
    std::vector<components::Rect> presented;
    std::vector<std::string> errors;
    int timersStarted = 0;
    int loopsRun = 0;

  private:
    std::int64_t m_now = 0;
    components::SystemTimerId m_nextId = 1;
    std::map<components::SystemTimerId, Timer> m_timers;
};

} // namespace headless
