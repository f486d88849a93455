#pragma once

#include <windows.h>

#include <cstdint>

namespace win32host {

// The host's one wake-up on a waitable timer that the message wait watches, and its clock.
//
// A high-resolution waitable timer fires within about a millisecond of its due time; where the system
// refuses one, a plain waitable timer with the system's timer resolution raised to 1 ms does as well. A
// plain Windows timer message would step in about 15.6 ms. Nothing polls: with no wake-up asked, the message
// wait sleeps until input comes.
class WakeTimer {
  public:
    WakeTimer();
    // With this waitable timer, or none (nullptr): then every wake-up asked for is refused.
    explicit WakeTimer(HANDLE timer);
    ~WakeTimer();
    WakeTimer(const WakeTimer&) = delete;
    WakeTimer& operator=(const WakeTimer&) = delete;

    // Milliseconds of a monotonic clock.
    [[nodiscard]] std::int64_t Now() const;

    // Arms the wake-up for `at` (Now() or earlier: at once) and returns true, or returns false when there is
    // no timer. `noWakeUp` cancels.
    bool WakeAt(std::int64_t at, std::int64_t noWakeUp);

    // The handle for the message wait, or nullptr while nothing is armed.
    [[nodiscard]] HANDLE ArmedHandle() const { return armed_ ? timer_ : nullptr; }
    // After the wait: true (and disarmed) when the asked time has come; false when the timer fired a
    // fraction early, in which case it is armed again for the rest.
    bool TakeDue();
    // Whether a wake-up is armed for a time that has come already.
    [[nodiscard]] bool Overdue() const { return armed_ && Now() >= at_; }

  private:
    void Arm();
    [[nodiscard]] double NowPrecise() const;

    HANDLE timer_ = nullptr;
    bool raisedResolution_ = false;
    bool armed_ = false;
    std::int64_t at_ = 0;
    double ticksPerMillisecond_ = 1.0;
    std::int64_t origin_ = 0;
};

} // namespace win32host
