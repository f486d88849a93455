// The wake-ups during a loop of the system's own: while entered, each firing of the timer reaches the
// window as the message asked for, in a loop that only gets and dispatches messages (as the system's loops
// do) and never waits on the timer; not before the timer fires, and not at all once left.
#include "hosts/win32/ModalWakeUps.h"

#include <gtest/gtest.h>

namespace {

using win32host::ModalWakeUps;

constexpr UINT kFired = WM_APP + 7;
constexpr UINT_PTR kCoarseTimer = 9;

// A message-only window and a waitable timer, as the host has them.
struct Fixture {
    Fixture() {
        window = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
        timer = CreateWaitableTimerExW(nullptr, nullptr, 0, TIMER_ALL_ACCESS);
    }
    ~Fixture() {
        CloseHandle(timer);
        DestroyWindow(window);
    }
    void fireIn(int ms) const {
        LARGE_INTEGER due;
        due.QuadPart = -10000LL * ms;
        SetWaitableTimer(timer, &due, 0, nullptr, nullptr, FALSE);
    }
    HWND window;
    HANDLE timer;
};

// Runs a loop of messages only, as the system's own loops do, for up to `ms`; returns the first message
// for the window that is kFired or the coarse timer's (0 when none came).
UINT NextWakeUp(HWND window, DWORD ms) {
    const ULONGLONG end = GetTickCount64() + ms;
    while (GetTickCount64() < end) {
        MSG message;
        while (PeekMessageW(&message, window, 0, 0, PM_REMOVE)) {
            if (message.message == kFired || (message.message == WM_TIMER && message.wParam == kCoarseTimer))
                return message.message;
            DispatchMessageW(&message);
        }
        // Woken by messages only: the timer itself is not waited on.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
    }
    return 0;
}

TEST(ModalWakeUps, WhileEnteredEachFiringOfTheTimerIsPostedToTheWindow) {
    Fixture fixture;
    ASSERT_NE(fixture.window, nullptr);
    ASSERT_NE(fixture.timer, nullptr);
    ModalWakeUps wakeUps(fixture.window, kFired, kCoarseTimer);
    wakeUps.Enter(fixture.timer);
    fixture.fireIn(200);
    EXPECT_EQ(NextWakeUp(fixture.window, 100), 0u) << "a wake-up came before the timer fired";
    EXPECT_EQ(NextWakeUp(fixture.window, 2000), kFired)
        << "the firing was not posted, or only the coarse timer came";
    fixture.fireIn(20);
    EXPECT_EQ(NextWakeUp(fixture.window, 2000), kFired) << "the second firing was not posted";
    wakeUps.Leave();
}

TEST(ModalWakeUps, NestedLoopsKeepItUntilTheOutermostIsLeftAndThenNothingIsPosted) {
    Fixture fixture;
    ModalWakeUps wakeUps(fixture.window, kFired, kCoarseTimer);
    wakeUps.Enter(fixture.timer);
    wakeUps.Enter(fixture.timer); // a message box inside a move
    wakeUps.Leave();
    fixture.fireIn(20);
    EXPECT_EQ(NextWakeUp(fixture.window, 2000), kFired) << "leaving the inner loop stopped the outer one's";
    wakeUps.Leave();
    fixture.fireIn(20);
    EXPECT_EQ(NextWakeUp(fixture.window, 300), 0u) << "a firing was posted after the loops were left";
    EXPECT_EQ(WaitForSingleObject(fixture.timer, 0), static_cast<DWORD>(WAIT_OBJECT_0))
        << "left, the timer's signal is the host's own wait's again";
}

TEST(ModalWakeUps, WithoutATimerTheCoarseWindowTimerBringsThem) {
    Fixture fixture;
    ModalWakeUps wakeUps(fixture.window, kFired, kCoarseTimer);
    wakeUps.Enter(nullptr);
    EXPECT_EQ(NextWakeUp(fixture.window, 2000), static_cast<UINT>(WM_TIMER));
    wakeUps.Leave();
}

} // namespace
