// When the system has no timer left: the click reports "Not enough timers available" through the standard
// error report and still finishes, so the whole window shows the new state with the electrons standing
// still; the program goes on.
#include "PanelPixels.h"
#include "WindowData.h"
#include "WindowFixture.h"

#include "src/TransistorState.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace unit_test {
namespace {

const std::string kNotEnoughTimers = "Not enough timers available";

class TimerRefusal : public WindowTest {
  protected:
    // Starts a new window whose host refuses (or grants) every system timer.
    void StartWindowRefusingTimers(bool refuse) {
        auto refusing = std::make_unique<testing_support::FakeHost>();
        refusing->refuseTimers = refuse;
        StartWindow(std::move(refusing));
    }

    // The frame a fresh window shows after `clicks`, on a host that refuses timers or not. The clock does not
    // move, so in either case the electrons stand at their starting places.
    Bitmap FrameAfter(const std::function<void()>& clicks, bool refuse) {
        StartWindowRefusingTimers(refuse);
        clicks();
        return Frame();
    }
};

TEST_F(TimerRefusal, ASwitchOnThatFailsIsReportedOnceAndTheWindowShowsTheNewState) {
    const Bitmap withTimers = FrameAfter([&] { DrainUp(); }, false);
    const Bitmap refused = FrameAfter([&] { DrainUp(); }, true);

    EXPECT_EQ(host->errors, (std::vector<std::string>{kNotEnoughTimers}));
    EXPECT_EQ(form->Label2->Caption(), "1 V");
    EXPECT_EQ(CurrentState(), (StateVariables{0, 1, 0, 1}));
    EXPECT_EQ(form->Timer1->Interval(), 75) << "the interval is stored after the failed switch";
    EXPECT_FALSE(form->Timer1->IsTicking());
    EXPECT_EQ(form->Shape2->BoundsRect(), (Rect{372, 43, 4, 32}));
    EXPECT_EQ(form->Shape4->BoundsRect(), (Rect{372, 133, 4, 32}));
    EXPECT_TRUE(DiagramShowsOnlyMarkerAt(refused, {96, 195}));
    EXPECT_TRUE(MeterShowsOnlyNeedleTo(refused, {12, 18}));
    EXPECT_TRUE(SameFrame(withTimers, refused)) << "the window does not show the state it shows with a timer";
    EXPECT_TRUE(form->Marked().isEmpty());

    host->Advance(10'000);
    EXPECT_TRUE(SameFrame(withTimers, Frame())) << "the electrons moved without a timer";
}

// Whatever the setting, the window shows what it shows with timers; each click that would have the timer
// running reports the error once.
TEST_F(TimerRefusal, EverySettingLooksAsWithTimers) {
    struct Path {
        int ugs, uds;
    };
    for (const Path& path : {Path{1, 2}, Path{2, 5}, Path{3, 8}, Path{4, 3}, Path{0, 8}}) {
        SCOPED_TRACE("Ugs " + std::to_string(path.ugs) + ", Uds " + std::to_string(path.uds));
        auto clicks = [&] { ReachState(path.ugs, path.uds); };
        const Bitmap withTimers = FrameAfter(clicks, false);
        const Bitmap refused = FrameAfter(clicks, true);
        EXPECT_TRUE(SameFrame(withTimers, refused));
        // ReachState clicks the gate first, with U_DS still 0, then the drain up to its value.
        const int runningClicks = path.ugs < 4 ? path.uds : 0;
        EXPECT_EQ(host->errors, std::vector<std::string>(std::size_t(runningClicks), kNotEnoughTimers));
        EXPECT_TRUE(FrameMatchesFullRepaint(*form));
    }
}

TEST_F(TimerRefusal, TheProgramGoesOnAndStartsTheTimerOnceOneCanBeHad) {
    StartWindowRefusingTimers(true);
    DrainUp();
    DrainUp();
    EXPECT_EQ(host->errors, (std::vector<std::string>{kNotEnoughTimers, kNotEnoughTimers}));
    EXPECT_EQ(form->Label2->Caption(), "2 V");
    EXPECT_TRUE(DiagramShowsOnlyMarkerAt(Frame(), {136, 129}));

    host->refuseTimers = false;
    DrainUp();
    EXPECT_EQ(host->errors.size(), 2u) << "an error was reported although a timer could be had";
    EXPECT_TRUE(form->Timer1->IsTicking());
    EXPECT_EQ(form->Timer1->Interval(), 28);
    const int left = form->Shape7->Left();
    host->Advance(28);
    EXPECT_EQ(form->Shape7->Left(), left + 1);
}

// A running timer that cannot be given its new interval: reported, the electrons stop, the window follows.
TEST_F(TimerRefusal, ANewIntervalThatFailsIsReportedAndTheElectronsStop) {
    DrainUp();
    Ticks(3);
    host->refuseTimers = true;
    DrainUp();
    EXPECT_EQ(host->errors, (std::vector<std::string>{kNotEnoughTimers}));
    EXPECT_EQ(form->Label2->Caption(), "2 V");
    EXPECT_EQ(form->Shape2->BoundsRect(), (Rect{372, 43, 8, 36}));
    EXPECT_TRUE(DiagramShowsOnlyMarkerAt(Frame(), {136, 129}));
    EXPECT_TRUE(MeterShowsOnlyNeedleTo(Frame(), {24, 16}));
    EXPECT_TRUE(FrameMatchesFullRepaint(*form));
    const Bitmap stopped = Frame();
    host->Advance(10'000);
    EXPECT_TRUE(SameFrame(stopped, Frame())) << "the electrons moved without a timer";
}

TEST_F(TimerRefusal, AGateClickThatFailsStillDecidesVisibility) {
    StartWindowRefusingTimers(true);
    DrainUp();
    GateUp();
    EXPECT_EQ(host->errors, (std::vector<std::string>{kNotEnoughTimers, kNotEnoughTimers}));
    EXPECT_EQ(form->Label1->Caption(), "1 V");
    EXPECT_EQ(form->Shape1->BoundsRect(), (Rect{222, 43, 8, 32}));
    for (int n = 7; n <= 35; ++n)
        EXPECT_EQ(Electron(n).Visible(), kShown[1][std::size_t(n)]) << "Shape" << n;
}

// Clicks that need no new system timer report nothing: the same interval, or switching off.
TEST_F(TimerRefusal, ClicksThatNeedNoNewTimerReportNothing) {
    ReachState(0, 5);
    host->refuseTimers = true;
    DrainUp(); // 20 ms as before
    EXPECT_TRUE(host->errors.empty());
    EXPECT_TRUE(form->Timer1->IsTicking());

    DrainDown(); // 20 ms as before
    DrainDown();
    EXPECT_TRUE(host->errors.empty());

    StartWindow();
    DrainUp();
    host->refuseTimers = true;
    DrainDown(); // switched off
    EXPECT_TRUE(host->errors.empty());
    EXPECT_FALSE(form->Timer1->IsTicking());

    host->refuseTimers = false;
    ReachState(3, 1);
    host->refuseTimers = true;
    GateUp(); // 4 V: switched off
    for (int uds = 2; uds <= 8; ++uds)
        DrainUp(); // no current, no timer needed
    EXPECT_TRUE(host->errors.empty());
}

// A host that can no longer wake the program once the timer runs (its timer taken away, a period refused
// and then a single wake-up too): the tick that found no next wake-up reports it once, and the electrons
// stand still; nothing freezes silently.
TEST_F(TimerRefusal, AWakeUpRefusedAfterATickIsReportedOnce) {
    ReachState(0, 5);
    host->refuseTimers = true;
    const int left = form->Shape7->Left();
    host->Stall(20);
    EXPECT_EQ(form->Shape7->Left(), left + 1) << "the tick that was due ran";
    EXPECT_EQ(host->errors, (std::vector<std::string>{kNotEnoughTimers}));
    host->Stall(1000);
    EXPECT_EQ(form->Shape7->Left(), left + 1);
    EXPECT_EQ(host->errors.size(), 1u) << "reported once";

    // Granted again: the next click that arms the wake-up sets the animation going.
    host->refuseTimers = false;
    DrainDown();
    host->Advance(200);
    EXPECT_GT(form->Shape7->Left(), left + 1);
}

// Where the system refuses a wake-up repeated at an interval but grants a single one, nothing is reported
// and the electrons keep their pace.
TEST_F(TimerRefusal, ARefusedSeriesFallsBackToSingleWakeUps) {
    host->refuseSeries = true;
    ReachState(0, 8);
    const int left = form->Shape7->Left();
    host->Advance(1000);
    EXPECT_TRUE(host->errors.empty());
    EXPECT_NE(form->Shape7->Left(), left) << "the electrons stood still";
    EXPECT_EQ(host->wakeEvery, 0) << "the series was refused, yet asked for again";
}

} // namespace
} // namespace unit_test
