// A label: one line of text at its top-left corner, sized by its font, its left edge staying put when the
// caption changes, and the old and the new rectangle marked.
#include "ComponentsFixture.h"

#include <ostream>

namespace components_test {
namespace {

using namespace components;

class LabelTest : public FormTest {};

struct CaptionSize {
    const char* caption;
    int width;
};

std::ostream& operator<<(std::ostream& out, const CaptionSize& c) {
    return out << "{caption \"" << c.caption << "\", width " << c.width << '}';
}

// WithParamInterface adds just the parameter, since FormTest already brings the test base class.
class AutoSizeTest : public FormTest, public ::testing::WithParamInterface<CaptionSize> {};

TEST_P(AutoSizeTest, TheSizeFollowsTheFontsAdvancesAndLineHeight) {
    TLabel* label = form->AddLabel(10, 8, GetParam().caption);
    EXPECT_EQ(label->BoundsRect(), (Rect{10, 8, GetParam().width, kTinyLineHeight}));
}

// The empty caption has width 0 but keeps the full line height. "W I" shows that a space advances
// too: 4 + 3 + 2 = 9.
INSTANTIATE_TEST_SUITE_P(Captions, AutoSizeTest,
                         ::testing::Values(CaptionSize{"", 0}, CaptionSize{"I", kAdvanceI},
                                           CaptionSize{"W", kAdvanceW},
                                           CaptionSize{"IW", kAdvanceI + kAdvanceW},
                                           CaptionSize{"W I", kAdvanceW + kAdvanceSpace + kAdvanceI},
                                           CaptionSize{"WWWW", 4 * kAdvanceW}));

TEST_F(LabelTest, TheLeftEdgeStaysWhenTheCaptionChanges) {
    TLabel* label = form->AddLabel(20, 10, "W");
    // Grows, shrinks, grows again and ends empty, on one label, so each step starts from the width
    // the last one left: 4, 10, 2, 20, 0.
    for (CaptionSize next : {CaptionSize{"IWW", kAdvanceI + 2 * kAdvanceW}, CaptionSize{"I", kAdvanceI},
                             CaptionSize{"WWWWW", 5 * kAdvanceW}, CaptionSize{"", 0}}) {
        label->SetCaption(next.caption);
        EXPECT_EQ(label->BoundsRect(), (Rect{20, 10, next.width, kTinyLineHeight})) << next.caption;
    }
}

TEST_F(LabelTest, TheTextIsDrawnInItsFontAtTheTopLeftCorner) {
    form->AddLabel(10, 10, "IW", kBlue);
    Show();
    EXPECT_TRUE(AreaIs(Frame(), {10, 10, 1, 5}, kBlue)); // I
    EXPECT_TRUE(AreaIs(Frame(), {12, 11, 3, 4}, kBlue)); // W, one row down
    // Catches ink outside the two glyphs, including the blank column 11 that belongs to I's
    // advance.
    EXPECT_TRUE(AllOutsideAre(Frame(), Mask({{10, 10, 1, 5}, {12, 11, 3, 4}}), kWhite));
}

TEST_F(LabelTest, ANewCaptionMarksTheOldAndTheNewRectangle) {
    TLabel* label = form->AddLabel(20, 10, "WW");
    Show();
    label->SetCaption("I");
    // The new rectangle, 2 wide, lies inside the old one, 8 wide, so together they are just the
    // old one.
    EXPECT_EQ(Marked(), Mask({{20, 10, 8, 6}}));
    // An empty event paints the first change and clears its marks; otherwise the next check would
    // see both changes.
    form->RunEvent([] {});
    label->SetCaption("WWW I");
    // Now the new rectangle holds the old one: 3 * 4 + 3 + 2 = 17.
    EXPECT_EQ(Marked(), Mask({{20, 10, 17, 6}}));
}

TEST_F(LabelTest, ANewCaptionOfTheSameWidthIsPaintedAnew) {
    TLabel* label = form->AddLabel(20, 10, "IW");
    Show();
    form->RunEvent([&] { label->SetCaption("WI"); });
    // Both captions are 6 wide, so the rectangle can't be what causes the painting; the text has
    // to.
    EXPECT_EQ(label->BoundsRect(), (Rect{20, 10, kAdvanceW + kAdvanceI, kTinyLineHeight}));
    EXPECT_TRUE(AreaIs(Frame(), {20, 11, 3, 4}, kBlack)); // W
    EXPECT_TRUE(AreaIs(Frame(), {24, 10, 1, 5}, kBlack)); // I
    EXPECT_TRUE(AllOutsideAre(Frame(), Mask({{20, 11, 3, 4}, {24, 10, 1, 5}}), kWhite));
}

TEST_F(LabelTest, TheSameCaptionMarksNothing) {
    TLabel* label = form->AddLabel(20, 10, "WW");
    Show();
    label->SetCaption("WW");
    EXPECT_TRUE(form->Marked().isEmpty());
}

TEST_F(LabelTest, AHiddenLabelsNewCaptionMarksNothing) {
    TLabel* label = form->AddLabel(20, 10, "WW");
    label->SetVisible(false);
    Show();
    label->SetCaption("WWWWWW");
    EXPECT_TRUE(form->Marked().isEmpty());
    // The size follows the caption even while hidden; only the marking is left out.
    EXPECT_EQ(label->Width(), 6 * kAdvanceW);
}

TEST_F(LabelTest, AShorterCaptionUncoversWhatLiesBeneath) {
    form->AddShape({8, 8, 30, 10}, kGreen);
    TLabel* label = form->AddLabel(10, 10, "WWW");
    Show();
    form->RunEvent([&] { label->SetCaption("I"); });
    EXPECT_TRUE(AreaIs(Frame(), {10, 10, 1, 5}, kBlack));
    // The label shrinks from 12 to 2 wide, giving up columns 12 to 21, where the green block
    // inserted before it must show again.
    EXPECT_TRUE(AreaIs(Frame(), {12, 10, 10, 6}, kGreen));
}

} // namespace
} // namespace components_test
