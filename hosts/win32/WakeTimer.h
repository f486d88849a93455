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
//
// A timer running alone asks for wake-ups evenly spaced, and says so: the timer is then armed periodically
// with that spacing, so each further wake-up in the series asks the system for nothing. A wake-up off the
// series, or none, replaces the period.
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

    // Arms the wake-up for `at` (Now() or earlier: at once), repeating every `everyMs` after it when that is
    // above 0, and returns true; returns false when the system refuses (no timer, or no such period).
    // `noWakeUp` cancels.
    bool WakeAt(std::int64_t at, std::int64_t everyMs, std::int64_t noWakeUp);

    // The handle for the message wait, or nullptr while nothing is armed.
    [[nodiscard]] HANDLE ArmedHandle() const { return armed_ ? timer_ : nullptr; }
    // After the wait said the timer fired: true, and disarmed until the next WakeAt (a period keeps running
    // for it). A wake-up a fraction early is taken too: the layer asks again for the rest.
    bool TakeDue();
    // Whether a wake-up is armed for a time that has come already.
    [[nodiscard]] bool Overdue() const { return armed_ && Now() >= at_; }

    // How often the timer has been set so far: evenly spaced wake-ups set it once for the whole series.
    [[nodiscard]] int TimesSet() const { return timesSet_; }

  private:
    // Sets the timer for at_, repeating every periodMs (0: once).
    void Arm(std::int64_t periodMs);
    void Cancel();
    [[nodiscard]] double NowPrecise() const;

    HANDLE timer_ = nullptr;
    bool raisedResolution_ = false;
    bool armed_ = false;
    // The period the timer repeats with, 0 when it fires once.
    std::int64_t periodMs_ = 0;
    std::int64_t at_ = 0;
    int timesSet_ = 0;
    double ticksPerMillisecond_ = 1.0;
    std::int64_t origin_ = 0;
};

} // namespace win32host
