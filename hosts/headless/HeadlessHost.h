#pragma once

#include "components/Host.h"
#include "components/HostWindow.h"

#include <cstddef>
#include <string>
#include <vector>

namespace headless {

// The reference host, without a window: a simulated clock that moves only when told, its one wake-up
// delivered as the clock passes it, and a record of what was presented and reported. Used by the tests, the
// benchmarks and the tools that render the window headless.
class HeadlessHost : public components::Host {
  public:
    components::Millis Now() override { return m_now; }
    bool WakeAt(components::Millis at, components::Millis every) override;
    void OpenWindow(components::HostWindow& window) override;
    void CloseWindow(components::HostWindow& window) override;
    void Present(const components::Showing& showing) override;
    void ShowError(const std::string& title, const std::string& message) override;
    void Quit(int status) override { quitStatus = status; }
    void AccessibilityChanged(const components::AccessibleEvent& event) override {
        accessibleEvents.push_back(event);
    }

    // Moves the clock on by `ms`, waking the window at every wake-up that falls due on the way.
    void Advance(components::Millis ms);
    // Moves the clock on by `ms` as a stalled process sees it: nothing runs until the end, when the wake-up
    // that fell due on the way comes.
    void Stall(components::Millis ms);
    [[nodiscard]] components::Millis WakeUpAt() const { return m_wakeAt; }
    // The timers the program keeps running now.
    [[nodiscard]] std::size_t RunningTimers() const;
    [[nodiscard]] components::HostWindow* Window() const { return m_window; }

    bool refuseTimers = false;               // WakeAt fails, as when the system has no timer left
    bool refuseSeries = false;               // WakeAt fails when asked for a series (`every` above 0)
    bool closeReportsAtOnce = true;          // each report is closed as soon as it is shown
    double density = 1.0;                    // the screen the window opens on
    std::vector<components::Rect> presented; // every area painted and presented, in order
    std::vector<components::FramePut> puts;  // every rectangle of the frame put on screen, in order
    components::Millis wakeEvery = 0;        // the spacing of the series asked for last, 0 for none
    int presents = 0;                        // calls of Present
    std::vector<std::string> errors;         // every report's message, in order
    std::vector<std::string> errorTitles;
    std::vector<components::AccessibleEvent> accessibleEvents; // every change told, in order
    int windowsOpened = 0;
    int quitStatus = -1; // -1 until Quit

  private:
    void wakeIfDue();

    components::Millis m_now = 0;
    components::Millis m_wakeAt = components::kNoWakeUp;
    components::HostWindow* m_window = nullptr;
};

} // namespace headless
