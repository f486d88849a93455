// The timer: ticks every Interval while enabled, through the event loop; a new Enabled or Interval value
// restarts the period, the same value changes nothing; a refused system timer is an error and leaves it off.
#include "ComponentsFixture.h"

#include "components/Errors.h"

#include <cstdint>
#include <functional>
#include <ostream>
#include <vector>

namespace components_test {
namespace {

using namespace components;

using Times = std::vector<std::int64_t>;

class TimerTest : public FormTest {
  protected:
    // The base comes first because the timer is added to its form. The timer is made with an
    // interval of 100 ms and stays off until a test enables it.
    void SetUp() override {
        FormTest::SetUp();
        timer = form->AddTimer(100, [this](TObject* sender) {
            EXPECT_EQ(sender, timer);
            // Recorded before onTick runs, so a handler that looks at ticks.size() counts the
            // current tick too.
            ticks.push_back(host.Now());
            if (onTick)
                onTick();
        });
    }
    // Moves the clock to `time`.
    void AdvanceTo(std::int64_t time) { host.Advance(time - host.Now()); }

    TTimer* timer = nullptr;
    Times ticks;
    // Empty unless a test sets it; calling an empty std::function would throw, hence the check in
    // the handler.
    std::function<void()> onTick;
};

TEST_F(TimerTest, TicksEveryIntervalWhileEnabled) {
    timer->SetEnabled(true);
    // Stops between two ticks: 300 has passed and 400 is not yet due.
    AdvanceTo(350);
    EXPECT_EQ(ticks, (Times{100, 200, 300}));
}

TEST_F(TimerTest, ADisabledTimerDoesNotTick) {
    AdvanceTo(1000);
    EXPECT_TRUE(ticks.empty());
    EXPECT_EQ(host.RunningTimers(), 0u);
    timer->SetEnabled(true);
    // The period counts from the switching on at 1000, not from the start of the clock, so the one
    // tick comes at 1100. Switching off at 1150 prevents the tick due at 1200.
    AdvanceTo(1150);
    timer->SetEnabled(false);
    AdvanceTo(2000);
    EXPECT_EQ(ticks, (Times{1100}));
    // A timer that is off must give its system timer back, not just ignore the ticks.
    EXPECT_EQ(host.RunningTimers(), 0u);
}

struct SettingChange {
    const char* name;
    std::function<void(TTimer&)> at30; // done 30 ms after the timer was switched on with 100 ms
    // Runs 60 ms after the switching on, before the first tick of a timer that was left alone.
    std::function<void(TTimer&)> at60;
    Times ticksUpTo400;
    // Counts the first switching on as well, so 1 means that neither change started a new system
    // timer.
    int systemTimersStarted;
};

// The two changes are code: the name says what they do.
std::ostream& operator<<(std::ostream& out, const SettingChange& c) {
    out << "{name " << c.name << ", ticksUpTo400 [";
    for (std::size_t i = 0; i < c.ticksUpTo400.size(); ++i)
        out << (i ? ", " : "") << c.ticksUpTo400[i];
    return out << "], systemTimersStarted " << c.systemTimersStarted << '}';
}

class RestartTest : public TimerTest, public ::testing::WithParamInterface<SettingChange> {};

// NewIntervalTwice, for example: the change at 30 would tick at 80, but the change at 60 starts
// over with 120 ms, so the ticks come at 180 and 300, and 420 is past the end. A tick due exactly
// at 400 still counts, as the cases that change nothing show.
TEST_P(RestartTest, TheNextTickComesOneFullIntervalAfterAChange) {
    timer->SetEnabled(true);
    AdvanceTo(30);
    GetParam().at30(*timer);
    AdvanceTo(60);
    GetParam().at60(*timer);
    AdvanceTo(400);
    EXPECT_EQ(ticks, GetParam().ticksUpTo400);
    EXPECT_EQ(app.Timers().Started(), GetParam().systemTimersStarted);
}

// A case must hold something callable for both changes, since the test calls them without a check.
const auto kNothing = [](TTimer&) {};

INSTANTIATE_TEST_SUITE_P(Settings, RestartTest,
                         ::testing::Values(SettingChange{"NewInterval",
                                                         [](TTimer& t) { t.SetInterval(50); },
                                                         kNothing,
                                                         {80, 130, 180, 230, 280, 330, 380},
                                                         2},
                                           SettingChange{"NewIntervalTwice",
                                                         [](TTimer& t) { t.SetInterval(50); },
                                                         [](TTimer& t) { t.SetInterval(120); },
                                                         {180, 300},
                                                         3},
                                           SettingChange{"OffAndOnAgain",
                                                         [](TTimer& t) { t.SetEnabled(false); },
                                                         [](TTimer& t) { t.SetEnabled(true); },
                                                         {160, 260, 360},
                                                         2},
                                           SettingChange{"SameInterval",
                                                         [](TTimer& t) { t.SetInterval(100); },
                                                         [](TTimer& t) { t.SetInterval(100); },
                                                         {100, 200, 300, 400},
                                                         1},
                                           SettingChange{"SameEnabled",
                                                         [](TTimer& t) { t.SetEnabled(true); },
                                                         [](TTimer& t) { t.SetEnabled(true); },
                                                         {100, 200, 300, 400},
                                                         1},
                                           SettingChange{"NewIntervalWhileOff",
                                                         [](TTimer& t) {
                                                             // Off comes first, so that the new interval starts
                                                             // no system timer. The other way round the interval
                                                             // would restart the running timer and make three
                                                             // starts instead of two.
                                                             t.SetEnabled(false);
                                                             t.SetInterval(70);
                                                         },
                                                         [](TTimer& t) { t.SetEnabled(true); },
                                                         {130, 200, 270, 340},
                                                         2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TimerTest, AChangeMadeByATickCountsFromThatTick) {
    onTick = [&] {
        // The tick at 100 sets 30 ms and is followed by 130 and 160; the third switches the timer
        // off from within its own handler, and nothing may come after it.
        if (ticks.size() == 1)
            timer->SetInterval(30);
        if (ticks.size() == 3)
            timer->SetEnabled(false);
    };
    timer->SetEnabled(true);
    AdvanceTo(1000);
    EXPECT_EQ(ticks, (Times{100, 130, 160}));
}

TEST_F(TimerTest, TicksRunAsEventsWhosePaintingIsDoneBeforeTheNextTick) {
    form->AddBackdrop(kGrey);
    TShape* dot = form->AddShape({10, 10, 3, 3}, kRed);
    Show();
    onTick = [&] {
        // What the previous tick moved is on the frame already.
        EXPECT_TRUE(AreaIs(Frame(), dot->BoundsRect(), kRed)) << "tick at " << host.Now();
        // The column just left of the dot is where it stood before the last move, so the backdrop
        // must be back there.
        EXPECT_TRUE(AreaIs(Frame(), {dot->Left() - 1, dot->Top(), 1, 3}, kGrey)) << "tick at " << host.Now();
        dot->SetLeft(dot->Left() + 1);
    };
    timer->SetEnabled(true);
    for (int tick = 1; tick <= 5; ++tick) {
        // Emptied before each tick, so that the check below sees the areas of that one tick.
        host.presented.clear();
        AdvanceTo(100 * tick);
        // The dot moves from 9 + tick to 10 + tick. Its old and new places, 3 wide each, together
        // cover 4 columns, and no more than those may be presented.
        EXPECT_EQ(Presented(), Mask({{9 + tick, 10, 4, 3}})) << "tick " << tick;
    }
    EXPECT_EQ(ticks.size(), 5u);
    EXPECT_TRUE(AreaIs(Frame(), {15, 10, 3, 3}, kRed));
}

TEST_F(TimerTest, ARefusedTimerReportsNotEnoughTimersAndStaysOff) {
    host.refuseTimers = true;
    timer->SetEnabled(true);
    // No event is running, so the report is there as soon as SetEnabled returns.
    EXPECT_EQ(host.errors, (std::vector<std::string>{"Not enough timers available"}));
    EXPECT_FALSE(timer->IsTicking());
    // Enabled must fall back to false: setting a value the timer already has changes nothing, so
    // otherwise the second SetEnabled(true) below would have no effect.
    EXPECT_FALSE(timer->Enabled());
    AdvanceTo(1000);
    EXPECT_TRUE(ticks.empty());

    // Once a timer can be had again, switching it on works.
    host.refuseTimers = false;
    timer->SetEnabled(true);
    AdvanceTo(1100);
    EXPECT_EQ(ticks, (Times{1100}));
}

TEST_F(TimerTest, ARefusedNewIntervalStopsTheTicking) {
    timer->SetEnabled(true);
    AdvanceTo(150);
    host.refuseTimers = true;
    // The old system timer is not kept when the new one is refused: the tick at 100 stays the last
    // one, and none comes at 200.
    timer->SetInterval(50);
    EXPECT_EQ(host.errors, (std::vector<std::string>{"Not enough timers available"}));
    EXPECT_FALSE(timer->IsTicking());
    AdvanceTo(1000);
    EXPECT_EQ(ticks, (Times{100}));
    EXPECT_EQ(host.RunningTimers(), 0u);
}

TEST_F(TimerTest, ARefusedTimerInAHandlerIsReportedAndTheProgramGoesOn) {
    TShape* dot = form->AddShape({10, 10, 3, 3}, kRed);
    Show();
    host.refuseTimers = true;
    // Starts as true so that the test also fails if the handler is never run.
    bool reportedDuringTheHandler = true;
    form->RunEvent([&] {
        dot->SetLeft(20);
        timer->SetEnabled(true);
        // The handler goes on; the report waits until the event is over.
        reportedDuringTheHandler = !host.errors.empty();
    });
    // The refusal must not cut the handler short: the report comes after the event, and the dot
    // moved in the same event is still painted at its new place.
    EXPECT_FALSE(reportedDuringTheHandler);
    EXPECT_EQ(host.errors, (std::vector<std::string>{"Not enough timers available"}));
    EXPECT_TRUE(AreaIs(Frame(), {20, 10, 3, 3}, kRed));

    host.refuseTimers = false;
    // The clock has not moved so far, so the tick comes at 100. The count of errors stays at 1
    // because this start succeeds.
    form->RunEvent([&] { timer->SetEnabled(true); });
    AdvanceTo(100);
    EXPECT_EQ(ticks.size(), 1u);
    EXPECT_EQ(host.errors.size(), 1u);
}

// Uses no fixture, because the application has to end in the middle of the test. The host is
// declared outside the block, so it outlives the application and can be asked afterwards.
TEST(TimerLifetimeTest, TheTimerStopsWithTheWindow) {
    testing_support::FakeHost host;
    {
        components::TApplication app(host);
        TestForm* form = nullptr;
        app.CreateForm(form);
        app.Run();
        form->AddTimer(20, [](TObject*) {})->SetEnabled(true);
        host.Advance(50);
        EXPECT_EQ(host.RunningTimers(), 1u);
        // With 20 ms the ticks at 20 and 40 are past at 50, and the next is due at 60.
        EXPECT_EQ(host.WakeUpAt(), 60);
    }
    EXPECT_EQ(host.Window(), nullptr) << "the host was told the window is gone";
    EXPECT_EQ(host.WakeUpAt(), components::kNoWakeUp) << "the wake-up outlived the timer";
}

} // namespace
} // namespace components_test
