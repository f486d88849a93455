// A paint box that keeps its drawing: controls crossing it leave exactly the pixels a full repaint gives,
// its handler runs only after its own Repaint or Invalidate, and a drawing that blends or copies a picture is
// never kept.
#include "ComponentsFixture.h"

#include <array>
#include <stdexcept>
#include <vector>

namespace components_test {
namespace {

using namespace components;

// A glyph whose ink is half mixed with what lies beneath: its pixels depend on the ground.
constexpr std::array<std::uint8_t, 6> kHalfInk{128, 128, 128, 128, 128, 128};
constexpr std::array<Glyph, 1> kHalfInkGlyphs{{{U'o', 4, 0, 0, 3, 2, kHalfInk.data()}}};
constexpr BitmapFont kHalfInkFont{2, kHalfInkGlyphs};

// Stripes of two colours beneath, so a drawing put back in the wrong place or over the wrong ground shows.
Bitmap StripedBitmap(int width, int height) {
    Bitmap bitmap(width, height, kBlue);
    for (int y = 0; y < height; ++y)
        for (int x = (y % 3 == 0 ? 0 : width); x < width; ++x)
            bitmap.setPixel(x, y, kYellow);
    return bitmap;
}

// A striped picture, a paint box over part of it that draws a wedge, a disc and a line in the state
// `offset`, and dots and a block that cross the box above it.
class KeptDrawingTest : public FormTest {
  protected:
    static constexpr Rect kBoxRect{6, 5, 44, 34};

    void SetUp() override {
        FormTest::SetUp();
        form->AddImage(TestForm::kInner, StripedBitmap(TestForm::kInner.width, TestForm::kInner.height));
        box = form->AddPaintBox(kBoxRect, [this](TObject*) {
            ++paints;
            Draw(*box->Canvas);
        });
        box->KeepDrawing = true;
        for (int i = 0; i < 6; ++i)
            crossing.push_back(
                form->AddShape({4 + 7 * i, 8 + 5 * i, 5, 5}, kRed, i % 2 ? stCircle : stRectangle));
        crossing.push_back(form->AddShape({2, 20, 9, 4}, kGreen));
        Show();
    }

    void Draw(TCanvas& canvas) {
        if (failNext) {
            failNext = false;
            canvas.Brush.Color = kPurple;
            canvas.FillRect({0, 0, 4, 4});
            throw std::runtime_error("the handler failed");
        }
        canvas.Pen.Color = kGrey;
        canvas.Pen.Width = 1;
        canvas.Brush.Color = kGreen;
        canvas.Brush.Style = bsSolid;
        const std::array<TPoint, 3> wedge{{{offset, -1}, {40, -1}, {40, 6 + offset}}};
        canvas.Polygon(wedge);
        canvas.Ellipse(10 + offset, 12, 25 + offset, 27);
        canvas.Pen.Width = 2;
        canvas.MoveTo(0, 33);
        canvas.LineTo(43, 20 - offset);
        if (withText) {
            canvas.Font.Glyphs = &kHalfInkFont;
            canvas.Font.Color = kRed;
            canvas.TextOut(2, 20, "o");
        }
        if (withPicture)
            canvas.Draw(20, 3, StripedBitmap(7, 9));
    }

    // After the next Repaint the handler runs at every tick, and every tick leaves a full repaint's pixels.
    void ExpectDrawnAtEveryTick() {
        form->RunEvent([&] { box->Repaint(); });
        for (int tick = 0; tick < 4; ++tick) {
            const int before = paints;
            Tick();
            EXPECT_EQ(paints, before + 1) << "tick " << tick << " put back a kept drawing";
            const Bitmap kept = Frame();
            ASSERT_TRUE(SamePixels(FullRepaint(), kept)) << "after tick " << tick;
        }
    }

    // Moves every crossing control by one pixel, as a timer tick does, and paints.
    void Tick() {
        form->RunEvent([&] {
            for (TShape* shape : crossing)
                shape->SetLeft(shape->Left() + 1);
        });
    }

    // The frame a full repaint gives, the handler drawing in place; the box keeps its setting.
    Bitmap FullRepaint() {
        const bool keep = box->KeepDrawing;
        box->KeepDrawing = false;
        form->InvalidateAll();
        form->RunEvent([] {});
        box->KeepDrawing = keep;
        return Frame();
    }

    TPaintBox* box = nullptr;
    std::vector<TShape*> crossing;
    int offset = 2;
    int paints = 0;
    bool withText = false;
    bool withPicture = false;
    bool failNext = false;
};

TEST_F(KeptDrawingTest, ControlsCrossingTheBoxLeaveThePixelsOfAFullRepaint) {
    const int paintsAtShow = paints;
    for (int tick = 0; tick < 12; ++tick) {
        Tick();
        const Bitmap kept = Frame();
        ASSERT_TRUE(SamePixels(FullRepaint(), kept)) << "after tick " << tick;
    }
    EXPECT_EQ(paints, paintsAtShow + 12) << "only the full repaints ran the handler";
}

TEST_F(KeptDrawingTest, TicksRunNoHandler) {
    const int before = paints;
    for (int tick = 0; tick < 5; ++tick)
        Tick();
    EXPECT_EQ(paints, before);
}

TEST_F(KeptDrawingTest, ARepaintDrawsTheNewStateAfresh) {
    for (int state : {7, 0, 11}) {
        form->RunEvent([&] {
            offset = state;
            const int before = paints;
            box->Repaint();
            EXPECT_EQ(paints, before + 1);
        });
        Tick();
        Tick();
        const Bitmap kept = Frame();
        EXPECT_TRUE(SamePixels(FullRepaint(), kept)) << "state " << state;
    }
}

TEST_F(KeptDrawingTest, AnInvalidateDrawsAfreshAtTheNextPaint) {
    offset = 9;
    form->RunEvent([&] {
        box->Invalidate();
        for (TShape* shape : crossing)
            shape->SetTop(shape->Top() + 1);
    });
    const Bitmap kept = Frame();
    EXPECT_TRUE(SamePixels(FullRepaint(), kept));
}

TEST_F(KeptDrawingTest, AStateChangedWithoutRepaintIsNotSeenByTicks) {
    // The rule the box opts into: its drawing changes only with its own Repaint or Invalidate.
    const Bitmap before = Frame();
    offset = 12;
    Tick();
    form->RunEvent([&] {
        for (TShape* shape : crossing)
            shape->SetLeft(shape->Left() - 1);
    });
    EXPECT_TRUE(SamePixels(before, Frame()));
}

TEST_F(KeptDrawingTest, AResizedBoxDrawsAfresh) {
    const int before = paints;
    form->RunEvent([&] { box->SetWidth(30); });
    EXPECT_EQ(paints, before + 1) << "the drawing of the old size was put back";
    Tick();
    const Bitmap kept = Frame();
    EXPECT_TRUE(SamePixels(FullRepaint(), kept));
}

TEST_F(KeptDrawingTest, ADrawingThatBlendsIsNeverKept) {
    withText = true;
    ExpectDrawnAtEveryTick();
}

TEST_F(KeptDrawingTest, ADrawingThatCopiesAPictureIsNeverKept) {
    withPicture = true;
    ExpectDrawnAtEveryTick();
}

TEST_F(KeptDrawingTest, AFailingHandlerShowsWhatItDrewAndIsRunAgainNextTime) {
    failNext = true;
    form->RunEvent([&] { box->Repaint(); });
    ASSERT_EQ(host.errors.size(), 1u);
    EXPECT_TRUE(AreaIs(Frame(), {kBoxRect.x, kBoxRect.y, 4, 3}, kPurple)) << "what it drew before failing";
    int before = paints;
    Tick();
    EXPECT_EQ(paints, before + 1) << "a drawing cut short by a failure was kept";
    before = paints;
    Tick();
    EXPECT_EQ(paints, before) << "the complete drawing was not kept";
}

TEST_F(KeptDrawingTest, WithoutKeepingEveryPaintOfTheBoxRunsTheHandler) {
    box->KeepDrawing = false;
    const int before = paints;
    Tick();
    Tick();
    EXPECT_EQ(paints, before + 2);
}

} // namespace
} // namespace components_test
