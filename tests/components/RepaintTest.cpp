// A paint box's Repaint: its rectangle and every area marked so far painted at once, before it returns,
// its handler drawing afresh over the picture beneath and the controls above drawn again over that.
#include "ComponentsFixture.h"

#include <vector>

namespace components_test {
namespace {

using namespace components;

// A blue picture with a paint box over it that draws a 3 x 3 red mark at column `markX` of its own
// coordinates, and a green dot above the box.
class RepaintTest : public FormTest {
  protected:
    static constexpr Rect kBoxRect{4, 4, 40, 30};

    void SetUp() override {
        FormTest::SetUp();
        form->AddImage(kBoxRect, SolidBitmap(kBoxRect.width, kBoxRect.height, kBlue));
        box = form->AddPaintBox(kBoxRect, [this](TObject* sender) {
            EXPECT_EQ(sender, box);
            ++paints;
            box->Canvas->Brush.Color = kRed;
            box->Canvas->FillRect({markX, 2, 3, 3});
        });
        dot = form->AddShape({30, 20, 3, 3}, kGreen);
        label = form->AddLabel(50, 38, "I");
        Show();
    }
    // The box's mark at column `x` of the box, in panel coordinates.
    static Rect MarkAt(int x) { return {kBoxRect.x + x, kBoxRect.y + 2, 3, 3}; }

    TPaintBox* box = nullptr;
    TShape* dot = nullptr;
    TLabel* label = nullptr;
    int markX = 1;
    int paints = 0;
};

TEST_F(RepaintTest, PaintsTheBoxAndEveryAreaMarkedSoFarBeforeItReturns) {
    form->RunEvent([&] {
        dot->SetLeft(10);
        label->SetCaption("W");
        markX = 20;
        box->Repaint();
        // Everything is on the frame already, while the event still runs.
        EXPECT_TRUE(AreaIs(Frame(), MarkAt(20), kRed));
        EXPECT_TRUE(AreaIs(Frame(), MarkAt(1), kBlue));
        EXPECT_TRUE(AreaIs(Frame(), {10, 20, 3, 3}, kGreen));
        EXPECT_TRUE(AreaIs(Frame(), {30, 20, 3, 3}, kBlue));
        EXPECT_TRUE(AreaIs(Frame(), {50, 39, 3, 4}, kBlack)); // the new caption's ink
        EXPECT_TRUE(form->Marked().isEmpty());
        EXPECT_EQ(Presented(), Mask({kBoxRect, {50, 38, 4, 6}}));
    });
}

TEST_F(RepaintTest, EachRepaintRunsTheHandlerOnce) {
    form->RunEvent([&] {
        int before = paints;
        box->Repaint();
        EXPECT_EQ(paints, before + 1);
        box->Repaint();
        EXPECT_EQ(paints, before + 2);
    });
}

TEST_F(RepaintTest, TheOldDrawingIsWipedByThePictureBeneath) {
    for (int x : {5, 12, 30}) {
        form->RunEvent([&] {
            int old = markX;
            markX = x;
            box->Repaint();
            EXPECT_TRUE(AreaIs(Frame(), MarkAt(x), kRed));
            EXPECT_TRUE(AreaIs(Frame(), MarkAt(old), kBlue)) << "the mark at " << old << " was left behind";
        });
    }
}

TEST_F(RepaintTest, TheControlsAboveAreDrawnAgainOverTheNewDrawing) {
    form->RunEvent([&] {
        markX = 26; // panel columns 30 .. 32, rows 6 .. 8
        dot->SetTop(5);
        box->Repaint();
        EXPECT_TRUE(AreaIs(Frame(), {30, 5, 3, 3}, kGreen));
        EXPECT_TRUE(AreaIs(Frame(), {30, 8, 3, 1}, kRed)); // the mark's row below the dot
    });
}

TEST_F(RepaintTest, AreasMarkedAfterTheRepaintWaitForTheEventToReturn) {
    form->RunEvent([&] {
        box->Repaint();
        dot->SetLeft(10);
        EXPECT_TRUE(AreaIs(Frame(), {30, 20, 3, 3}, kGreen));
    });
    EXPECT_TRUE(AreaIs(Frame(), {10, 20, 3, 3}, kGreen));
    EXPECT_TRUE(AreaIs(Frame(), {30, 20, 3, 3}, kBlue));
}

TEST_F(RepaintTest, RepaintingAHiddenBoxStillPaintsWhatWasMarked) {
    form->RunEvent([&] {
        box->SetVisible(false);
        dot->SetLeft(10);
        int before = paints;
        box->Repaint();
        EXPECT_EQ(paints, before);
        EXPECT_TRUE(AreaIs(Frame(), {10, 20, 3, 3}, kGreen));
        EXPECT_TRUE(AreaIs(Frame(), MarkAt(1), kBlue));
    });
}

// What the handler finds on the canvas when it starts.
struct CanvasOnEntry {
    TColor penColor;
    int penWidth;
    TColor brushColor;
    TBrushStyle brushStyle;
    TColor fontColor;
};

class PaintBoxCanvasTest : public FormTest {};

TEST_F(PaintBoxCanvasTest, BeforeOnPaintTheBrushTakesTheBoxColourAndTheRestStaysAsThePreviousPaintLeftIt) {
    std::vector<CanvasOnEntry> entries;
    TPaintBox* box = form->AddPaintBox({4, 4, 10, 10}, [&](TObject* sender) {
        TCanvas& canvas = *static_cast<TPaintBox*>(sender)->Canvas;
        entries.push_back(
            {canvas.Pen.Color, canvas.Pen.Width, canvas.Brush.Color, canvas.Brush.Style, canvas.Font.Color});
        canvas.Pen.Color = kPurple;
        canvas.Pen.Width = 2;
        canvas.Brush.Color = kRed;
        canvas.Brush.Style = bsClear;
        canvas.Font.Color = kBlue;
    });
    box->Color = kYellow;
    box->Font.Color = kGreen;
    Show();
    form->RunEvent([&] { box->Repaint(); });
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].brushColor, kYellow);
    EXPECT_EQ(entries[0].fontColor, kGreen);
    EXPECT_EQ(entries[1].brushColor, kYellow);
    EXPECT_EQ(entries[1].fontColor, kGreen);
    EXPECT_EQ(entries[1].penColor, kPurple);
    EXPECT_EQ(entries[1].penWidth, 2);
    EXPECT_EQ(entries[1].brushStyle, bsClear);
}

} // namespace
} // namespace components_test
