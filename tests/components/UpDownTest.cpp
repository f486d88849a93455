// The up-down control: steps of 1 within Min .. Max without wrapping, OnClick only when the position
// changes, auto-repeat while an arrow is held, a pressed look, and the mouse routed by the window.
#include "ComponentsFixture.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace components_test {
namespace {

using namespace components;

struct Click {
    int position;
    TUDBtnType button;
    std::int64_t time;
    friend bool operator==(const Click&, const Click&) = default;
};

std::ostream& operator<<(std::ostream& out, const Click& c) {
    return out << "{" << c.position << ", " << (c.button == btNext ? "btNext" : "btPrev") << ", at " << c.time
               << "}";
}

using Clicks = std::vector<Click>;

// An up-down at (40, 10), 17 x 25, the upper arrow in its upper half, the lower one in its lower half. The
// halves the tests look at leave out the middle rows, where the two arrows meet.
class UpDownTest : public FormTest {
  protected:
    // Covers columns 40 to 56 and rows 10 to 34; the points and halves below are worked out from
    // it and must move with it.
    static constexpr Rect kRect{40, 10, 17, 25};
    static constexpr TPoint kUpArrow{48, 15};
    static constexpr TPoint kDownArrow{48, 28};
    static constexpr TPoint kOutside{20, 20};
    // Rows 10 to 20 here and 24 to 34 below, so rows 21 to 23 are left out of the comparisons.
    static constexpr Rect kUpHalf{40, 10, 17, 11};
    static constexpr Rect kDownHalf{40, 24, 17, 11};

    void SetUp() override {
        FormTest::SetUp();
        upDown = Make(kRect, 100, clicks);
        Show();
    }
    // Adds an up-down whose OnClick appends to `record`. The handler keeps a reference, so
    // `record` must outlive the clicks on the control; it reads Position() inside the call, so an
    // entry holds the position after the step.
    TUpDown* Make(const Rect& rect, int max, Clicks& record) {
        TUpDown* made = form->AddUpDown(rect, max);
        made->OnClick = [this, made, &record](TObject* sender, TUDBtnType button) {
            EXPECT_EQ(sender, made);
            record.push_back({made->Position(), button, host.Now()});
        };
        return made;
    }
    void Press(TPoint at) { form->MouseDown(at.X, at.Y); }
    void MoveTo(TPoint at) { form->MouseMove(at.X, at.Y); }
    void Release(TPoint at) { form->MouseUp(at.X, at.Y); }
    // The clock stands still between press and release, so a click gives one step at most and no
    // repeat.
    void ClickAt(TPoint at) {
        Press(at);
        Release(at);
    }
    [[nodiscard]] Bitmap Pixels(const Rect& area) const {
        Bitmap copy(area.width, area.height);
        for (int y = 0; y < area.height; ++y)
            for (int x = 0; x < area.width; ++x)
                copy.setPixel(x, y, Frame().pixel(area.x + x, area.y + y));
        return copy;
    }

    TUpDown* upDown = nullptr;
    Clicks clicks;
};

// Five presses against a range of three: upwards gives 1, 2, 3 and then two presses without a
// call, downwards 2, 1, 0 likewise. The clock is not advanced, so each entry has time 0.
TEST_F(UpDownTest, StepsByOneWithinTheRangeAndDoesNotWrap) {
    upDown->Max = 3;
    for (int i = 0; i < 5; ++i)
        ClickAt(kUpArrow);
    EXPECT_EQ(upDown->Position(), 3);
    for (int i = 0; i < 5; ++i)
        ClickAt(kDownArrow);
    EXPECT_EQ(upDown->Position(), 0);
    EXPECT_EQ(
        clicks,
        (Clicks{
            {1, btNext, 0}, {2, btNext, 0}, {3, btNext, 0}, {2, btPrev, 0}, {1, btPrev, 0}, {0, btPrev, 0}}));
}

TEST_F(UpDownTest, ARangeThatDoesNotStartAtZero) {
    upDown->Min = -2;
    upDown->Max = 1;
    for (int i = 0; i < 4; ++i)
        ClickAt(kDownArrow);
    EXPECT_EQ(upDown->Position(), -2);
    EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(UpDownTest, APressAtALimitChangesNothingAndRunsNothing) {
    upDown->Max = 2;
    ClickAt(kDownArrow); // at Min
    EXPECT_EQ(upDown->Position(), 0);
    upDown->SetPosition(2);
    ClickAt(kUpArrow); // at Max
    EXPECT_EQ(upDown->Position(), 2);
    EXPECT_TRUE(clicks.empty());
}

// Out-of-range values are clamped, not refused: with Max 8, 12 becomes 8 and -1 becomes 0.
TEST_F(UpDownTest, SetPositionKeepsToTheRangeAndRunsNothing) {
    upDown->Max = 8;
    upDown->SetPosition(5);
    EXPECT_EQ(upDown->Position(), 5);
    upDown->SetPosition(12);
    EXPECT_EQ(upDown->Position(), 8);
    upDown->SetPosition(-1);
    EXPECT_EQ(upDown->Position(), 0);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(UpDownTest, AHeldArrowRepeatsAfterAFirstDelayAndThenSteadily) {
    constexpr int d = TUpDown::kRepeatDelayMs;
    constexpr int i = TUpDown::kRepeatIntervalMs;
    Press(kUpArrow);
    // One millisecond short of the delay, only the step made by the press itself is recorded.
    host.Advance(d - 1);
    EXPECT_EQ(clicks.size(), 1u);
    // Brings the clock to d + 3 * i, the moment of the fourth repeat, so five steps stand recorded
    // with the press.
    host.Advance(1 + 3 * i);
    Release(kUpArrow);
    host.Advance(10 * d);
    EXPECT_EQ(clicks, (Clicks{{1, btNext, 0},
                              {2, btNext, d},
                              {3, btNext, d + i},
                              {4, btNext, d + 2 * i},
                              {5, btNext, d + 3 * i}}));
    EXPECT_EQ(host.RunningTimers(), 0u);
}

// The press goes from 10 to 9, the end of the delay to 8 and the two intervals to 7 and 6.
TEST_F(UpDownTest, TheDownArrowRepeatsDownwards) {
    upDown->SetPosition(10);
    Press(kDownArrow);
    host.Advance(TUpDown::kRepeatDelayMs + 2 * TUpDown::kRepeatIntervalMs);
    Release(kDownArrow);
    EXPECT_EQ(upDown->Position(), 6);
    for (const Click& click : clicks)
        EXPECT_EQ(click.button, btPrev);
}

// The press gives 1 and the first repeat 2, which is Max; the twenty further intervals add no
// call.
TEST_F(UpDownTest, RepeatingStopsAtALimit) {
    upDown->Max = 2;
    Press(kUpArrow);
    host.Advance(TUpDown::kRepeatDelayMs + 20 * TUpDown::kRepeatIntervalMs);
    EXPECT_EQ(upDown->Position(), 2);
    EXPECT_EQ(clicks, (Clicks{{1, btNext, 0}, {2, btNext, TUpDown::kRepeatDelayMs}}));
    Release(kUpArrow);
}

class PointerOffTest : public UpDownTest, public ::testing::WithParamInterface<TPoint> {};

TEST_P(PointerOffTest, RepeatingPausesWhileThePointerIsOffThePressedArrow) {
    constexpr int d = TUpDown::kRepeatDelayMs;
    constexpr int i = TUpDown::kRepeatIntervalMs;
    Press(kUpArrow);
    host.Advance(d);
    ASSERT_EQ(clicks.size(), 2u);
    MoveTo(GetParam());
    host.Advance(5 * i);
    EXPECT_EQ(clicks.size(), 2u);
    EXPECT_EQ(upDown->Position(), 2);
    // Coming back resumes the repeat without a new press, and one interval is enough for the next
    // step.
    MoveTo(kUpArrow);
    host.Advance(i);
    EXPECT_EQ(clicks.size(), 3u);
    EXPECT_EQ(upDown->Position(), 3);
    Release(kUpArrow);
}

INSTANTIATE_TEST_SUITE_P(Places, PointerOffTest,
                         ::testing::Values(TPoint{48, 28} /* the other arrow */,
                                           TPoint{20, 20} /* the panel */,
                                           TPoint{100, -5} /* beyond the window */));

// Two holds of two steps each: 0 to 1 to 2 with the upper arrow, then 2 to 1 to 0 with the lower,
// four calls in all. The first ends by a release off the control, the second by lost capture
// without a release.
TEST_F(UpDownTest, ReleasingAnywhereOrLosingTheMouseStopsTheRepeat) {
    Press(kUpArrow);
    host.Advance(TUpDown::kRepeatDelayMs);
    Release(kOutside);
    Press(kDownArrow);
    host.Advance(TUpDown::kRepeatDelayMs);
    form->MouseCaptureLost();
    host.Advance(10 * TUpDown::kRepeatDelayMs);
    EXPECT_EQ(upDown->Position(), 0);
    EXPECT_EQ(clicks.size(), 4u);
    EXPECT_EQ(upDown->PressedArrow(), TUpDown::Arrow::None);
    EXPECT_EQ(host.RunningTimers(), 0u);
}

// With timers refused the press still makes its own step, so one hold and one click give 2. The
// refusal must stay quiet: `errors` remains empty.
TEST_F(UpDownTest, WithoutATimerAnArrowStepsOncePerPressAndReportsNothing) {
    host.refuseTimers = true;
    Press(kUpArrow);
    host.Advance(10 * TUpDown::kRepeatDelayMs);
    Release(kUpArrow);
    ClickAt(kUpArrow);
    EXPECT_EQ(upDown->Position(), 2);
    EXPECT_TRUE(host.errors.empty());
}

TEST_F(UpDownTest, ThePressedArrowLooksDifferentUntilReleased) {
    // Both pictures are taken before the first press, since they are the released look that the
    // later ones are held to.
    const Bitmap upReleased = Pixels(kUpHalf);
    const Bitmap downReleased = Pixels(kDownHalf);
    Press(kUpArrow);
    EXPECT_FALSE(SamePixels(upReleased, Pixels(kUpHalf)));
    EXPECT_TRUE(SamePixels(downReleased, Pixels(kDownHalf)));
    MoveTo(kOutside); // off the arrow it looks released
    EXPECT_TRUE(SamePixels(upReleased, Pixels(kUpHalf)));
    MoveTo(kUpArrow);
    EXPECT_FALSE(SamePixels(upReleased, Pixels(kUpHalf)));
    Release(kUpArrow);
    EXPECT_TRUE(SamePixels(upReleased, Pixels(kUpHalf)));

    Press(kDownArrow);
    EXPECT_FALSE(SamePixels(downReleased, Pixels(kDownHalf)));
    EXPECT_TRUE(SamePixels(upReleased, Pixels(kUpHalf)));
    Release(kDownArrow);
    EXPECT_TRUE(SamePixels(downReleased, Pixels(kDownHalf)));
}

TEST_F(UpDownTest, APressBesideTheControlDoesNothing) {
    // One pixel outside each edge, then a point on the panel: the right edge is 40 + 17 = 57 and
    // the lower 10 + 25 = 35, both already outside.
    for (TPoint at : {TPoint{39, 15}, TPoint{57, 15}, TPoint{48, 9}, TPoint{48, 35}, kOutside}) {
        ClickAt(at);
        EXPECT_EQ(upDown->PressedArrow(), TUpDown::Arrow::None);
    }
    host.Advance(10 * TUpDown::kRepeatDelayMs);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(UpDownTest, TheControlPressedTakesTheMouseUntilRelease) {
    Clicks otherClicks;
    TUpDown* other = Make({20, 10, 17, 25}, 100, otherClicks);
    form->RunEvent([] {});
    Press(kUpArrow);
    MoveTo({28, 15}); // over the other control's upper arrow
    // Time for two repeats, yet the position stays 1 because the pointer is off the pressed arrow.
    host.Advance(TUpDown::kRepeatDelayMs + TUpDown::kRepeatIntervalMs);
    Press({28, 15}); // a second button while the first is held goes nowhere
    Release({28, 15});
    EXPECT_EQ(other->PressedArrow(), TUpDown::Arrow::None);
    EXPECT_TRUE(otherClicks.empty());
    EXPECT_EQ(upDown->Position(), 1);
    EXPECT_EQ(upDown->PressedArrow(), TUpDown::Arrow::None);

    ClickAt({28, 15});
    EXPECT_EQ(other->Position(), 1);
    EXPECT_EQ(upDown->Position(), 1);
}

TEST_F(UpDownTest, WhatOnClickMarksIsPaintedWhenThePressOrTheRepeatReturns) {
    TLabel* readout = form->AddLabel(4, 4, "");
    Show();
    // Replaces the recording handler from Make. The caption gets one 'I' per position; a bar is 1
    // wide with advance 2, so position 1 inks column 4 and position 2 also column 6.
    upDown->OnClick = [&](TObject*, TUDBtnType) {
        readout->SetCaption(std::string(upDown->Position(), 'I'));
    };
    Press(kUpArrow);
    EXPECT_TRUE(AreaIs(Frame(), {4, 4, 1, 5}, kBlack));
    host.Advance(TUpDown::kRepeatDelayMs);
    EXPECT_TRUE(AreaIs(Frame(), {6, 4, 1, 5}, kBlack));
    Release(kUpArrow);
}

// Uses no fixture because the application has to be destroyed before the last checks. The inner
// scope ends it while the host, declared outside, lives on to be asked about its timers.
TEST(UpDownLifetimeTest, ClosingTheWindowWhileAnArrowIsHeldStopsTheRepeat) {
    testing_support::FakeHost host;
    {
        TApplication app(host);
        TestForm* form = nullptr;
        app.CreateForm(form);
        app.Run();
        form->AddUpDown({40, 10, 17, 25}, 10);
        form->MouseDown(48, 15);
        host.Advance(TUpDown::kRepeatDelayMs / 2);
        EXPECT_EQ(host.RunningTimers(), 1u);
    }
    EXPECT_EQ(host.WakeUpAt(), components::kNoWakeUp) << "the repeat outlived the window";
    host.Advance(10 * TUpDown::kRepeatDelayMs);
}

// An error report is modal on the desktop: the held arrow lets go before it shows, so the arrow does not go
// on repeating, and reporting, behind it.
TEST_F(UpDownTest, AnErrorFromOnClickLetsGoOfTheHeldArrow) {
    int calls = 0;
    upDown->OnClick = [&calls](TObject*, TUDBtnType) {
        ++calls;
        throw std::runtime_error("out of order");
    };
    // The exception must not come out of MouseDown; it ends up as text in host.errors.
    Press(kUpArrow);
    EXPECT_EQ(upDown->PressedArrow(), TUpDown::Arrow::None);
    // Time for six repeats, so a call count still at 1 shows that the hold ended with the error.
    host.Advance(TUpDown::kRepeatDelayMs + 5 * TUpDown::kRepeatIntervalMs);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(host.errors, std::vector<std::string>{"out of order"});
    Release(kUpArrow);
    ClickAt(kUpArrow); // the control still works
    EXPECT_EQ(calls, 2);
}

} // namespace
} // namespace components_test
