// The keyboard focus: Tab and Shift+Tab between the two up-downs in the layout's TabOrder (U_DS first), out
// of the window past either end, Escape and a press of the mouse elsewhere leaving none focused.
#include "KeyboardFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace unit_test {
namespace {

enum class Focus { None, Drain, Gate };

std::string nameOf(Focus focus) {
    return focus == Focus::None ? "none" : focus == Focus::Drain ? "UpDown2" : "UpDown1";
}

struct FocusStep {
    KeyPress press;
    bool taken;
    Focus after;
};

struct FocusCase {
    const char* name;
    std::vector<FocusStep> steps;
};

void PrintTo(const FocusCase& c, std::ostream* out) {
    *out << c.name;
}

const KeyPress kTab = Key::Tab;
const KeyPress kBackTab = KeyPress(Key::Tab).Shifted();
const KeyPress kEscape = Key::Escape;

class FocusOrder : public KeyboardTest, public ::testing::WithParamInterface<FocusCase> {
  protected:
    [[nodiscard]] Focus Focused() const {
        const components::TWinControl* focused = form->FocusedControl();
        if (focused == nullptr)
            return Focus::None;
        return focused == form->UpDown2 ? Focus::Drain : Focus::Gate;
    }
};

TEST_P(FocusOrder, FollowsTheTabOrder) {
    ASSERT_EQ(Focused(), Focus::None) << "the focus starts on neither up-down";
    int step = 0;
    for (const FocusStep& expected : GetParam().steps) {
        EXPECT_EQ(Press(expected.press), expected.taken) << "step " << step;
        EXPECT_EQ(nameOf(Focused()), nameOf(expected.after)) << "step " << step;
        ++step;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, FocusOrder,
    ::testing::Values(
        FocusCase{"TabGoesToUdsThenUgsAndRound",
                  {{kTab, true, Focus::Drain}, {kTab, true, Focus::Gate}, {kTab, true, Focus::Drain}}},
        FocusCase{
            "ShiftTabGoesTheOtherWay",
            {{kBackTab, true, Focus::Gate}, {kBackTab, true, Focus::Drain}, {kBackTab, true, Focus::Gate}}},
        FocusCase{"TabAfterEscapeStartsAtUds",
                  {{kTab, true, Focus::Drain},
                   {kTab, true, Focus::Gate},
                   {kEscape, true, Focus::None},
                   {kTab, true, Focus::Drain}}},
        FocusCase{"ShiftTabComesBack",
                  {{kTab, true, Focus::Drain}, {kTab, true, Focus::Gate}, {kBackTab, true, Focus::Drain}}},
        FocusCase{"EscapeLeavesNoneFocused",
                  {{kTab, true, Focus::Drain}, {kEscape, true, Focus::None}, {kEscape, false, Focus::None}}},
        FocusCase{"ArrowsWithoutFocusMoveNoFocus",
                  {{Key::Up, false, Focus::None}, {Key::Home, false, Focus::None}}},
        FocusCase{"HeldTabRepeatsAsPresses",
                  {{kTab, true, Focus::Drain}, {KeyPress(Key::Tab).Repeated(), true, Focus::Gate}}}),
    [](const ::testing::TestParamInfo<FocusCase>& info) { return std::string(info.param.name); });

TEST_F(KeyboardTest, AClickOnAnUpDownFocusesItAndAClickElsewhereNone) {
    MouseClickArrow(*form->UpDown1, TUpDown::Arrow::Up);
    EXPECT_EQ(form->FocusedControl(), form->UpDown1);
    EXPECT_FALSE(form->FocusRingShown()) << "a click focuses without a ring";
    MouseClick(10, 400); // on the characteristics picture
    EXPECT_EQ(form->FocusedControl(), nullptr);

    FocusByTab(*form->UpDown2);
    MouseClick(150, 150);
    EXPECT_EQ(form->FocusedControl(), nullptr) << "a click elsewhere takes the focus from a tabbed control";
}

TEST_F(KeyboardTest, TheKeysAfterAClickStepTheClickedUpDown) {
    MouseClickArrow(*form->UpDown1, TUpDown::Arrow::Up);
    EXPECT_TRUE(Press(Key::Up));
    EXPECT_EQ(form->UpDown1->Position(), 2);
    EXPECT_EQ(form->UpDown2->Position(), 0);
}

// A repeat is a press of its own, so a held key steps once for every repeat the system sends; a repeat whose
// first press this window never had (the key went down elsewhere) does nothing here.
TEST_F(KeyboardTest, AHeldKeyStepsOncePerRepeat) {
    FocusByTab(*form->UpDown2);
    EXPECT_TRUE(Press(Key::Up));
    for (int repeat = 0; repeat < 3; ++repeat)
        EXPECT_TRUE(Press(KeyPress(Key::Up).Repeated()));
    EXPECT_EQ(form->UpDown2->Position(), 4);

    Window().WindowHidden();
    EXPECT_FALSE(Press(KeyPress(Key::Up).Repeated())) << "the key was held across a deactivation";
    EXPECT_FALSE(Press(KeyPress(Key::Down).Repeated())) << "a repeat of a key never pressed here";
    EXPECT_EQ(form->UpDown2->Position(), 4);
    EXPECT_TRUE(Press(Key::Down));
    EXPECT_EQ(form->UpDown2->Position(), 3);
}

// In a window smaller than the panel the keys scroll while no up-down has the focus, and step the one that
// has it; Tab and Escape never scroll.
TEST_F(KeyboardTest, KeysScrollUnlessAnUpDownHasTheFocus) {
    Window().LayoutScrolling({300, 300}, {16, 16});
    EXPECT_TRUE(Press(Key::Down));
    EXPECT_EQ(Window().ScrollPosition(), (components::TPoint{0, components::kScrollLine}));
    FocusByTab(*form->UpDown2);
    EXPECT_TRUE(Press(Key::Down)); // at the limit: taken, nothing scrolls
    EXPECT_TRUE(Press(Key::Up));
    EXPECT_TRUE(Press(Key::PageDown));
    EXPECT_EQ(form->UpDown2->Position(), 0);
    EXPECT_EQ(Window().ScrollPosition(), (components::TPoint{0, components::kScrollLine}));
    EXPECT_TRUE(Press(Key::Escape));
    EXPECT_TRUE(Press(Key::End));
    EXPECT_GT(Window().ScrollPosition().Y, components::kScrollLine);
}

// The mouse's own auto-repeat is untouched: holding an arrow still steps every 100 ms after half a second.
TEST_F(KeyboardTest, AKeyStartsNoRepeatOfItsOwn) {
    FocusByTab(*form->UpDown2);
    Press(Key::Up);
    host->Advance(2000);
    EXPECT_EQ(form->UpDown2->Position(), 1);
}

TEST_F(KeyboardTest, NoKeyIsTakenWhileTheErrorReportShows) {
    auto refusing = std::make_unique<testing_support::FakeHost>();
    refusing->closeReportsAtOnce = false;
    refusing->refuseTimers = true;
    StartWindow(std::move(refusing));
    FocusByTab(*form->UpDown2);
    Press(Key::Up); // the timer cannot be had: the report shows
    ASSERT_TRUE(Window().ReportShowing());
    EXPECT_FALSE(Press(Key::Up));
    EXPECT_FALSE(Press(Key::Tab));
    EXPECT_EQ(form->UpDown2->Position(), 1);
    EXPECT_EQ(form->FocusedControl(), form->UpDown2);
}

} // namespace
} // namespace unit_test
