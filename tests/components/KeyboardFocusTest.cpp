// The layer's keyboard focus on a window of its own: the order of TabOrder whatever the order of creation,
// only visible tab stops, the keys of a focused up-down, and the ring painted into the frame around it.
#include "ComponentsFixture.h"

#include "components/FocusRing.h"
#include "components/HostWindow.h"

#include <gtest/gtest.h>

#include <vector>

namespace components_test {
namespace {

using components::Key;
using components::KeyPress;
using components::TUpDown;
using components::TWinControl;

// Three tab stops with room for a ring around each, and a fourth up-down that never gets TabStop
// set. Each test starts from the shown form and drives it only through key presses on the host's
// window.
class KeyboardFocus : public FormTest {
  protected:
    void SetUp() override {
        FormTest::SetUp();
        // Made in one order, tabbed in another; one is no tab stop.
        third = addStop({6, 6, 8, 12}, 2);
        first = addStop({20, 6, 8, 12}, 0);
        second = addStop({36, 6, 8, 12}, 1);
        // Left without TabStop, so the exact lists the tests expect would break if a walk ever
        // landed here.
        notAStop = form->AddUpDown({50, 30, 8, 12}, 5);
        Show();
    }
    TUpDown* addStop(const components::Rect& bounds, int order) {
        TUpDown* upDown = form->AddUpDown(bounds, 3);
        upDown->TabStop = true;
        upDown->SetTabOrder(order);
        return upDown;
    }
    bool Press(KeyPress press) { return host.Window()->KeyDown(press); }
    // Reads the focus after each press, so the list begins with where the first press led, not
    // with the focus held before it.
    std::vector<TWinControl*> Visited(KeyPress press, int presses) {
        std::vector<TWinControl*> visited;
        for (int i = 0; i < presses; ++i) {
            Press(press);
            visited.push_back(form->FocusedControl());
        }
        return visited;
    }

    TUpDown* first = nullptr;
    TUpDown* second = nullptr;
    TUpDown* third = nullptr;
    TUpDown* notAStop = nullptr;
};

TEST_F(KeyboardFocus, TabFollowsTabOrderNotCreation) {
    // Creation order would give third, first, second; the fourth press shows the wrap from the
    // last stop to the first.
    EXPECT_EQ(Visited(Key::Tab, 4), (std::vector<TWinControl*>{first, second, third, first}));
    Press(Key::Escape);
    EXPECT_EQ(Visited(KeyPress(Key::Tab).Shifted(), 4),
              (std::vector<TWinControl*>{third, second, first, third}));
}

TEST_F(KeyboardFocus, SkipsAHiddenTabStop) {
    second->SetVisible(false);
    EXPECT_EQ(Visited(Key::Tab, 3), (std::vector<TWinControl*>{first, third, first}));
}

TEST_F(KeyboardFocus, TheFocusedUpDownStepsAndRunsItsHandler) {
    std::vector<components::TUDBtnType> clicks;
    second->OnClick = [&](components::TObject*, components::TUDBtnType button) { clicks.push_back(button); };
    // Two presses: the first focuses `first`, the next `second`.
    Press(Key::Tab);
    Press(Key::Tab);
    for (Key key : {Key::Up, Key::Right, Key::PageUp, Key::Up, Key::Home, Key::End, Key::Down})
        EXPECT_TRUE(Press(key));
    EXPECT_EQ(second->Position(), 2);
    using components::btNext;
    using components::btPrev;
    // From 0 with a maximum of 3, the seven keys give positions 1, 2, 3, 3, 0, 3, 2; the second Up
    // changes nothing, which leaves six clicks.
    EXPECT_EQ(clicks, (std::vector<components::TUDBtnType>{btNext, btNext, btNext, btPrev, btNext, btPrev}))
        << "Up at the maximum runs no handler; Home and End run it once each";
    EXPECT_EQ(first->Position(), 0);
}

TEST_F(KeyboardFocus, RingIsPaintedAroundTheFocusAndNothingElse) {
    const components::Bitmap before = Frame();
    Press(KeyPress(Key::Tab).Shifted()); // `third`
    const components::Rect ring = components::FocusRingBounds(third->BoundsRect());
    // The control's {6, 6, 8, 12} grown by 3 on every side.
    EXPECT_EQ(ring, (components::Rect{3, 3, 14, 18}));
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            // The band is 2 pixels thick: columns 3 to 16 without 5 to 14, rows 3 to 20 without 5
            // to 18. The 1-pixel gap between it and the control must keep its old pixels.
            const bool band = ring.contains(x, y) && !(x >= 5 && x < 15 && y >= 5 && y < 19);
            ASSERT_EQ(form->At(x, y), band ? components::kFocusRingColor : before.pixel(x, y))
                << x << ", " << y;
        }
    EXPECT_TRUE(Presented().covers(ring)) << "the ring is put on screen";
}

} // namespace
} // namespace components_test
