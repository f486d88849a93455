// Where controls overlap, the rendered panel shows the one higher in the stacking order.
#include "PanelPixels.h"
#include "WindowData.h"
#include "WindowFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace unit_test {
namespace {

struct BlockOverlap {
    const char* block;
    TShape* jfet::TForm1::*field;
    components::TPoint place; // a 5 x 5 square inside the block at 3 V and 8 V, away from everything else
    // The electrons drawn over the block; the others lie beneath it.
    bool (*electronAbove)(int number);
};

// Shape1 lies below every electron; Shape4 above Shape7 to Shape9 and below the rest; Shape3 above Shape7 to
// Shape9 and Shape30 to Shape35; Shape2 above Shape7 to Shape9 and Shape20 to Shape35.
const BlockOverlap kBlockOverlaps[] = {
    {"Shape1", &jfet::TForm1::Shape1, {215, 60}, [](int) { return true; }},
    {"Shape4", &jfet::TForm1::Shape4, {385, 140}, [](int n) { return n >= 10; }},
    {"Shape3", &jfet::TForm1::Shape3, {215, 140}, [](int n) { return n >= 10 && n <= 29; }},
    {"Shape2", &jfet::TForm1::Shape2, {385, 60}, [](int n) { return n >= 10 && n <= 19; }},
};

using components::TControl;

class Stacking : public WindowTest {};

// Each electron in turn is put into each block (the largest blocks, at 3 V and 8 V) and shown alone: its
// middle pixel is red where it lies above the block, the block's silver where beneath.
TEST_F(Stacking, ElectronsAndBlocks) {
    ReachState(3, 8);
    for (TShape* electron : form->Electrons)
        electron->SetVisible(false);
    for (const BlockOverlap& overlap : kBlockOverlaps) {
        const TShape& block = *(form->*overlap.field);
        ASSERT_TRUE(block.BoundsRect().contains(overlap.place.X, overlap.place.Y));
        ASSERT_TRUE(block.BoundsRect().contains(overlap.place.X + 4, overlap.place.Y + 4));
        for (int n = 7; n <= 35; ++n) {
            TShape& electron = Electron(n);
            electron.SetBounds({overlap.place.X, overlap.place.Y, 5, 5});
            electron.SetVisible(true);
            form->PaintMarkedAreas();
            const TColor expected = overlap.electronAbove(n) ? kRed : kSilver;
            EXPECT_EQ(At(overlap.place.X + 2, overlap.place.Y + 2), expected)
                << "Shape" << n << " over " << overlap.block;
            electron.SetVisible(false);
            form->PaintMarkedAreas();
        }
    }
}

// The depletion drawing lies above the circuit picture and below every electron.
TEST_F(Stacking, ElectronsOverTheDepletionDrawing) {
    ReachState(0, 8);
    // Shape16 (370, 106) and Shape20 (387, 110) stand on the drain-end ellipses, outside the blocks.
    for (TShape* electron : {form->Shape16, form->Shape20}) {
        const int x = electron->Left() + 2, y = electron->Top() + 2;
        EXPECT_EQ(At(x, y), kRed) << electron->Name();
        EXPECT_TRUE(IsOverlaySilver(Frame(), x - 3 - kChannelBox.x, y - kChannelBox.y) ||
                    UnderVisibleElectron(*form, x - 3, y))
            << "no silver beside " << electron->Name();
    }
    // Shape33 (378, 86) lies in Shape2 (372 to 391, 43 to 94), which is drawn over it.
    EXPECT_EQ(At(380, 88), kSilver);
}

// The two static red marks show over the characteristics picture, whatever the voltages.
TEST_F(Stacking, StaticMarkOverTheCharacteristicsPicture) {
    auto expectMark = [&] {
        for (int y = 570; y <= 574; ++y)
            EXPECT_EQ(At(29, y), kRed) << "Shape36 at row " << y;
        for (int x = 29; x <= 33; ++x)
            EXPECT_EQ(At(x, 572), kRed) << "Shape37 at column " << x;
        EXPECT_EQ(At(30, 571), PictureBeneath(30, 571));
        EXPECT_EQ(At(34, 572), PictureBeneath(34, 572));
    };
    expectMark();
    ReachState(4, 8);
    expectMark();
    ReachState(0, 3);
    expectMark();
}

// The letter labels draw the same letters in the same places as the picture beneath them, so they hide
// the picture's "S" and "D" without a trace.
TEST_F(Stacking, LetterLabelsCoverThePicturesLetters) {
    for (const TControl* label :
         {static_cast<TControl*>(form->Label4), static_cast<TControl*>(form->Label5)}) {
        const Rect r = label->BoundsRect();
        int ink = 0;
        for (int y = r.y; y < r.bottom(); ++y)
            for (int x = r.x; x < r.right(); ++x) {
                ASSERT_EQ(At(x, y), PictureBeneath(x, y))
                    << label->Name() << " at panel (" << x << ", " << y << ")";
                ink += At(x, y) == components::clBlack ? 1 : 0;
            }
        EXPECT_GT(ink, 40) << label->Name() << " shows no letter";
    }
}

} // namespace
} // namespace unit_test
