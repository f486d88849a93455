// What one paint can be asked to do beyond the ordinary: more scattered pieces than the painter tracks, and
// a paint whose failure changes the window again.
#include "ComponentsFixture.h"
#include "PixelChecks.h"

#include <stdexcept>

namespace components_test {
namespace {

using namespace components;

using PaintLimitsTest = FormTest;

TEST_F(PaintLimitsTest, AnAreaOfMorePiecesThanThePainterTracksIsPaintedWhole) {
    form->AddBackdrop(kGrey);
    Show();
    form->backdrop = kPurple;
    // 200 single pixels scattered over the inner panel, more than a clip region keeps room for.
    ClipRegion scattered;
    for (int i = 0; i < 200; ++i)
        scattered.add({TestForm::kInner.x + (i * 7) % TestForm::kInner.width,
                       TestForm::kInner.y + (i * 3) % TestForm::kInner.height, 1, 1});
    ASSERT_GT(scattered.rects().size(), ClipRegion::kReserve);
    Bitmap frame(kWidth, kHeight, kWhite);
    form->ClientPanel()->PaintArea(scattered, frame);
    for (const Rect& piece : scattered.rects())
        EXPECT_EQ(frame.pixel(piece.x, piece.y), kPurple) << "piece at " << piece;
}

// The report of a failing paint lets go of the held arrow; its released look is painted before the event
// ends, not left for some later event, also when the failing paint is the one that ends the event.
TEST_F(PaintLimitsTest, WhatTheReportOfAFailingPaintChangesIsPaintedToo) {
    constexpr Rect kArrows{40, 10, 17, 25};
    bool failNextPaint = false;
    TPaintBox* box = form->AddPaintBox({4, 4, 20, 20}, [&failNextPaint](TObject*) {
        if (std::exchange(failNextPaint, false))
            throw std::runtime_error("the drawing failed");
    });
    TUpDown* upDown = form->AddUpDown(kArrows, 10);
    upDown->OnClick = [&](TObject*, TUDBtnType) {
        failNextPaint = true;
        box->SetLeft(box->Left() + 1); // painted when the click's event returns
    };
    Show();
    Bitmap released(kArrows.width, kArrows.height);
    auto arrowPixels = [&] {
        Bitmap pixels(kArrows.width, kArrows.height);
        for (int y = 0; y < kArrows.height; ++y)
            for (int x = 0; x < kArrows.width; ++x)
                pixels.setPixel(x, y, Frame().pixel(kArrows.x + x, kArrows.y + y));
        return pixels;
    };
    released = arrowPixels();

    form->MouseDown(48, 15); // held on the upper arrow
    EXPECT_EQ(host.errors, std::vector<std::string>{"the drawing failed"});
    EXPECT_EQ(upDown->PressedArrow(), TUpDown::Arrow::None) << "the report let go of the arrow";
    EXPECT_TRUE(form->Marked().isEmpty()) << "nothing is left marked when the event ends";
    EXPECT_TRUE(SamePixels(released, arrowPixels())) << "the arrow looks released again";
}

} // namespace
} // namespace components_test
