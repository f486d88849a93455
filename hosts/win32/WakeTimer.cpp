#include "WakeTimer.h"

#include <mmsystem.h>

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

WakeTimer::WakeTimer()
    : WakeTimer(
          CreateWaitableTimerExW(nullptr, nullptr, CREATE_WAITABLE_TIMER_HIGH_RESOLUTION, TIMER_ALL_ACCESS)) {
    if (timer_ == nullptr) {
        raisedResolution_ = timeBeginPeriod(1) == TIMERR_NOERROR;
        timer_ = CreateWaitableTimerExW(nullptr, nullptr, 0, TIMER_ALL_ACCESS);
    }
}

WakeTimer::WakeTimer(HANDLE timer) : timer_(timer) {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    ticksPerMillisecond_ = static_cast<double>(frequency.QuadPart) / 1000.0;
    origin_ = PerformanceCounter();
}

WakeTimer::~WakeTimer() {
    if (timer_ != nullptr)
        CloseHandle(timer_);
    if (raisedResolution_)
        timeEndPeriod(1);
}

double WakeTimer::NowPrecise() const {
    return static_cast<double>(PerformanceCounter() - origin_) / ticksPerMillisecond_;
}

std::int64_t WakeTimer::Now() const {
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
}

void WakeTimer::Arm(std::int64_t periodMs) {
    // Relative due times (negative, in 100 ns units) follow the monotonic clock, not the wall clock.
    double remaining = static_cast<double>(at_) - NowPrecise();
    LARGE_INTEGER due;
    due.QuadPart = remaining > 0 ? -static_cast<LONGLONG>(std::ceil(remaining * 10000.0)) : -1;
    ++timesSet_;
    armed_ = SetWaitableTimer(timer_, &due, static_cast<LONG>(periodMs), nullptr, nullptr, FALSE) != 0;
    periodMs_ = armed_ ? periodMs : 0;
}

bool WakeTimer::TakeDue() {
    if (!armed_)
        return false;
    armed_ = false;
    return true;
}

} // namespace win32host
