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

} // namespace
} // namespace random_run
