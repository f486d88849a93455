// The focus ring: nothing of it until the keyboard is used, then a band around the focused up-down with at
// least 3:1 contrast against every pixel beside it, hidden again by a press of the mouse.
#include "KeyboardFixture.h"
#include "PanelPixels.h"

#include "components/FocusRing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace unit_test {
namespace {

using components::FocusRingBounds;
using components::kFocusRingColor;
using components::kFocusRingGap;
using components::kFocusRingWidth;

// The relative luminance and contrast ratio of the web's accessibility guidelines (sRGB).
double Luminance(TColor color) {
    const auto channel = [](std::uint8_t value) {
        const double c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(color.red()) + 0.7152 * channel(color.green()) + 0.0722 * channel(color.blue());
}

double Contrast(TColor a, TColor b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Rect Grown(const Rect& r, int by) {
    return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by};
}

bool InBand(const Rect& control, int x, int y) {
    const Rect outer = FocusRingBounds(control);
    const Rect inner = Grown(control, kFocusRingGap);
    return outer.contains(x, y) && !inner.contains(x, y);
}

// The pixels that touch the band from outside and from inside (the gap between ring and control).
template <typename F>
void ForEachPixelBesideTheBand(const Rect& control, F&& visit) {
    const Rect around = Grown(FocusRingBounds(control), 1);
    for (int y = around.y; y < around.bottom(); ++y)
        for (int x = around.x; x < around.right(); ++x) {
            if (InBand(control, x, y))
                continue;
            bool touches = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    touches = touches || InBand(control, x + dx, y + dy);
            if (touches)
                visit(x, y);
        }
}

class FocusRing : public KeyboardTest {
  protected:
    // Every band pixel shows the ring's colour, and nothing else in the frame differs from `without`.
    ::testing::AssertionResult RingAround(const TUpDown& upDown, const Bitmap& without) {
        const Rect control = upDown.BoundsRect();
        Bitmap expected = without;
        const Rect outer = FocusRingBounds(control);
        for (int y = outer.y; y < outer.bottom(); ++y)
            for (int x = outer.x; x < outer.right(); ++x)
                if (InBand(control, x, y))
                    expected.setPixel(x, y, kFocusRingColor);
        return SameFrame(expected, Frame());
    }
};

TEST_F(FocusRing, ShowsAroundTheTabbedUpDownOnly) {
    const Bitmap without = Frame();
    Press(Key::Tab);
    EXPECT_TRUE(RingAround(*form->UpDown2, without));
    Press(Key::Tab);
    EXPECT_TRUE(RingAround(*form->UpDown1, without)) << "the first ring is gone with the focus";
    Press(Key::Escape);
    EXPECT_TRUE(SameFrame(without, Frame())) << "with no focus no ring shows";
}

TEST_F(FocusRing, BandIsTwoPixelsOneOutsideTheControl) {
    EXPECT_EQ(kFocusRingWidth, 2);
    EXPECT_EQ(kFocusRingGap, 1);
    EXPECT_EQ(FocusRingBounds({72, 57, 17, 25}), (Rect{69, 54, 23, 31}));
}

TEST_F(FocusRing, FollowsTheStepsAndStaysAboveTheChangedPixels) {
    Press(Key::Tab);
    Press(Key::Tab); // U_GS
    for (int step = 0; step < 4; ++step)
        Press(Key::Up);
    Press(Key::Tab); // round to U_DS
    Press(Key::End);
    const Bitmap withRing = Frame();
    ASSERT_TRUE(FrameMatchesFullRepaint(*form)) << "the ring is part of every repaint";
    EXPECT_TRUE(SameFrame(withRing, Frame()));
    Press(Key::Escape);
    const Bitmap without = Frame();
    StartWindow();
    ReachState(4, 8);
    EXPECT_TRUE(SameFrame(Frame(), without));
}

TEST_F(FocusRing, HidesWithAnyMouseButtonAndComesBackWithTheNextKey) {
    const Bitmap without = Frame();
    Press(Key::Tab);
    MouseClick(5, 595, components::Button::Other); // a button that presses nothing still hides it
    EXPECT_TRUE(SameFrame(without, Frame()));
    EXPECT_EQ(form->FocusedControl(), form->UpDown2) << "the other button leaves the focus";
    Press(Key::Down); // at the limit: no step, but the keyboard is in use again
    EXPECT_TRUE(RingAround(*form->UpDown2, without));
    MouseClick(5, 595);
    EXPECT_TRUE(SameFrame(without, Frame()));
    EXPECT_EQ(form->FocusedControl(), nullptr);
}

// A session by mouse alone never draws a ring pixel: clicks focus the up-downs, and only the keys show it.
TEST_F(FocusRing, NeverShowsInAMouseOnlySession) {
    for (int step = 0; step < 3; ++step) {
        MouseClickArrow(*form->UpDown1, TUpDown::Arrow::Up);
        MouseClickArrow(*form->UpDown2, TUpDown::Arrow::Up);
        host->Advance(250);
    }
    MouseClickArrow(*form->UpDown1, TUpDown::Arrow::Down);
    for (const TUpDown* upDown : {form->UpDown1, form->UpDown2})
        ForEachPixelBesideTheBand(upDown->BoundsRect(), [&](int x, int y) {
            EXPECT_NE(At(x, y), kFocusRingColor) << x << ", " << y;
        });
    const Rect outer = FocusRingBounds(form->UpDown1->BoundsRect());
    for (int y = outer.y; y < outer.bottom(); ++y)
        for (int x = outer.x; x < outer.right(); ++x)
            if (InBand(form->UpDown1->BoundsRect(), x, y)) {
                ASSERT_EQ(At(x, y), PictureBeneath(x, y)) << x << ", " << y;
            }
    const Bitmap mouseOnly = Frame();
    ASSERT_TRUE(FrameMatchesFullRepaint(*form));
    EXPECT_TRUE(SameFrame(mouseOnly, Frame()));
}

// Measured on every state, around both up-downs: the pixels beside the band are the pictures, the up-down's
// border and face, and the readouts.
TEST_F(FocusRing, HasAtLeastThreeToOneContrastAgainstItsSurroundings) {
    double lowest = 1e9;
    for (int ugs = 0; ugs <= 4; ++ugs)
        for (int uds = 0; uds <= 8; ++uds) {
            ReachState(ugs, uds);
            for (const TUpDown* upDown : {form->UpDown1, form->UpDown2}) {
                FocusByTab(*upDown);
                const Rect control = upDown->BoundsRect();
                ForEachPixelBesideTheBand(control, [&](int x, int y) {
                    // Against the ring's pixels as drawn in the frame that touch this one.
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx) {
                            if (!InBand(control, x + dx, y + dy))
                                continue;
                            const double contrast = Contrast(At(x + dx, y + dy), At(x, y));
                            lowest = std::min(lowest, contrast);
                            EXPECT_GE(contrast, 3.0) << "beside the ring at " << x << ", " << y;
                        }
                });
            }
        }
    RecordProperty("lowest_contrast", std::to_string(lowest));
    std::printf("lowest contrast of the focus ring against its surroundings: %.2f : 1\n", lowest);
}

} // namespace
} // namespace unit_test
