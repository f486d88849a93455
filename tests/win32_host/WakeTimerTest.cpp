// The wake-up: it comes through its handle once the asked time is reached, never before it is due, at once
// for a time already past, and not at all once cancelled or replaced; a series of evenly spaced wake-ups sets
// the system's timer once, and stops when no next one is wanted. With each of the system's timer calls
// refused in turn it still comes, and the fallback's raised timer resolution is held only while a wake-up is
// armed.
#include "hosts/win32/WakeTimer.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using win32host::SystemCalls;
using win32host::WakeTimer;

constexpr std::int64_t kNoWakeUp = INT64_MAX;
constexpr DWORD kPatienceMs = 2000;

// Waits on the armed handle until the wake-up is taken; returns false if it never comes.
bool WaitUntilTaken(WakeTimer& timer) {
    for (int wait = 0; wait < 100; ++wait) {
        HANDLE armed = timer.ArmedHandle();
        if (armed == nullptr || WaitForSingleObject(armed, kPatienceMs) != WAIT_OBJECT_0)
            return false;
        if (timer.TakeDue())
            return true;
    }
    return false;
}

// Asks for wake-ups every `spacing` ms after `start`, saying they come so, and takes each one as the host
// does; the series numbers `count`. Returns false if one never comes or comes more than a millisecond early.
bool RunSeries(WakeTimer& timer, std::int64_t start, std::int64_t spacing, int count) {
    for (int k = 1; k <= count; ++k) {
        const std::int64_t at = start + k * spacing;
        if (!timer.WakeAt(at, spacing, kNoWakeUp) || !WaitUntilTaken(timer) || timer.Now() < at - 1)
            return false;
    }
    return true;
}

TEST(WakeTimer, ComesOnceTheAskedTimeIsReachedAndNotBefore) {
    WakeTimer timer;
    const std::int64_t at = timer.Now() + 30;
    ASSERT_TRUE(timer.WakeAt(at, 0, kNoWakeUp));
    EXPECT_EQ(WaitForSingleObject(timer.ArmedHandle(), 0), static_cast<DWORD>(WAIT_TIMEOUT))
        << "fired 30 ms early";
    ASSERT_TRUE(WaitUntilTaken(timer));
    // Within the clock's millisecond: a fraction early is the layer's to ask again for.
    EXPECT_GE(timer.Now(), at - 1);
    EXPECT_EQ(timer.ArmedHandle(), nullptr) << "a wake-up comes once";
}

TEST(WakeTimer, ATimeAlreadyPastComesAtOnce) {
    WakeTimer timer;
    ASSERT_TRUE(timer.WakeAt(timer.Now() - 5, 0, kNoWakeUp));
    HANDLE armed = timer.ArmedHandle();
    ASSERT_NE(armed, nullptr);
    EXPECT_EQ(WaitForSingleObject(armed, kPatienceMs), static_cast<DWORD>(WAIT_OBJECT_0));
    EXPECT_TRUE(timer.TakeDue());
}

TEST(WakeTimer, OverdueOnlyWhileArmedForATimeThatHasCome) {
    WakeTimer timer;
    EXPECT_FALSE(timer.Overdue()) << "nothing armed";
    ASSERT_TRUE(timer.WakeAt(timer.Now() + 60000, 0, kNoWakeUp));
    EXPECT_FALSE(timer.Overdue()) << "armed for a minute from now";
    ASSERT_TRUE(timer.WakeAt(timer.Now() - 1, 0, kNoWakeUp));
    EXPECT_TRUE(timer.Overdue()) << "armed for a time past";
    EXPECT_TRUE(timer.TakeDue());
    EXPECT_FALSE(timer.Overdue()) << "taken";
    ASSERT_TRUE(timer.WakeAt(timer.Now() - 1, 0, kNoWakeUp));
    ASSERT_TRUE(timer.WakeAt(kNoWakeUp, 0, kNoWakeUp));
    EXPECT_FALSE(timer.Overdue()) << "cancelled";
}

// The system's timer calls, each of which a test may refuse; what was asked of them is counted.
struct Refusals {
    bool highResolution = false, plain = false, period = false, everySet = false, resolution = false;
};
Refusals refused;
int periodsBegun = 0, periodsEnded = 0;

HANDLE WINAPI RefusingCreateTimer(LPSECURITY_ATTRIBUTES attributes, LPCWSTR name, DWORD flags, DWORD access) {
    const bool highResolution = (flags & 0x2) != 0; // CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
    if ((highResolution && refused.highResolution) || (!highResolution && refused.plain))
        return nullptr;
    return CreateWaitableTimerExW(attributes, name, flags, access);
}
BOOL WINAPI RefusingSetTimer(HANDLE timer, const LARGE_INTEGER* due, LONG period, PTIMERAPCROUTINE routine,
                             LPVOID context, BOOL resume) {
    if (refused.everySet || (period > 0 && refused.period)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return SetWaitableTimer(timer, due, period, routine, context, resume);
}
MMRESULT WINAPI RefusingBeginPeriod(UINT) {
    if (refused.resolution)
        return TIMERR_NOCANDO;
    ++periodsBegun;
    return TIMERR_NOERROR;
}
MMRESULT WINAPI RefusingEndPeriod(UINT) {
    ++periodsEnded;
    return TIMERR_NOERROR;
}

SystemCalls Refusing(const Refusals& refusals) {
    refused = refusals;
    periodsBegun = periodsEnded = 0;
    SystemCalls calls;
    calls.createWaitableTimer = &RefusingCreateTimer;
    calls.setWaitableTimer = &RefusingSetTimer;
    calls.beginPeriod = &RefusingBeginPeriod;
    calls.endPeriod = &RefusingEndPeriod;
    return calls;
}

struct RefusalCase {
    const char* name;
    Refusals refusals;
};
// Each timer call refused in turn, and together: the wake-ups still come, evenly spaced or single.
const RefusalCase kSurvivedRefusals[] = {
    {"the high-resolution timer", {.highResolution = true}},
    {"a period", {.period = true}},
    {"the raised resolution", {.highResolution = true, .resolution = true}},
    {"a period and the high-resolution timer", {.highResolution = true, .period = true}},
    {"all of them but a plain single timer", {.highResolution = true, .period = true, .resolution = true}},
};

TEST(WakeTimer, EachRefusedTimerCallStillGivesTheWakeUps) {
    for (const RefusalCase& refusal : kSurvivedRefusals) {
        WakeTimer timer(Refusing(refusal.refusals));
        const std::int64_t start = timer.Now();
        EXPECT_TRUE(RunSeries(timer, start, 20, 5)) << "refused: " << refusal.name;
        if (refusal.refusals.period) {
            EXPECT_EQ(timer.TimesSet(), 6)
                << "refused " << refusal.name << ": the first period tried, then single wake-ups only";
        }
    }
}

TEST(WakeTimer, WithNoTimerToSetEveryWakeUpIsRefused) {
    for (const Refusals& refusals :
         {Refusals{.highResolution = true, .plain = true}, Refusals{.everySet = true}}) {
        WakeTimer timer(Refusing(refusals));
        EXPECT_FALSE(timer.WakeAt(timer.Now() + 20, 20, kNoWakeUp));
        EXPECT_FALSE(timer.WakeAt(timer.Now() + 20, 0, kNoWakeUp));
        EXPECT_EQ(timer.ArmedHandle(), nullptr);
        EXPECT_FALSE(timer.HoldsResolution()) << "nothing armed, nothing held";
        EXPECT_EQ(periodsBegun, periodsEnded);
    }
}

TEST(WakeTimer, ThePlainTimersResolutionIsHeldOnlyWhileAWakeUpIsArmed) {
    WakeTimer timer(Refusing({.highResolution = true}));
    EXPECT_FALSE(timer.HoldsResolution()) << "raised before any wake-up was asked for";
    EXPECT_EQ(periodsBegun, 0);
    ASSERT_TRUE(RunSeries(timer, timer.Now(), 20, 3));
    EXPECT_TRUE(timer.HoldsResolution());
    EXPECT_EQ(periodsBegun, 1) << "raised once for the whole series";
    ASSERT_TRUE(timer.WakeAt(kNoWakeUp, 0, kNoWakeUp));
    EXPECT_FALSE(timer.HoldsResolution()) << "still raised with nothing armed";
    EXPECT_EQ(periodsEnded, 1);
    ASSERT_TRUE(timer.WakeAt(timer.Now() + 10, 0, kNoWakeUp));
    EXPECT_TRUE(timer.HoldsResolution()) << "a new wake-up raises it again";
    EXPECT_EQ(periodsBegun, 2);
}

TEST(WakeTimer, TheHighResolutionTimerNeedsNoRaisedResolution) {
    WakeTimer timer(Refusing({}));
    ASSERT_TRUE(RunSeries(timer, timer.Now(), 20, 2));
    EXPECT_FALSE(timer.HoldsResolution());
    EXPECT_EQ(periodsBegun, 0);
}

TEST(WakeTimer, ARaisedResolutionIsLoweredWhenTheTimerGoes) {
    {
        WakeTimer timer(Refusing({.highResolution = true}));
        ASSERT_TRUE(timer.WakeAt(timer.Now() + 60000, 0, kNoWakeUp));
        ASSERT_EQ(periodsBegun, 1);
    }
    EXPECT_EQ(periodsEnded, 1);
}

TEST(WakeTimer, WithoutATimerEveryWakeUpIsRefusedAndNoneIsArmed) {
    WakeTimer timer(Refusing({.highResolution = true, .plain = true}));
    EXPECT_FALSE(timer.WakeAt(timer.Now() + 20, 0, kNoWakeUp))
        << "the host must report that no timer can be had";
    EXPECT_FALSE(timer.WakeAt(timer.Now() - 1, 0, kNoWakeUp));
    EXPECT_EQ(timer.ArmedHandle(), nullptr);
    EXPECT_FALSE(timer.TakeDue());
    EXPECT_TRUE(timer.WakeAt(kNoWakeUp, 0, kNoWakeUp)) << "asking for no wake-up needs no timer";
}

TEST(WakeTimer, CancelledItNeverComes) {
    WakeTimer timer;
    ASSERT_TRUE(timer.WakeAt(timer.Now() + 10, 0, kNoWakeUp));
    HANDLE armed = timer.ArmedHandle();
    ASSERT_TRUE(timer.WakeAt(kNoWakeUp, 0, kNoWakeUp));
    EXPECT_EQ(timer.ArmedHandle(), nullptr);
    EXPECT_EQ(WaitForSingleObject(armed, 100), static_cast<DWORD>(WAIT_TIMEOUT));
    EXPECT_FALSE(timer.TakeDue());
}

TEST(WakeTimer, ALaterCallReplacesTheEarlierOne) {
    WakeTimer timer;
    const std::int64_t start = timer.Now();
    ASSERT_TRUE(timer.WakeAt(start + 60000, 0, kNoWakeUp));
    ASSERT_TRUE(timer.WakeAt(start + 20, 0, kNoWakeUp));
    ASSERT_TRUE(WaitUntilTaken(timer)) << "the wake-up in 20 ms did not replace the one in a minute";
    ASSERT_TRUE(timer.WakeAt(timer.Now() + 20, 0, kNoWakeUp));
    ASSERT_TRUE(timer.WakeAt(timer.Now() + 60000, 0, kNoWakeUp));
    EXPECT_EQ(WaitForSingleObject(timer.ArmedHandle(), 200), static_cast<DWORD>(WAIT_TIMEOUT))
        << "the wake-up in 20 ms still came after it was replaced by one in a minute";
}

TEST(WakeTimer, EvenlySpacedWakeUpsSetTheTimerOnceForTheWholeSeries) {
    WakeTimer timer;
    const std::int64_t start = timer.Now();
    ASSERT_TRUE(RunSeries(timer, start, 20, 8));
    EXPECT_EQ(timer.TimesSet(), 1) << "the first wake-up set the period for the whole series";

    // Another spacing starts another series.
    const std::int64_t later = start + 8 * 20;
    ASSERT_TRUE(RunSeries(timer, later, 35, 4));
    EXPECT_EQ(timer.TimesSet(), 2);
}

TEST(WakeTimer, ASeriesThatEndsStopsComing) {
    WakeTimer timer;
    const std::int64_t start = timer.Now();
    ASSERT_TRUE(timer.WakeAt(start + 10, 0, kNoWakeUp));
    HANDLE handle = timer.ArmedHandle();
    ASSERT_TRUE(WaitUntilTaken(timer));
    ASSERT_TRUE(RunSeries(timer, start + 10, 10, 2));
    // Served, and no next wake-up wanted: the period stops.
    ASSERT_TRUE(timer.WakeAt(kNoWakeUp, 0, kNoWakeUp));
    EXPECT_EQ(timer.ArmedHandle(), nullptr);
    EXPECT_EQ(WaitForSingleObject(handle, 100), static_cast<DWORD>(WAIT_TIMEOUT))
        << "the timer still fires every 10 ms after the series ended";
}

TEST(WakeTimer, AWakeUpOffTheSeriesReplacesItsPeriod) {
    WakeTimer timer;
    const std::int64_t start = timer.Now();
    ASSERT_TRUE(RunSeries(timer, start, 10, 3));
    ASSERT_TRUE(timer.WakeAt(timer.Now() + 60000, 0, kNoWakeUp));
    EXPECT_EQ(WaitForSingleObject(timer.ArmedHandle(), 200), static_cast<DWORD>(WAIT_TIMEOUT))
        << "the period of 10 ms still fires after a wake-up a minute away was asked for";
}

} // namespace
