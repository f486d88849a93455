// The window as assistive technology reads it, in both languages: the window with the whole state as its
// description, the two spin buttons in TabOrder, their readouts as labels; the actions, and the events a
// host hears: one value change for every step, one description change, the focus.
#include "KeyboardFixture.h"
#include "PanelPixels.h"

#include "components/AccessibilityModel.h"
#include "hosts/headless/SimulatedMouse.h"
#include "src/AccessibleTexts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace unit_test {
namespace {

using components::AccessibilityModel;
using components::AccessibleChange;
using components::AccessibleElement;
using components::AccessibleEvent;
using components::AccessibleRole;
using components::Language;

// These number the model's elements after the window, which is 0 in the event strings below. The
// readouts follow in the order of the spin buttons they label.
constexpr int kDrain = 1; // the spin buttons in TabOrder: U_DS first
constexpr int kGate = 2;
constexpr int kDrainReadout = 3;
constexpr int kGateReadout = 4;

class Model : public KeyboardTest {
  protected:
    [[nodiscard]] AccessibilityModel& Accessibility() const { return Window().Accessibility(); }
    [[nodiscard]] AccessibleElement Element(int index) const { return Accessibility().Element(index); }
    // The host's list grows until a test clears it, and this hands out a copy of what it holds so
    // far.
    [[nodiscard]] std::vector<AccessibleEvent> Heard() const { return host->accessibleEvents; }
};

// Writes the events in the order heard, each followed by a space: a step of U_DS gives "value(1)
// description(0) ". Expected strings therefore end in a space, and no events give an empty string.
// A change that is neither a value nor a description is written as a focus.
std::string Describe(const std::vector<AccessibleEvent>& events) {
    std::string out;
    for (const AccessibleEvent& event : events)
        out += (event.change == AccessibleChange::Value         ? "value("
                : event.change == AccessibleChange::Description ? "description("
                                                                : "focus(") +
               std::to_string(event.element) + ") ";
    return out;
}

TEST_F(Model, HoldsTheWindowTheSpinButtonsInTabOrderAndTheirReadouts) {
    // The window, two spin buttons and two readouts.
    ASSERT_EQ(Accessibility().ElementCount(), 5);
    const AccessibleElement window = Element(AccessibilityModel::kWindow);
    EXPECT_EQ(window.role, AccessibleRole::Window);
    EXPECT_EQ(window.name, "JFET");
    EXPECT_EQ(window.place, (Rect{0, 0, 497, 609}));

    struct Spin {
        int element;
        const char* name;
        int maximum;
        Rect place;
    };
    // Both spin buttons start at 0 V and differ in number, name, maximum and place, so one loop
    // checks them field by field.
    for (const Spin& spin : {Spin{kDrain, "Drain-source voltage U DS", 8, {272, 209, 17, 25}},
                             Spin{kGate, "Gate-source voltage U GS", 4, {72, 57, 17, 25}}}) {
        const AccessibleElement element = Element(spin.element);
        EXPECT_EQ(element.role, AccessibleRole::SpinButton);
        EXPECT_EQ(element.name, spin.name);
        EXPECT_EQ(element.value, 0);
        EXPECT_EQ(element.minimum, 0);
        EXPECT_EQ(element.maximum, spin.maximum);
        EXPECT_EQ(element.increment, 1);
        EXPECT_EQ(element.valueText, "0 V");
        EXPECT_EQ(element.spokenValue, "0 volts");
        EXPECT_EQ(element.place, spin.place);
        EXPECT_FALSE(element.focused);
    }
    EXPECT_EQ(Element(kDrainReadout).role, AccessibleRole::Label);
    EXPECT_EQ(Element(kDrainReadout).labelFor, kDrain);
    // Compared with the label itself rather than with fixed numbers, because a readout's width
    // follows its caption.
    EXPECT_EQ(Element(kDrainReadout).place, form->Label2->BoundsRect());
    EXPECT_EQ(Element(kGateReadout).labelFor, kGate);
    EXPECT_EQ(Element(kGateReadout).name, "0 V");
    EXPECT_EQ(Accessibility().LabelsOf(kDrain), std::vector<int>{kDrainReadout});
    EXPECT_EQ(Accessibility().LabelsOf(kGate), std::vector<int>{kGateReadout});
    // Labels belong to spin buttons. Asking for those of the window, of a readout or of no element
    // at all has to give an empty list.
    for (const int none : {AccessibilityModel::kWindow, AccessibilityModel::kNoElement, kDrainReadout})
        EXPECT_TRUE(Accessibility().LabelsOf(none).empty()) << none;
}

TEST_F(Model, PlacesAreInWindowUnitsOnADenseScreen) {
    // Here the places come out at twice the layout's numbers: the gate button's (72, 57, 17, 25)
    // becomes (144, 114, 34, 50). With both arguments at 2.0, below, the factors cancel and the
    // layout's numbers return.
    Window().SetScreen(2.0, 1.0);
    EXPECT_EQ(Element(kGate).place, (Rect{144, 114, 34, 50}));
    Window().SetScreen(2.0, 2.0);
    EXPECT_EQ(Element(kGate).place, (Rect{72, 57, 17, 25}));
    // A point three units inside the gate button finds that button. The last of these points, (5,
    // 5), lies on no control and falls back to the window.
    EXPECT_EQ(Accessibility().ElementAt(72 + 3, 57 + 3), kGate);
    EXPECT_EQ(Accessibility().ElementAt(300, 215), kDrainReadout);
    EXPECT_EQ(Accessibility().ElementAt(5, 5), AccessibilityModel::kWindow);
}

struct LanguageCase {
    const char* tag;
    Language language;
};

class Tags : public ::testing::TestWithParam<LanguageCase> {};

// The primary subtag decides, whatever its case and whether '-', '_' or '@' ends it. It must match
// as a whole: "csb" begins with "cs" but is another language, and languages other than Czech read
// as English.
TEST_P(Tags, ChooseTheLanguage) {
    EXPECT_EQ(components::LanguageOfTag(GetParam().tag), GetParam().language) << GetParam().tag;
}

INSTANTIATE_TEST_SUITE_P(
    Hosts, Tags,
    ::testing::Values(LanguageCase{"cs", Language::Czech}, LanguageCase{"cs-CZ", Language::Czech},
                      LanguageCase{"CS_cz.UTF-8", Language::Czech}, LanguageCase{"cs_CZ", Language::Czech},
                      LanguageCase{"cs@euro", Language::Czech}, LanguageCase{"en-US", Language::English},
                      LanguageCase{"en_GB.UTF-8", Language::English},
                      LanguageCase{"sk-SK", Language::English}, LanguageCase{"de", Language::English},
                      LanguageCase{"csb", Language::English}, LanguageCase{"C", Language::English},
                      LanguageCase{"C.UTF-8", Language::English}, LanguageCase{"", Language::English}));

// A page's lang attribute writes each language by its primary subtag, which reads back as that language.
TEST(LanguageTags, WriteEachLanguageSoThatItReadsBack) {
    EXPECT_STREQ(components::TagOfLanguage(Language::English), "en");
    EXPECT_STREQ(components::TagOfLanguage(Language::Czech), "cs");
    // The round trip guards the two functions against drifting apart when a language is added to
    // one of them; a new language has to join this list to be covered.
    for (const Language language : {Language::English, Language::Czech})
        EXPECT_EQ(components::LanguageOfTag(components::TagOfLanguage(language)), language);
}

struct TextCase {
    int ugs, uds;
    const char* english;
    const char* czech;
};

// WithParamInterface adds the parameter alone. TestWithParam would bring in a second
// ::testing::Test base beside the one that Model already has.
class Descriptions : public Model, public ::testing::WithParamInterface<TextCase> {};

TEST_P(Descriptions, SayTheRegionTheChannelAndTheDrainCurrent) {
    // The gate voltage comes first here, as in TextCase.
    ReachState(GetParam().ugs, GetParam().uds);
    EXPECT_EQ(Accessibility().Description(), GetParam().english);
    // The language changes with no step in between, so the description must follow it at once
    // instead of keeping the text of the last step.
    Accessibility().SetLanguageTag("cs-CZ");
    EXPECT_EQ(Accessibility().Description(), GetParam().czech);
    EXPECT_EQ(Element(AccessibilityModel::kWindow).description, GetParam().czech);
}

// The states (1, 3) and (1, 4) lie on either side of pinch-off, where the region's sentence
// changes while the current barely moves, from 10.2 to 10.5 mA. The voltages 0, 1, 3, 4 and 8
// between them call for the three Czech forms "voltů", "volt" and "volty", and Czech writes the
// current with a decimal comma.
INSTANTIATE_TEST_SUITE_P(
    States, Descriptions,
    ::testing::Values(
        TextCase{
            0, 0,
            "Ohmic region: the channel is open. U GS 0 volts, U DS 0 volts, drain current 0.0 milliamperes.",
            "Odporová oblast: kanál je otevřený. U GS 0 voltů, U DS 0 voltů, proud kolektoru 0,0 "
            "miliampéru."},
        TextCase{
            0, 1,
            "Ohmic region: the channel is open. U GS 0 volts, U DS 1 volt, drain current 4.8 milliamperes.",
            "Odporová oblast: kanál je otevřený. U GS 0 voltů, U DS 1 volt, proud kolektoru 4,8 miliampéru."},
        TextCase{
            1, 3,
            "Ohmic region: the channel is open. U GS 1 volt, U DS 3 volts, drain current 10.2 milliamperes.",
            "Odporová oblast: kanál je otevřený. U GS 1 volt, U DS 3 volty, proud kolektoru 10,2 "
            "miliampéru."},
        TextCase{1, 4,
                 "Saturation region: the channel is pinched off at the drain end. U GS 1 volt, U DS 4 volts, "
                 "drain "
                 "current 10.5 milliamperes.",
                 "Oblast nasycení: kanál je u kolektoru zaškrcený. U GS 1 volt, U DS 4 volty, proud "
                 "kolektoru 10,5 "
                 "miliampéru."},
        TextCase{0, 8,
                 "Saturation region: the channel is pinched off at the drain end. U GS 0 volts, U DS 8 "
                 "volts, drain "
                 "current 15.3 milliamperes.",
                 "Oblast nasycení: kanál je u kolektoru zaškrcený. U GS 0 voltů, U DS 8 voltů, proud "
                 "kolektoru 15,3 "
                 "miliampéru."},
        TextCase{
            4, 3,
            "Cut-off: the channel is closed. U GS 4 volts, U DS 3 volts, drain current 0.3 milliamperes.",
            "Zavřený tranzistor: kanál je uzavřený. U GS 4 volty, U DS 3 volty, proud kolektoru 0,3 "
            "miliampéru."}));

// Row Y of the characteristics picture stands for (267 - Y) / 15 mA; row 265, where the curves start, for
// none.
TEST(DrainCurrent, FollowsThePicturesScale) {
    // The result is in tenths, rounded to the nearest: row 37 gives 230 / 15 = 15.33 mA, so 153,
    // and row 110 gives 157 / 15 = 10.47 mA, so 105.
    EXPECT_EQ(jfet::DrainCurrentTenthsOfMilliampere(37), 153);
    EXPECT_EQ(jfet::DrainCurrentTenthsOfMilliampere(110), 105);
    EXPECT_EQ(jfet::DrainCurrentTenthsOfMilliampere(245), 15);
    EXPECT_EQ(jfet::DrainCurrentTenthsOfMilliampere(263), 3);
    // The scale alone would give 2 / 15 = 0.13 mA here, which rounds to 1 tenth. The starting row
    // is an exception that has to read as no current.
    EXPECT_EQ(jfet::DrainCurrentTenthsOfMilliampere(265), 0);
}

TEST_F(Model, SpeaksTheValuesInEitherLanguage) {
    struct Spoken {
        int volts;
        const char* english;
        const char* czech;
    };
    // The values sit where the word changes: Czech has "volt" for 1, "volty" for 2 to 4, and
    // "voltů" for 0 and from 5 up, while English sets apart 1 alone.
    for (const Spoken& spoken : {Spoken{0, "0 volts", "0 voltů"}, Spoken{1, "1 volt", "1 volt"},
                                 Spoken{2, "2 volts", "2 volty"}, Spoken{4, "4 volts", "4 volty"},
                                 Spoken{5, "5 volts", "5 voltů"}, Spoken{8, "8 volts", "8 voltů"}}) {
        ReachState(0, spoken.volts);
        // Set anew on every turn, because the turn before ends in Czech.
        Accessibility().SetLanguage(Language::English);
        EXPECT_EQ(Element(kDrain).valueText, std::to_string(spoken.volts) + " V");
        EXPECT_EQ(Element(kDrain).spokenValue, spoken.english);
        EXPECT_EQ(Element(kDrainReadout).spokenValue, spoken.english);
        Accessibility().SetLanguage(Language::Czech);
        // The written value keeps the unit sign "V" in both languages; the spoken one is the text
        // that is inflected.
        EXPECT_EQ(Element(kDrain).valueText, std::to_string(spoken.volts) + " V");
        EXPECT_EQ(Element(kDrain).spokenValue, spoken.czech);
        EXPECT_EQ(Element(kDrainReadout).name, std::to_string(spoken.volts) + " V");
    }
    // The loop has left the model in Czech, so these are the Czech names. The window's name is the
    // same in both languages.
    EXPECT_EQ(Element(kGate).name, "Napětí hradlo–emitor U GS");
    EXPECT_EQ(Element(kDrain).name, "Napětí kolektor–emitor U DS");
    EXPECT_EQ(Element(AccessibilityModel::kWindow).name, "JFET");
}

// The range as a platform without numbers for it tells it: the same in both languages, whatever the value,
// and nothing for an element that is no spin button.
TEST_F(Model, WritesEachSpinButtonsRangeInEitherLanguage) {
    // Both values lie strictly between their limits, so a range wrongly taken from the current
    // value would not pass.
    ReachState(3, 5);
    for (const Language language : {Language::English, Language::Czech}) {
        Accessibility().SetLanguage(language);
        EXPECT_EQ(Element(kDrain).rangeText, "0 V \u2013 8 V");
        EXPECT_EQ(Element(kGate).rangeText, "0 V \u2013 4 V");
        for (const int other : {AccessibilityModel::kWindow, kDrainReadout, kGateReadout})
            EXPECT_EQ(Element(other).rangeText, "") << other;
    }
}

// Whatever makes a step, the host hears exactly one value change of that spin button and one description
// change; a press at a limit makes no step and is heard as nothing.
TEST_F(Model, EveryStepIsHeardOnceWithItsDescription) {
    // `heard` is in the form that Describe writes, with its trailing space.
    struct Step {
        const char* what;
        std::function<void()> act;
        std::string heard;
    };
    // The steps are one running session, so their order matters. U_DS goes 1, 2, 3 with the click,
    // the key and the repeat, then End takes it to 8 in a single change. Two attempts at the
    // maximum leave it there, and the decrement brings it to 7. Tab then moves on to U_GS, which
    // the next key raises. A step put in between has to leave the position and focus that the
    // later ones count on.
    const std::vector<Step> steps = {
        {"a click", [&] { MouseClickArrow(*form->UpDown2, TUpDown::Arrow::Up); },
         "focus(1) value(1) description(0) "},
        {"a key", [&] { Press(Key::Up); }, "value(1) description(0) "},
        {"a held key's repeat", [&] { Press(KeyPress(Key::Up).Repeated()); }, "value(1) description(0) "},
        {"End, a step of several volts", [&] { Press(Key::End); }, "value(1) description(0) "},
        {"Up at the maximum", [&] { Press(Key::Up); }, ""},
        {"the increment action at the maximum", [&] { Accessibility().Increment(kDrain); }, ""},
        {"the decrement action", [&] { Accessibility().Decrement(kDrain); }, "value(1) description(0) "},
        {"Tab", [&] { Press(Key::Tab); }, "focus(2) "},
        {"a key on U_GS", [&] { Press(Key::Up); }, "value(2) description(0) "},
        {"Escape", [&] { Press(Key::Escape); }, "focus(0) "},
        {"the focus action", [&] { Accessibility().Focus(kDrain); }, "focus(1) "},
    };
    for (const Step& step : steps) {
        // Cleared before each step, so that the string holds what this step alone caused.
        host->accessibleEvents.clear();
        step.act();
        EXPECT_EQ(Describe(Heard()), step.heard) << step.what;
    }
}

// Holding an arrow with the mouse: each auto-repeat step is heard once, as it is painted.
TEST_F(Model, AHeldArrowIsHeardOncePerRepeat) {
    const TUpDown& upDown = *form->UpDown2;
    // The button is 17 wide and 25 high, so this point is in the middle of its width and near its
    // top, on the up arrow.
    Window().ButtonDown(upDown.Left() + 8.5, upDown.Top() + 3.5);
    // The press itself makes the first step, the end of the 500 ms delay the second, and three
    // repeats 100 ms apart the rest: 1 + 1 + 3 = 5.
    host->Advance(500 + 3 * 100);
    Window().ButtonUp(upDown.Left() + 8.5, upDown.Top() + 3.5);
    EXPECT_EQ(upDown.Position(), 5);
    int values = 0, descriptions = 0;
    for (const AccessibleEvent& event : Heard()) {
        // Each comparison adds 0 or 1. Other events, such as the focus that comes with the press,
        // are left out of both counts.
        values += event.change == AccessibleChange::Value && event.element == kDrain;
        descriptions += event.change == AccessibleChange::Description;
    }
    EXPECT_EQ(values, 5);
    EXPECT_EQ(descriptions, 5);
}

// An action is the click on that arrow: the same frame; a label or the window has no action.
TEST_F(Model, ActionsAreClicks) {
    // U_GS 2 and U_DS 3 are away from their limits, so the step up of the drain and the step down
    // of the gate both take effect.
    ReachState(2, 3);
    DrainUp();
    GateDown();
    // Kept as a bitmap of its own, because StartWindow begins again with a new window for the
    // second half.
    const Bitmap clicked = Frame();
    StartWindow();
    ReachState(2, 3);
    EXPECT_TRUE(Accessibility().Increment(kDrain));
    EXPECT_TRUE(Accessibility().Decrement(kGate));
    EXPECT_TRUE(SameFrame(clicked, Frame()));
    // The return value tells whether the element has such an action; the caller gets false instead
    // of an error.
    EXPECT_FALSE(Accessibility().Increment(kDrainReadout));
    EXPECT_FALSE(Accessibility().Decrement(AccessibilityModel::kWindow));
    EXPECT_FALSE(form->FocusRingShown()) << "an action is no use of the keyboard";
}

TEST_F(Model, FocusFollowsTheKeysAndTheActions) {
    // With no control focused, the window itself counts as the focused element, so there is one to
    // report at any point in this test.
    EXPECT_EQ(Accessibility().FocusedElement(), AccessibilityModel::kWindow);
    EXPECT_TRUE(Element(AccessibilityModel::kWindow).focused);
    Press(Key::Tab);
    EXPECT_EQ(Accessibility().FocusedElement(), kDrain);
    EXPECT_TRUE(Element(kDrain).focused);
    EXPECT_FALSE(Element(AccessibilityModel::kWindow).focused);
    EXPECT_TRUE(Accessibility().Focus(kGate));
    // The numbers follow TabOrder and not the controls' names: kGate is 2, yet its control is
    // UpDown1, and kDrain is UpDown2.
    EXPECT_EQ(form->FocusedControl(), form->UpDown1);
    EXPECT_FALSE(Accessibility().Focus(kGateReadout)) << "a label takes no focus";
    // Naming no element is a valid request that takes the focus away, unlike the refused label
    // above it.
    EXPECT_TRUE(Accessibility().Focus(AccessibilityModel::kNoElement));
    EXPECT_EQ(form->FocusedControl(), nullptr);
}

// A page's own Tab moves its focus between elements without the layer seeing the key: told as a focus
// moved by the keyboard, it shows the ring as the layer's Tab would, and the mouse hides it again. A focus
// moved otherwise (a screen reader's request, a script) leaves the ring as it was.
TEST_F(Model, AFocusMovedByThePlatformsKeyboardShowsTheRing) {
    EXPECT_TRUE(Accessibility().Focus(kGate));
    EXPECT_FALSE(form->FocusRingShown());
    // The second argument says that the platform's keyboard moved the focus; left out, as in the
    // call before, it does not bring up the ring.
    EXPECT_TRUE(Accessibility().Focus(kDrain, true));
    EXPECT_EQ(form->FocusedControl(), form->UpDown2);
    EXPECT_TRUE(form->FocusRingShown());
    // The keyboard is still what was used last, so the ring is gone here for want of a control to
    // draw it on.
    EXPECT_TRUE(Accessibility().Focus(AccessibilityModel::kNoElement, true));
    EXPECT_FALSE(form->FocusRingShown()) << "no ring without a focused control";
    // The click at (5, 5) hits no control. It serves to make the mouse the last thing used, so
    // that the focus given next comes without a ring.
    MouseClick(5, 5);
    EXPECT_TRUE(Accessibility().Focus(kGate));
    EXPECT_FALSE(form->FocusRingShown()) << "the mouse was used last";
}

// A new language changes what is read, not what is heard: no event comes of it.
TEST_F(Model, ANewLanguageIsNoChange) {
    Press(Key::Tab);
    Press(Key::Up);
    // Cleared before the language changes and read after the next key, so that an event raised by
    // the change itself would stand in front of the key's two.
    host->accessibleEvents.clear();
    Accessibility().SetLanguageTag("cs");
    Press(Key::Up);
    EXPECT_EQ(Describe(Heard()), "value(1) description(0) ");
}

} // namespace
} // namespace unit_test
