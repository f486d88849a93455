// How the clicks switch and pace the animation timer: when the ticks come, measured on the fake clock by
// the electrons' steps.
#include "PanelPixels.h"
#include "WindowData.h"
#include "WindowFixture.h"

#include "src/TransistorState.h"

#include <gtest/gtest.h>

#include <vector>

namespace unit_test {
namespace {

class AnimationTimer : public WindowTest {
  protected:
    // How many ticks the electrons have made since the start: within one cycle Shape7 moves one pixel per
    // tick from its starting Left.
    [[nodiscard]] int TicksSoFar() const { return form->Shape7->Left() - kElectrons[0].left; }

    struct Place {
        int left, top;
        friend bool operator==(const Place&, const Place&) = default;
    };
    [[nodiscard]] std::vector<Place> Places() const {
        std::vector<Place> places;
        for (const TShape* electron : form->Electrons)
            places.push_back({electron->Left(), electron->Top()});
        return places;
    }
};

TEST_F(AnimationTimer, SwitchedOnTheFirstTickComesOneIntervalLater) {
    host->Advance(33); // the click need not fall on a round time
    DrainUp();
    host->Advance(74);
    EXPECT_EQ(TicksSoFar(), 0);
    host->Advance(1);
    EXPECT_EQ(TicksSoFar(), 1);
    host->Advance(74);
    EXPECT_EQ(TicksSoFar(), 1);
    host->Advance(1);
    EXPECT_EQ(TicksSoFar(), 2);
}

TEST_F(AnimationTimer, ANewIntervalRestartsThePeriod) {
    DrainUp(); // 75 ms
    host->Advance(50);
    DrainUp(); // 52 ms, counted from this click
    host->Advance(25);
    EXPECT_EQ(TicksSoFar(), 0) << "a tick came when the old period would have ended";
    host->Advance(26);
    EXPECT_EQ(TicksSoFar(), 0);
    host->Advance(1);
    EXPECT_EQ(TicksSoFar(), 1);

    host->Advance(30);
    GateUp(); // 1 V, 2 V: 60 ms from this click
    host->Advance(59);
    EXPECT_EQ(TicksSoFar(), 1);
    host->Advance(1);
    EXPECT_EQ(TicksSoFar(), 2);
}

// From 4 V up to 8 V at 0 V the interval stays 20 ms: these clicks leave the ticking undisturbed.
TEST_F(AnimationTimer, TheSameIntervalLeavesTheTickingUndisturbed) {
    ReachState(0, 4);
    host->Advance(3 * 20 + 10);
    ASSERT_EQ(TicksSoFar(), 3);
    for (int uds = 5; uds <= 8; ++uds) {
        DrainUp(); // half-way through a period
        ASSERT_EQ(form->Timer1->Interval(), 20);
        host->Advance(9);
        EXPECT_EQ(TicksSoFar(), uds - 2) << "the period was restarted by the click to " << uds << " V";
        host->Advance(1);
        EXPECT_EQ(TicksSoFar(), uds - 1)
            << "no tick where the period ends, after the click to " << uds << " V";
        host->Advance(10);
    }
}

TEST_F(AnimationTimer, SwitchedOffNoFurtherTickComes) {
    DrainUp();
    host->Advance(74);
    DrainDown();
    host->Advance(10'000);
    EXPECT_EQ(TicksSoFar(), 0);
    EXPECT_FALSE(form->Timer1->IsTicking());

    ReachState(3, 5);
    host->Advance(91);
    GateUp(); // 4 V: no current
    host->Advance(10'000);
    EXPECT_EQ(TicksSoFar(), 0);
}

// Back at 0 V the electrons freeze where they are, not at their home rows, and the next start goes on
// from there.
TEST_F(AnimationTimer, DrainBackToZeroFreezesTheElectronsWhereTheyAre) {
    ReachState(0, 3);
    Ticks(10);
    const std::vector<Place> drifted = Places();
    ASSERT_NE(drifted[0], (Place{kElectrons[0].left, kElectrons[0].top})) << "the electrons did not move";
    DrainDown();
    DrainDown();
    DrainDown();
    EXPECT_EQ(Places(), drifted) << "switching the timer off moved the electrons";
    host->Advance(10'000);
    EXPECT_EQ(Places(), drifted);

    DrainUp();
    Ticks(1);
    for (std::size_t k = 0; k < drifted.size(); ++k)
        EXPECT_EQ(form->Electrons[k]->Left(), drifted[k].left + 1) << form->Electrons[k]->Name();
}

TEST_F(AnimationTimer, GateTo4FreezesAndBackTo3Resumes) {
    ReachState(3, 1);
    Ticks(5);
    const std::vector<Place> drifted = Places();
    GateUp();
    host->Advance(10'000);
    EXPECT_EQ(Places(), drifted);
    GateDown();
    EXPECT_EQ(form->Timer1->Interval(), 92);
    host->Advance(91);
    EXPECT_EQ(Places(), drifted);
    host->Advance(1);
    EXPECT_EQ(form->Shape7->Left(), drifted[0].left + 1);
}

} // namespace
} // namespace unit_test
