/*
 * Keeps one wake-up time, at_, and turns it into a due time on one waitable timer. WakeAt cancels,
 * recognises the next step of a running period and merely marks it armed, or sets the timer afresh
 * through Arm, which tries Set with a period first and then without. TakeDue clears only armed_:
 * at_ and periodMs_ stay, because the next WakeAt compares with them to recognise the series.
 */
#include "WakeTimer.h"

#include <cmath>

#ifndef CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
#define CREATE_WAITABLE_TIMER_HIGH_RESOLUTION 0x00000002
#endif

namespace win32host {

namespace {

std::int64_t PerformanceCounter() {
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return now.QuadPart;
}

// The longest period the system's timer takes, in milliseconds.
constexpr std::int64_t kLongestPeriodMs = 0x7FFFFFFF;

} // namespace

WakeTimer::WakeTimer(const SystemCalls& calls) : calls_(calls) {
    timer_ =
        calls_.createWaitableTimer(nullptr, nullptr, CREATE_WAITABLE_TIMER_HIGH_RESOLUTION, TIMER_ALL_ACCESS);
    highResolution_ = timer_ != nullptr;
    if (timer_ == nullptr)
        timer_ = calls_.createWaitableTimer(nullptr, nullptr, 0, TIMER_ALL_ACCESS);
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    ticksPerMillisecond_ = static_cast<double>(frequency.QuadPart) / 1000.0;
    origin_ = PerformanceCounter();
}

WakeTimer::~WakeTimer() {
    if (timer_ != nullptr)
        CloseHandle(timer_);
    // Closing the timer does not lower a raised resolution: each beginPeriod that succeeded needs
    // its endPeriod.
    HoldResolution(false);
}

double WakeTimer::NowPrecise() const {
    return static_cast<double>(PerformanceCounter() - origin_) / ticksPerMillisecond_;
}

std::int64_t WakeTimer::Now() const {
    // Rounded down, so 12.9 ms reads as 12 and a time counts as reached only once it has come.
    return static_cast<std::int64_t>(std::floor(NowPrecise()));
}

bool WakeTimer::WakeAt(std::int64_t at, std::int64_t everyMs, std::int64_t noWakeUp) {
    if (at == noWakeUp) {
        if (timer_ != nullptr)
            Cancel();
        return true;
    }
    if (timer_ == nullptr)
        return false;
    // With at_ 100 and a period of 20, a request for 120 every 20 follows; 125 every 20 sets the
    // timer anew.
    const bool followsSeries = periodMs_ > 0 && everyMs == periodMs_ && at == at_ + periodMs_;
    at_ = at;
    if (followsSeries) {
        // The period already brings this one.
        armed_ = true;
        return true;
    }
    Arm(everyMs > 0 && everyMs <= kLongestPeriodMs ? everyMs : 0);
    return armed_;
}

void WakeTimer::Cancel() {
    CancelWaitableTimer(timer_);
    armed_ = false;
    periodMs_ = 0;
    HoldResolution(false);
}

void WakeTimer::Arm(std::int64_t periodMs) {
    HoldResolution(true);
    if (periodsRefused_)
        periodMs = 0;
    armed_ = Set(periodMs);
    if (!armed_ && periodMs > 0) {
        periodsRefused_ = true;
        periodMs = 0;
        armed_ = Set(0);
    }
    periodMs_ = armed_ ? periodMs : 0;
    if (!armed_)
        HoldResolution(false);
}

bool WakeTimer::Set(std::int64_t periodMs) {
    // Relative due times (negative, in 100 ns units) follow the monotonic clock, not the wall clock.
    double remaining = static_cast<double>(at_) - NowPrecise();
    LARGE_INTEGER due;
    // Rounded up, so that rounding cannot make it early: 2.5 ms left gives -25000. A time already
    // past gives -1, since 0 or more would mean an absolute time.
    due.QuadPart = remaining > 0 ? -static_cast<LONGLONG>(std::ceil(remaining * 10000.0)) : -1;
    ++timesSet_;
    return calls_.setWaitableTimer(timer_, &due, static_cast<LONG>(periodMs), nullptr, nullptr, FALSE) != 0;
}

void WakeTimer::HoldResolution(bool hold) {
    // Acting on changes alone keeps the calls paired: arming twice in a row raises the resolution
    // once.
    if (highResolution_ || hold == resolutionHeld_)
        return;
    // Refused, the plain timer still wakes, at the system's coarser steps.
    if (hold)
        resolutionHeld_ = calls_.beginPeriod(1) == TIMERR_NOERROR;
    else {
        calls_.endPeriod(1);
        resolutionHeld_ = false;
    }
}

bool WakeTimer::TakeDue() {
    if (!armed_)
        return false;
    armed_ = false;
    return true;
}

} // namespace win32host
