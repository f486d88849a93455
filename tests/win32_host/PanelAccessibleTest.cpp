// The client area's IAccessible, in process, on the program started on the tests' host: each child id is
// the model's element, with the platform's roles, the model's texts in either language, its places through
// the window's mapping, its actions, and nothing once the window is gone.
#include "hosts/win32/PanelAccessible.h"

#include "src/Program.h"
#include "tests/support/AccessibleClient.h"
#include "tests/support/FakeHost.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

constexpr int kLeft = 40, kTop = 30; // where the test's window puts its client area on the screen

using testing_support::Child;

// A text the object answered, freed: "(none)" where it gave no string.
std::string Utf8(BSTR text) {
    // A null BSTR usually counts as an empty string in COM; the marker keeps the two apart in the
    // checks.
    if (text == nullptr)
        return "(none)";
    // The copy has to be made before the string is freed, and the caller owns a BSTR it was
    // handed.
    std::string out = testing_support::Utf8(text);
    SysFreeString(text);
    return out;
}

// Pairs the program on the fake host with a real window handle. The handle supplies the client
// area's position on the screen, while the elements, scale and scrolling come from the program's
// own window.
class PanelAccessible : public ::testing::Test {
  protected:
    void SetUp() override {
        program = jfet::Program::Start(host);
        // A message-only window: the tests run without a display.
        window = CreateWindowExW(0, L"STATIC", L"JFET", WS_CHILD, kLeft, kTop, 497, 609, HWND_MESSAGE,
                                 nullptr, GetModuleHandleW(nullptr), nullptr);
        ASSERT_NE(window, nullptr);
        // A COM object ends by its reference count, so it is held by a plain pointer and given up
        // with Release, not delete.
        accessible = new win32host::PanelAccessible(window, program->Window());
    }
    void TearDown() override {
        // The object was built on both the window handle and the program's window, so it is
        // released before either of them goes.
        accessible->Release();
        DestroyWindow(window);
        program.reset();
    }

    // The result code is not checked here: a call that gives no string leaves `text` null, which
    // comes back as "(none)". Value and Description work the same way.
    std::string Name(long id) {
        BSTR text = nullptr;
        accessible->get_accName(Child(id), &text);
        return Utf8(text);
    }
    std::string Value(long id) {
        BSTR text = nullptr;
        accessible->get_accValue(Child(id), &text);
        return Utf8(text);
    }
    std::string Description(long id) {
        BSTR text = nullptr;
        accessible->get_accDescription(Child(id), &text);
        return Utf8(text);
    }
    // Returns -1 when the role is not an integer. The check is EXPECT because ASSERT can only be
    // used in a function returning void.
    long Role(long id) {
        VARIANT role;
        VariantInit(&role);
        EXPECT_EQ(accessible->get_accRole(Child(id), &role), S_OK);
        return role.vt == VT_I4 ? role.lVal : -1;
    }
    // Turns the answered width and height into right and bottom edges that lie just outside the
    // element, so right - left gives the width back.
    RECT Location(long id) {
        long left = 0, top = 0, width = 0, height = 0;
        EXPECT_EQ(accessible->accLocation(&left, &top, &width, &height, Child(id)), S_OK);
        return {left, top, left + width, top + height};
    }

    // Declared before `program`, which is started on it, so that it is destroyed after it.
    testing_support::FakeHost host;
    std::unique_ptr<jfet::Program> program;
    HWND window = nullptr;
    win32host::PanelAccessible* accessible = nullptr;
};

// The texts that differ by language; the voltages and ranges are the same in both and stand in the
// test itself.
struct Tree {
    components::Language language;
    const char* window;
    const char* drainSpin;
    const char* gateSpin;
    const char* description;
};

TEST_F(PanelAccessible, ChildrenAreTheModelsElementsWithRolesAndTextsInEitherLanguage) {
    const Tree trees[] = {
        {components::Language::English, "JFET", "Drain-source voltage U DS", "Gate-source voltage U GS",
         "Ohmic region: the channel is open. U GS 0 volts, U DS 0 volts, drain current 0.0 milliamperes."},
        {components::Language::Czech, "JFET", "Napětí kolektor–emitor U DS", "Napětí hradlo–emitor U GS",
         "Odporová oblast: kanál je otevřený. U GS 0 voltů, U DS 0 voltů, proud kolektoru 0,0 miliampéru."},
    };
    for (const Tree& tree : trees) {
        // The language is switched under the same object, so texts kept from the first round would
        // fail the second.
        program->Window().Accessibility().SetLanguage(tree.language);
        long count = 0;
        ASSERT_EQ(accessible->get_accChildCount(&count), S_OK);
        // Two spin buttons and two readouts, with ids 1 to 4; id 0 is CHILDID_SELF, the client
        // area itself.
        ASSERT_EQ(count, 4);
        EXPECT_EQ(Role(CHILDID_SELF), ROLE_SYSTEM_CLIENT);
        EXPECT_EQ(Name(CHILDID_SELF), tree.window);
        EXPECT_EQ(Description(CHILDID_SELF), tree.description);
        EXPECT_EQ(Value(CHILDID_SELF), "(none)");
        // The spin buttons in tab order: U_DS, then U_GS; their range in the description.
        EXPECT_EQ(Role(1), ROLE_SYSTEM_SPINBUTTON);
        EXPECT_EQ(Name(1), tree.drainSpin);
        EXPECT_EQ(Value(1), "0 V");
        EXPECT_EQ(Description(1), "0 V \u2013 8 V");
        EXPECT_EQ(Role(2), ROLE_SYSTEM_SPINBUTTON);
        EXPECT_EQ(Name(2), tree.gateSpin);
        EXPECT_EQ(Description(2), "0 V \u2013 4 V");
        // The readouts, named by what they show.
        for (const long readout : {3L, 4L}) {
            EXPECT_EQ(Role(readout), ROLE_SYSTEM_STATICTEXT);
            EXPECT_EQ(Name(readout), "0 V");
            // A readout's text is its name, so it has no value besides.
            EXPECT_EQ(Value(readout), "(none)");
        }
    }
}

TEST_F(PanelAccessible, AnIdOutsideTheModelIsRefused) {
    BSTR text = nullptr;
    VARIANT notAnId;
    VariantInit(&notAnId);
    // Only the type is set and the string stays null, so there is nothing to clear. The id is to
    // be refused for its type, where 5 and -1 are refused for their number.
    notAnId.vt = VT_BSTR;
    for (const VARIANT& child : {Child(5), Child(-1), notAnId}) {
        EXPECT_EQ(accessible->get_accName(child, &text), E_INVALIDARG);
        EXPECT_EQ(text, nullptr);
    }
}

TEST_F(PanelAccessible, TheDefaultActionIsOneClickOnTheUpperArrowUpToTheLimit) {
    // A reference to the live model, so the checks below see the effect of each action without
    // fetching it again.
    const components::AccessibilityModel& model = program->Window().Accessibility();
    for (int step = 1; step <= 4; ++step)
        ASSERT_EQ(accessible->accDoDefaultAction(Child(2)), S_OK);
    // Read both through the object and from the model, to show that the click reached the program
    // and not just the answer.
    EXPECT_EQ(Value(2), "4 V");
    EXPECT_EQ(model.Element(2).value, 4);
    EXPECT_EQ(accessible->accDoDefaultAction(Child(2)), S_OK); // a click at the limit changes nothing
    EXPECT_EQ(model.Element(2).value, 4);
    EXPECT_EQ(Name(4), "4 V"); // U_GS's readout
    // Readouts and the client area have no default action.
    EXPECT_EQ(accessible->accDoDefaultAction(Child(3)), DISP_E_MEMBERNOTFOUND);
    EXPECT_EQ(accessible->accDoDefaultAction(Child(CHILDID_SELF)), DISP_E_MEMBERNOTFOUND);
}

TEST_F(PanelAccessible, TakingTheFocusMovesTheModelsFocus) {
    const components::AccessibilityModel& model = program->Window().Accessibility();
    EXPECT_EQ(accessible->accSelect(SELFLAG_TAKEFOCUS, Child(2)), S_OK);
    EXPECT_EQ(model.FocusedElement(), 2);
    EXPECT_EQ(accessible->accSelect(SELFLAG_TAKEFOCUS, Child(CHILDID_SELF)), S_OK);
    EXPECT_EQ(model.FocusedElement(), components::AccessibilityModel::kWindow);
    // Two refusals are told apart: S_FALSE for an element that cannot take the focus, E_INVALIDARG
    // for a selection flag that is not supported.
    EXPECT_EQ(accessible->accSelect(SELFLAG_TAKEFOCUS, Child(3)), S_FALSE); // a readout takes none
    EXPECT_EQ(accessible->accSelect(SELFLAG_TAKESELECTION, Child(1)), E_INVALIDARG);
}

// The U_DS up-down is at (272, 209), 17 x 25 panel pixels.
TEST_F(PanelAccessible, PlacesAreOnTheScreenThroughTheWindowsScaleAndScrolling) {
    components::HostWindow& hostWindow = program->Window();
    RECT at = Location(1);
    EXPECT_EQ(at.left, kLeft + 272);
    EXPECT_EQ(at.top, kTop + 209);
    EXPECT_EQ(at.right - at.left, 17);
    EXPECT_EQ(at.bottom - at.top, 25);

    // The scale comes first, then the small client area that makes room to scroll, then the
    // position, which has to be accepted for the sums below to hold.
    hostWindow.SetScreen(2.0, 1.0);
    hostWindow.LayoutScrolling({300, 300}, {0, 0});
    ASSERT_TRUE(hostWindow.SetScrollPosition(100, 60));
    at = Location(1);
    // Scrolling counts in screen pixels, so it is taken off after scaling: 40 + 544 - 100 = 484,
    // and 30 + 418 - 60 = 388 for the top.
    EXPECT_EQ(at.left, kLeft + 2 * 272 - 100);
    EXPECT_EQ(at.top, kTop + 2 * 209 - 60);
    EXPECT_EQ(at.right - at.left, 34);
    EXPECT_EQ(at.bottom - at.top, 50);

    VARIANT hit;
    VariantInit(&hit);
    // The same mapping backwards: the point (489, 393) is panel pixel ((489 - 40 + 100) / 2, (393
    // - 30 + 60) / 2) = (274, 211), inside the up-down.
    ASSERT_EQ(accessible->accHitTest(at.left + 5, at.top + 5, &hit), S_OK);
    EXPECT_EQ(hit.vt, VT_I4);
    EXPECT_EQ(hit.lVal, 1);
    // This point is panel pixel (51, 31), where no child lies, so the client area answers for
    // itself.
    ASSERT_EQ(accessible->accHitTest(kLeft + 2, kTop + 2, &hit), S_OK);
    EXPECT_EQ(hit.lVal, CHILDID_SELF);
}

TEST_F(PanelAccessible, NavigationRunsThroughTheChildrenInTheModelsOrder) {
    VARIANT to;
    VariantInit(&to);
    ASSERT_EQ(accessible->accNavigate(NAVDIR_FIRSTCHILD, Child(CHILDID_SELF), &to), S_OK);
    EXPECT_EQ(to.lVal, 1);
    ASSERT_EQ(accessible->accNavigate(NAVDIR_NEXT, Child(1), &to), S_OK);
    EXPECT_EQ(to.lVal, 2);
    ASSERT_EQ(accessible->accNavigate(NAVDIR_LASTCHILD, Child(CHILDID_SELF), &to), S_OK);
    EXPECT_EQ(to.lVal, 4);
    EXPECT_EQ(accessible->accNavigate(NAVDIR_NEXT, Child(4), &to), S_FALSE);
    // `to` still held 4 from the step before, so this shows that a move past the end clears the
    // answer.
    EXPECT_EQ(to.vt, VT_EMPTY);
    EXPECT_EQ(accessible->accNavigate(NAVDIR_PREVIOUS, Child(1), &to), S_FALSE);
}

TEST_F(PanelAccessible, ADetachedObjectAnswersThatItIsDisconnected) {
    // The window and the program still exist here, so the refusals below come from the detaching
    // alone. The reference stays valid, and TearDown releases it as usual.
    accessible->Detach();
    BSTR text = nullptr;
    long count = 0;
    EXPECT_EQ(accessible->get_accName(Child(1), &text), RPC_E_DISCONNECTED);
    EXPECT_EQ(accessible->get_accChildCount(&count), RPC_E_DISCONNECTED);
    EXPECT_EQ(accessible->accDoDefaultAction(Child(1)), RPC_E_DISCONNECTED);
}

} // namespace
