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

bool WakeTimer::WakeAt(std::int64_t at, std::int64_t noWakeUp) {
    if (timer_ == nullptr)
        return at == noWakeUp;
    if (at == noWakeUp) {
        CancelWaitableTimer(timer_);
        armed_ = false;
        return true;
    }
    at_ = at;
    Arm();
    return armed_;
}

void WakeTimer::Arm() {
    // Relative due times (negative, in 100 ns units) follow the monotonic clock, not the wall clock.
    double remaining = static_cast<double>(at_) - NowPrecise();
    LARGE_INTEGER due;
    due.QuadPart = remaining > 0 ? -static_cast<LONGLONG>(std::ceil(remaining * 10000.0)) : -1;
    armed_ = SetWaitableTimer(timer_, &due, 0, nullptr, nullptr, FALSE) != 0;
}

bool WakeTimer::TakeDue() {
    if (!armed_)
        return false;
    if (Now() < at_) {
        Arm();
        return false;
    }
    armed_ = false;
    return true;
}

} // namespace win32host
