// The seeded random run: clicks, presses, moves and releases anywhere, waits, stalls and lost pointers
// through the host seam, with every invariant and a full repaint checked after each event. Its long mode is
// the jfet_random_run tool.
#include "RandomRun.h"
#include "RandomEvents.h"
#include "RunInvariants.h"
#include "RunWindow.h"

#include "src/TransistorState.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace random_run {
namespace {

using ::testing::HasSubstr;

// An even seed runs at density 1, an odd one at density 2.
TEST(RandomRun, InvariantsHoldAfterEveryEvent) {
    for (const std::uint32_t seed : {20240607u, 20240608u}) {
        const RunReport run = RunRandomEvents(seed, 600, 40);
        EXPECT_TRUE(run.held) << run.report;
        EXPECT_EQ(run.events, 600) << "seed " << seed;
    }
}

// Runs that once stopped where the design allows it: an electron hidden at U_GS 3 V, U_DS 1 V, then shown
// again at 0 V before the next tick, at the Top (61 or 139) the last tick gave it, outside the channel.
TEST(RandomRun, AnElectronShownAgainBeforeTheNextTickIsNoDivergence) {
    struct Replay {
        std::uint32_t seed;
        long events; // a few past the old stop
    };
    for (const Replay replay : {Replay{51, 1500}, Replay{21, 2400}}) {
        const RunReport run = RunRandomEvents(replay.seed, replay.events, 40);
        EXPECT_TRUE(run.held) << run.report;
        EXPECT_EQ(run.events, replay.events) << "seed " << replay.seed;
    }
}

void Click(RunWindow& run, const components::TUpDown& upDown, bool up) {
    const double x = run.UnitsAt(upDown.Left() + upDown.Width() / 2);
    const double y = run.UnitsAt(up ? upDown.Top() + 3 : upDown.Top() + upDown.Height() - 3);
    run.Window().ButtonDown(x, y);
    run.Window().ButtonUp(x, y);
}

void ClickTimes(RunWindow& run, const components::TUpDown& upDown, bool up, int times) {
    for (int click = 0; click < times; ++click)
        Click(run, upDown, up);
}

// Shape32 (home row 128) at 3 V, 1 V, hidden, ticked to Left 415, where its path for that bias has Top 61.
// Shown again at 0 V it stands there until the next tick, which puts it onto its path for 0 V, 1 V.
TEST(RandomRun, AnElectronShownAgainStandsWhereTheLastTickLeftItUntilTheNextTick) {
    RunWindow run{1.0};
    ClickDrainUpAndDown(run);
    jfet::TForm1& form = run.Form();
    Click(run, *form.UpDown2, true);
    ClickTimes(run, *form.UpDown1, true, 3);
    ASSERT_EQ(jfet::Ugs, 3);
    ASSERT_EQ(jfet::Uds, 1);
    const components::TShape& shape32 = *form.Electrons[32 - 7];
    for (int tick = 0; tick < 232 && shape32.Left() != 415; ++tick)
        run.Host().Advance(92);
    ASSERT_EQ(shape32.Left(), 415);
    EXPECT_FALSE(shape32.Visible());
    EXPECT_EQ(BrokenInvariant(run), "");

    ClickTimes(run, *form.UpDown1, false, 3);
    ASSERT_EQ(jfet::Ugs, 0);
    EXPECT_TRUE(shape32.Visible());
    EXPECT_EQ(shape32.Top(), 61);
    EXPECT_EQ(BrokenInvariant(run), "");

    run.Host().Advance(75);
    EXPECT_EQ(shape32.Left(), 184);
    EXPECT_EQ(shape32.Top(), 131); // 0 V, 1 V at Left 184, left of the layers: 2.6 rows away from row 100
    EXPECT_EQ(BrokenInvariant(run), "");
}

class BrokenRun : public ::testing::Test {
  protected:
    BrokenRun() {
        ClickDrainUpAndDown(run);
        EXPECT_EQ(BrokenInvariant(run), "");
    }
    RunWindow run{1.0};
};

// The checks can fail, and say what failed.
TEST_F(BrokenRun, AVoltageChangedBehindTheWindowsBackIsNamed) {
    jfet::Ugs = 3;
    EXPECT_THAT(BrokenInvariant(run), HasSubstr("Ugs is 3 instead of 0"));
}

TEST_F(BrokenRun, AnAreaPaintedButNeverPresentedIsFound) {
    const components::TUpDown& gate = *run.Form().UpDown1;
    const double x = run.UnitsAt(gate.Left() + 8);
    const double y = run.UnitsAt(gate.Top() + 3);
    run.Window().ButtonDown(x, y);
    run.Window().ButtonUp(x, y);
    run.Host().puts.clear(); // a host that showed nothing of that paint
    EXPECT_THAT(BrokenInvariant(run), HasSubstr("the screen differs from the frame"));
}

TEST_F(BrokenRun, AnArrowLeftPressedIsFound) {
    // Straight to the up-down, past the form, whose capture would hold the pointer.
    run.Form().UpDown2->MouseDown(8, 3);
    EXPECT_THAT(BrokenInvariant(run), HasSubstr("an arrow stays pressed"));
}

// An electron moved behind the ticks' back is named, however small the step.
TEST_F(BrokenRun, AnElectronMovedBehindTheTicksBackIsNamed) {
    struct Case {
        int dLeft;
        int top;
        const char* named;
    };
    const Case cases[] = {
        {0, 82, "Shape7 is off its path at Top 82 instead of 81"},
        {0, 139, "Shape7 left the channel block at Top 139"},
        {0, 64, "Shape7 left the channel block at Top 64"},
        {1, 81, "Shape7 moved before the first tick"},
    };
    components::TShape& shape7 = *run.Form().Electrons[0];
    const int left = shape7.Left();
    for (const Case& c : cases) {
        shape7.SetLeft(left + c.dLeft);
        shape7.SetTop(c.top);
        EXPECT_THAT(BrokenInvariant(run), HasSubstr(c.named));
        shape7.SetLeft(left); // back for the next case
        shape7.SetTop(81);
    }
}

// The hidden electrons are held to their paths as well.
TEST_F(BrokenRun, AHiddenElectronOffItsPathIsNamed) {
    Click(run, *run.Form().UpDown2, true);
    ClickTimes(run, *run.Form().UpDown1, true, 3);
    run.Host().Advance(92 * 10);
    components::TShape& shape32 = *run.Form().Electrons[32 - 7];
    ASSERT_FALSE(shape32.Visible());
    const int top = shape32.Top();
    shape32.SetTop(top - 1);
    EXPECT_THAT(BrokenInvariant(run), HasSubstr("Shape32 is off its path at Top " + std::to_string(top - 1) +
                                                " instead of " + std::to_string(top)));
}

} // namespace
} // namespace random_run
