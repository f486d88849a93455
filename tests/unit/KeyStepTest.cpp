// Every key on a focused up-down is exactly a click on one of its arrows: the same position, handler, state,
// timer and frame, pixel for pixel, once the ring is gone again; with the ring showing, the same frame
// everywhere but under the ring.
#include "KeyboardFixture.h"
#include "PanelPixels.h"

#include "components/FocusRing.h"
#include "hosts/headless/SimulatedMouse.h"

#include <gtest/gtest.h>

#include <string>

namespace unit_test {
namespace {

enum class Control { Gate, Drain };

struct KeyStepCase {
    const char* name;
    int ugs, uds; // the state before the key
    Control control;
    Key key;
    int clicksUp; // the clicks that make the same change: up (positive) or down (negative), 0 for none
};

void PrintTo(const KeyStepCase& c, std::ostream* out) {
    *out << c.name;
}

class KeyStep : public KeyboardTest, public ::testing::WithParamInterface<KeyStepCase> {
  protected:
    [[nodiscard]] TUpDown& Target() const {
        return GetParam().control == Control::Gate ? *form->UpDown1 : *form->UpDown2;
    }
};

struct Outcome {
    Bitmap frame;
    StateVariables state;
    int timerInterval;
    bool timerTicking;
    components::Millis wakeUpAt;
};

TEST_P(KeyStep, IsTheMatchingClick) {
    const KeyStepCase& c = GetParam();

    ReachState(c.ugs, c.uds);
    const int steps = c.clicksUp < 0 ? -c.clicksUp : c.clicksUp;
    for (int i = 0; i < steps; ++i)
        headless::ClickArrow(*form, Target(), c.clicksUp > 0 ? TUpDown::Arrow::Up : TUpDown::Arrow::Down);
    const Outcome clicked{Frame(), CurrentState(), form->Timer1->Interval(), form->Timer1->IsTicking(),
                          host->WakeUpAt()};

    StartWindow();
    ReachState(c.ugs, c.uds);
    FocusByTab(Target());
    EXPECT_TRUE(Press(c.key)) << "a focused up-down takes its keys, at a limit too";
    ASSERT_TRUE(form->FocusRingShown());
    const Rect ring = components::FocusRingBounds(Target().BoundsRect());
    // Beside the ring, the frame is the click's already.
    Bitmap besideRing = Frame();
    Bitmap clickedBesideRing = clicked.frame;
    for (int y = ring.y; y < ring.bottom(); ++y)
        for (int x = ring.x; x < ring.right(); ++x) {
            besideRing.setPixel(x, y, components::clBlack);
            clickedBesideRing.setPixel(x, y, components::clBlack);
        }
    EXPECT_TRUE(SameFrame(clickedBesideRing, besideRing));

    EXPECT_TRUE(Press(Key::Escape));
    EXPECT_TRUE(SameFrame(clicked.frame, Frame()));
    EXPECT_EQ(CurrentState(), clicked.state);
    EXPECT_EQ(form->Timer1->Interval(), clicked.timerInterval);
    EXPECT_EQ(form->Timer1->IsTicking(), clicked.timerTicking);
    EXPECT_EQ(host->WakeUpAt(), clicked.wakeUpAt);
    EXPECT_TRUE(FrameMatchesFullRepaint(*form));
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyStep,
    ::testing::Values(KeyStepCase{"UpRaisesUds", 0, 0, Control::Drain, Key::Up, 1},
                      KeyStepCase{"RightRaisesUds", 1, 3, Control::Drain, Key::Right, 1},
                      KeyStepCase{"PageUpRaisesUds", 0, 4, Control::Drain, Key::PageUp, 1},
                      KeyStepCase{"DownLowersUds", 2, 5, Control::Drain, Key::Down, -1},
                      KeyStepCase{"LeftLowersUds", 0, 1, Control::Drain, Key::Left, -1},
                      KeyStepCase{"PageDownLowersUds", 1, 4, Control::Drain, Key::PageDown, -1},
                      KeyStepCase{"UpRaisesUgs", 0, 3, Control::Gate, Key::Up, 1},
                      KeyStepCase{"UpClosesTheChannel", 3, 2, Control::Gate, Key::Up, 1},
                      KeyStepCase{"DownOpensTheChannel", 4, 2, Control::Gate, Key::Down, -1},
                      KeyStepCase{"LeftLowersUgs", 2, 0, Control::Gate, Key::Left, -1},
                      KeyStepCase{"HomeGoesToUgsMinimum", 3, 6, Control::Gate, Key::Home, -3},
                      KeyStepCase{"EndGoesToUgsMaximum", 1, 2, Control::Gate, Key::End, 3},
                      KeyStepCase{"HomeGoesToUdsMinimum", 0, 7, Control::Drain, Key::Home, -7},
                      KeyStepCase{"EndGoesToUdsMaximum", 2, 0, Control::Drain, Key::End, 8},
                      KeyStepCase{"UpAtTheMaximumStays", 0, 8, Control::Drain, Key::Up, 0},
                      KeyStepCase{"DownAtTheMinimumStays", 0, 3, Control::Gate, Key::Down, 0},
                      KeyStepCase{"EndAtTheMaximumStays", 4, 1, Control::Gate, Key::End, 0}),
    [](const ::testing::TestParamInfo<KeyStepCase>& info) { return std::string(info.param.name); });

// The clock runs on between keys as between clicks: the electrons move the same.
TEST_F(KeyboardTest, KeysAndClicksInTimeGiveTheSameFrames) {
    const auto run = [this](bool byKeys) {
        StartWindow();
        if (byKeys)
            FocusByTab(*form->UpDown2);
        for (int step = 0; step < 5; ++step) {
            if (byKeys)
                Press(step == 3 ? Key::Down : Key::Up);
            else
                step == 3 ? DrainDown() : DrainUp();
            host->Advance(137);
        }
        if (byKeys)
            Press(Key::Escape);
        return Frame();
    };
    const Bitmap clicked = run(false);
    EXPECT_TRUE(SameFrame(clicked, run(true)));
}

// Without a focused up-down the keys scroll as they always did: nothing of the panel changes.
TEST_F(KeyboardTest, KeysWithoutFocusChangeNoPixel) {
    const Bitmap before = Frame();
    for (Key key :
         {Key::Up, Key::Down, Key::Left, Key::Right, Key::PageUp, Key::PageDown, Key::Home, Key::End})
        EXPECT_FALSE(Press(key)) << "the whole panel shows: nothing to scroll";
    EXPECT_TRUE(SameFrame(before, Frame()));
    EXPECT_EQ(CurrentState(), (StateVariables{0, 0, 0, 0}));
}

} // namespace
} // namespace unit_test
