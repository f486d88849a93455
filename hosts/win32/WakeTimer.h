#pragma once

#include "SystemCalls.h"

#include <windows.h>

#include <cstdint>

namespace win32host {

// The host's one wake-up on a waitable timer that the message wait watches, and its clock.
//
// A high-resolution waitable timer fires within about a millisecond of its due time; where the system
// refuses one, a plain waitable timer with the system's timer resolution raised to 1 ms does as well (the
// resolution is raised only while a wake-up is armed: a raised resolution costs the whole system power). A
// plain Windows timer message would step in about 15.6 ms. Nothing polls: with no wake-up asked, the message
// wait sleeps until input comes.
//
// A timer running alone asks for wake-ups evenly spaced, and says so: the timer is then armed periodically
// with that spacing, so each further wake-up in the series asks the system for nothing. A wake-up off the
// series, or none, replaces the period. Where the system refuses the timer a period (some take the
// high-resolution timer and refuse it one), every wake-up from then on is a single one.
class WakeTimer {
  public:
    // On these calls of the system; when it gives no waitable timer at all, every wake-up asked for is
    // refused.
    explicit WakeTimer(const SystemCalls& calls = {});
    ~WakeTimer();
    WakeTimer(const WakeTimer&) = delete;
    WakeTimer& operator=(const WakeTimer&) = delete;

    // Milliseconds of a monotonic clock.
    [[nodiscard]] std::int64_t Now() const;

    // Arms the wake-up for `at` (Now() or earlier: at once), repeating every `everyMs` after it when that is
    // above 0, and returns true; returns false when the system refuses (no timer, or no such period).
    // `noWakeUp` cancels.
    bool WakeAt(std::int64_t at, std::int64_t everyMs, std::int64_t noWakeUp);

    // The waitable timer (nullptr when the system gave none), set or not.
    [[nodiscard]] HANDLE Handle() const { return timer_; }
    // The handle for the message wait, or nullptr while nothing is armed.
    [[nodiscard]] HANDLE ArmedHandle() const { return armed_ ? timer_ : nullptr; }
    // After the wait said the timer fired: true, and disarmed until the next WakeAt (a period keeps running
    // for it). A wake-up a fraction early is taken too: the layer asks again for the rest.
    bool TakeDue();
    // Whether a wake-up is armed for a time that has come already.
    [[nodiscard]] bool Overdue() const { return armed_ && Now() >= at_; }

    // How often the timer has been set so far: evenly spaced wake-ups set it once for the whole series.
    [[nodiscard]] int TimesSet() const { return timesSet_; }
    // Whether the system's timer resolution is raised now (only a plain timer needs it).
    [[nodiscard]] bool HoldsResolution() const { return resolutionHeld_; }

  private:
    // Sets the timer for at_, repeating every periodMs (0: once).
    void Arm(std::int64_t periodMs);
    bool Set(std::int64_t periodMs);
    void Cancel();
    // Raises the system's timer resolution for a plain timer, or lowers it again.
    void HoldResolution(bool hold);
    [[nodiscard]] double NowPrecise() const;

    SystemCalls calls_;
    HANDLE timer_ = nullptr;
    bool highResolution_ = false;
    bool resolutionHeld_ = false;
    bool periodsRefused_ = false;
    bool armed_ = false;
    // The period the timer repeats with, 0 when it fires once.
    std::int64_t periodMs_ = 0;
    std::int64_t at_ = 0;
    int timesSet_ = 0;
    double ticksPerMillisecond_ = 1.0;
    std::int64_t origin_ = 0;
};

} // namespace win32host
