// The seam every host shares: timers on the host's clock with one wake-up, the scroll geometry, the opening
// place, the mapping of input between window units and panel pixels, the capture and the close.
#include "ComponentsFixture.h"

#include "components/HostWindow.h"
#include "components/TimerQueue.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace components_test {
namespace {

using components::FrameMargins;
using components::Millis;
using components::Rect;
using components::ScrollGeometry;
using components::Size;
using components::TimerClient;
using components::TimerQueue;
using components::TUpDown;

// A client that records the host's time at each tick.
struct TickLog : TimerClient {
    explicit TickLog(testing_support::FakeHost& host) : host(host) {}
    void TimerTick() override { at.push_back(host.Now()); }
    testing_support::FakeHost& host;
    std::vector<Millis> at;
};

TEST(TimerQueue, TicksToTheMillisecondWhateverTheWakeUpsLateness) {
    testing_support::FakeHost host;
    TimerQueue queue(host);
    TickLog log(host);
    queue.Start(20, log);
    EXPECT_EQ(host.WakeUpAt(), 20);
    // Each wake-up comes 3 ms late: the period does not drift.
    for (int i = 0; i < 5; ++i) {
        host.Stall(host.WakeUpAt() + 3 - host.Now());
        queue.Wake();
    }
    EXPECT_EQ(log.at, (std::vector<Millis>{23, 43, 63, 83, 103}));
    EXPECT_EQ(host.WakeUpAt(), 120);
}

TEST(TimerQueue, AStallBringsOneTickAndThePeriodStartsOverFromIt) {
    testing_support::FakeHost host;
    TimerQueue queue(host);
    TickLog log(host);
    queue.Start(20, log);
    host.Stall(1000); // the process was stopped for a second: 50 ticks missed
    queue.Wake();
    EXPECT_EQ(log.at, (std::vector<Millis>{1000}));
    EXPECT_EQ(host.WakeUpAt(), 1020);
}

// Moves the clock to each wake-up the queue asks for and wakes it there, until `end`.
void WakeOnTimeUntil(testing_support::FakeHost& host, TimerQueue& queue, Millis end) {
    while (host.WakeUpAt() <= end) {
        host.Stall(host.WakeUpAt() - host.Now());
        queue.Wake();
    }
}

struct LateWakeUp {
    const char* name;
    Millis wokenAt;            // the first wake-up of a timer of 20 ms, asked for 20
    std::vector<Millis> ticks; // every tick up to 120, each later wake-up coming when asked
};

void PrintTo(const LateWakeUp& c, std::ostream* out) {
    *out << c.name;
}

class LateWakeUpTest : public ::testing::TestWithParam<LateWakeUp> {};

TEST_P(LateWakeUpTest, ALateWakeUpRunsItsTickAndTheOneOwedFollowsOrTheStallStartsThePeriodOver) {
    testing_support::FakeHost host;
    TimerQueue queue(host);
    TickLog log(host);
    queue.Start(20, log);
    host.Stall(GetParam().wokenAt);
    queue.Wake();
    WakeOnTimeUntil(host, queue, 120);
    EXPECT_EQ(log.at, GetParam().ticks);
}

INSTANTIATE_TEST_SUITE_P(
    Lateness, LateWakeUpTest,
    ::testing::Values(LateWakeUp{"OnTime", 20, {20, 40, 60, 80, 100, 120}},
                      LateWakeUp{"LessThanAnInterval", 39, {39, 40, 60, 80, 100, 120}},
                      // The tick owed comes halfway to the period's next (60).
                      LateWakeUp{"AnInterval", 40, {40, 50, 60, 80, 100, 120}},
                      LateWakeUp{"MoreThanAnInterval", 45, {45, 52, 60, 80, 100, 120}},
                      // The tick owed comes when the next is due too: that one follows halfway to 80.
                      LateWakeUp{"NearlyTwoIntervals", 59, {59, 60, 70, 80, 100, 120}},
                      LateWakeUp{"TwoIntervals", 60, {60, 80, 100, 120}},
                      LateWakeUp{"MoreThanTwoIntervals", 65, {65, 85, 105}}),
    [](const auto& info) { return std::string(info.param.name); });

// Whatever the lateness: no tick comes before its place in the even series (none is doubled), and no
// wake-up leaves more than one tick owed. Under two intervals late, none is lost; later, the period starts
// over from the late tick.
TEST(TimerQueue, ALateWakeUpNeverBringsABacklogAndLosesNoTickUnderTwoIntervals) {
    constexpr Millis kInterval = 20, kEnd = 400;
    for (Millis late = 0; late <= 100; ++late) {
        SCOPED_TRACE("a first wake-up " + std::to_string(late) + " ms late");
        testing_support::FakeHost host;
        TimerQueue queue(host);
        TickLog log(host);
        queue.Start(int(kInterval), log);
        host.Stall(kInterval + late);
        queue.Wake();
        WakeOnTimeUntil(host, queue, kEnd);
        ASSERT_FALSE(log.at.empty());
        const Millis lateTick = log.at.front();
        for (std::size_t k = 0; k < log.at.size(); ++k) {
            const Millis at = log.at[k];
            const Millis slot = Millis(k + 1) * kInterval;
            if (late < 2 * kInterval) {
                EXPECT_GE(at, slot) << "tick " << k + 1 << " came before its place";
                EXPECT_LT(at, slot + 2 * kInterval) << "tick " << k + 1 << " left more than one owed";
            } else {
                EXPECT_EQ(at, lateTick + Millis(k) * kInterval) << "tick " << k + 1;
            }
        }
        const std::size_t expected = late < 2 * kInterval ? std::size_t(kEnd / kInterval)
                                                          : std::size_t(1 + (kEnd - lateTick) / kInterval);
        EXPECT_EQ(log.at.size(), expected);
    }
}

TEST(TimerQueue, TimersDueTogetherTickInTheOrderTheyStarted) {
    testing_support::FakeHost host;
    TimerQueue queue(host);
    std::vector<int> order;
    struct Named : TimerClient {
        Named(std::vector<int>& order, int name) : order(order), name(name) {}
        void TimerTick() override { order.push_back(name); }
        std::vector<int>& order;
        int name;
    } first(order, 1), second(order, 2);
    queue.Start(30, first);
    queue.Start(30, second);
    host.Stall(30);
    queue.Wake();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST(TimerQueue, AStartTheHostCannotServeIsRefusedAndLeavesNothingRunning) {
    testing_support::FakeHost host;
    TimerQueue queue(host);
    TickLog log(host);
    host.refuseTimers = true;
    EXPECT_EQ(queue.Start(20, log), components::kNoTimer);
    EXPECT_EQ(queue.Count(), 0u);
    host.refuseTimers = false;
    const components::TimerId id = queue.Start(20, log);
    EXPECT_NE(id, components::kNoTimer);
    queue.Stop(id);
    EXPECT_EQ(host.WakeUpAt(), components::kNoWakeUp) << "no wake-up is left for a stopped timer";
}

// The window around the 32 x 24 test panel.
class HostWindowTest : public FormTest {
  protected:
    components::HostWindow& window() { return *app.MainWindow(); }
};

struct ScrollCase {
    const char* name;
    Size client;
    ScrollGeometry expected;
};

void PrintTo(const ScrollCase& c, std::ostream* out) {
    *out << c.name;
}

class ScrollGeometryTest : public HostWindowTest, public ::testing::WithParamInterface<ScrollCase> {};

// Bars 5 units thick round the 64 x 48 test panel.
TEST_P(ScrollGeometryTest, BarsShowWhereThePanelDoesNotFitAndOneBarCanBringTheOther) {
    EXPECT_EQ(window().LayoutScrolling(GetParam().client, {5, 5}), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Clients, ScrollGeometryTest,
    ::testing::Values(ScrollCase{"ExactFit", {64, 48}, {false, false, {64, 48}, {64, 48}, 0, 0}},
                      ScrollCase{"Larger", {100, 80}, {false, false, {100, 80}, {64, 48}, 0, 0}},
                      ScrollCase{"TooNarrow", {50, 70}, {true, false, {50, 65}, {64, 48}, 14, 0}},
                      // The horizontal bar takes 5 rows, and then the panel's 48 rows no longer fit.
                      ScrollCase{
                          "NarrowAndBarelyHighEnough", {50, 50}, {true, true, {45, 45}, {64, 48}, 19, 3}},
                      ScrollCase{"Small", {20, 20}, {true, true, {15, 15}, {64, 48}, 49, 33}},
                      ScrollCase{"OnePixel", {1, 1}, {true, true, {0, 0}, {64, 48}, 64, 48}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HostWindowTest, WithoutAutoScrollNoBarShows) {
    form->AutoScroll = false;
    const ScrollGeometry geometry = window().LayoutScrolling({10, 10}, {5, 5});
    EXPECT_FALSE(geometry.horizontal);
    EXPECT_FALSE(geometry.vertical);
}

TEST_F(HostWindowTest, OpensAtTheDesignedPlaceWhenItFitsAndWithinTheScreenOtherwise) {
    form->DesignedBounds = {234, 66, 40, 40};
    const FrameMargins frame{4, 20, 4, 4};
    // 64 x 48 client, 72 x 72 outer.
    EXPECT_EQ(window().OpeningClientArea({0, 0, 1280, 1024}, frame), (Rect{238, 86, 64, 48}));
    // A screen too small for the designed place: moved in.
    EXPECT_EQ(window().OpeningClientArea({0, 0, 250, 100}, frame), (Rect{182, 48, 64, 48}));
    // A screen smaller than the window: moved to its corner and shrunk to it.
    EXPECT_EQ(window().OpeningClientArea({10, 5, 30, 30}, frame), (Rect{14, 25, 22, 6}));
}

// The 64 x 48 panel on a screen: the client size for the factor that fits the room, within the room.
TEST_F(HostWindowTest, TakesTheClientSizeForThePanelWithinTheScreensRoom) {
    const struct {
        double density;
        Size available;
        Size client;
    } cases[] = {{1.0, {}, {64, 48}},         {2.0, {}, {128, 96}},       {2.0, {1000, 800}, {128, 96}},
                 {2.0, {100, 100}, {64, 48}}, {1.0, {50, 100}, {50, 48}}, {1.0, {100, 40}, {64, 40}},
                 {2.0, {30, 20}, {30, 20}}};
    for (const auto& c : cases) {
        window().SetScreen(c.density, 1.0, c.available);
        EXPECT_EQ(window().ClientSizeOnScreen(), c.client) << c.density << " on " << c.available;
    }
}

// A host reads its screen's density back from the window (the Windows host its dpi): the density told,
// whatever factor it gives or a fixed factor sets.
TEST_F(HostWindowTest, KeepsTheDensityItWasToldWhateverTheFactor) {
    EXPECT_EQ(window().Density(), 1.0) << "before any screen";
    const struct {
        double density;
        int fixedFactor;
        int factor;
    } cases[] = {{1.5, 0, 1}, {1.75, 0, 2}, {2.0, 0, 2}, {2.0, 3, 3}, {1.25, 2, 2}, {1.25, 0, 1}};
    for (const auto& c : cases) {
        window().SetFixedFactor(c.fixedFactor);
        window().SetScreen(c.density, 1.0, {1000, 800});
        EXPECT_EQ(window().Density(), c.density) << "factor fixed at " << c.fixedFactor;
        EXPECT_EQ(window().Scale().factor, c.factor) << c.density << ", factor fixed at " << c.fixedFactor;
    }
    window().SetFixedFactor(3);
    EXPECT_EQ(window().Density(), 1.25) << "a factor fixed after the screen was told";
}

TEST_F(HostWindowTest, InputIsMappedThroughTheScaleAndTheScrollPosition) {
    TUpDown* arrows = form->AddUpDown({40, 8, 12, 24}, 10);
    window().SetScreen(2.0, 1.0); // a dense screen whose units are device pixels: factor 2
    EXPECT_EQ(window().ClientSizeForPanel(), (Size{128, 96}));
    window().LayoutScrolling({98, 100}, {0, 0});
    window().SetScrollPosition(30, 0);
    // Client (58.5, 20) is unit (88.5, 20), panel pixel (44, 10): the up-down's upper arrow.
    window().ButtonDown(58.5, 20);
    EXPECT_TRUE(window().HoldsPointer());
    EXPECT_EQ(arrows->Position(), 1);
    window().ButtonUp(58.5, 20);
    EXPECT_FALSE(window().HoldsPointer());
    // Client (28.5, 20) is panel column 29: beside the up-down, nothing steps.
    window().ButtonDown(28.5, 20);
    window().ButtonUp(28.5, 20);
    EXPECT_EQ(arrows->Position(), 1);
    EXPECT_EQ(window().ClientRectCovering({40, 8, 2, 2}), (Rect{50, 16, 4, 4}));
    EXPECT_EQ(window().DeviceRectOf({40, 8, 2, 2}), (Rect{50, 16, 4, 4}));
}

// An error report lets go of a held arrow; the host need not tell the layer, and the next press steps.
TEST_F(HostWindowTest, APressCutShortByAnErrorReportLeavesTheNextPressWorking) {
    TUpDown* arrows = form->AddUpDown({40, 8, 12, 24}, 10);
    arrows->OnClick = [&](components::TObject*, components::TUDBtnType) {
        if (arrows->Position() == 1)
            throw std::runtime_error("a handler failed");
    };
    window().ButtonDown(45, 10);
    EXPECT_EQ(host.errors, (std::vector<std::string>{"a handler failed"}));
    EXPECT_FALSE(window().HoldsPointer()) << "the report let go of the arrow";
    window().ButtonDown(45, 10);
    EXPECT_EQ(arrows->Position(), 2);
    EXPECT_TRUE(window().HoldsPointer());
    window().ButtonUp(45, 10);
}

TEST_F(HostWindowTest, APointerLostLetsGoOfTheArrowAndACloseEndsTheProgram) {
    TUpDown* arrows = form->AddUpDown({40, 8, 12, 24}, 10);
    window().ButtonDown(45, 10);
    ASSERT_EQ(arrows->PressedArrow(), TUpDown::Arrow::Up);
    window().PointerLost();
    EXPECT_EQ(arrows->PressedArrow(), TUpDown::Arrow::None);
    EXPECT_FALSE(window().HoldsPointer());
    host.Advance(2000);
    EXPECT_EQ(arrows->Position(), 1) << "no repeat after the pointer was lost";

    window().ButtonDown(45, 10);
    window().Close();
    EXPECT_EQ(arrows->PressedArrow(), TUpDown::Arrow::None) << "a held arrow lets go as the window closes";
    EXPECT_EQ(host.quitStatus, 0);
}

} // namespace
} // namespace components_test
