// A picture at its natural size: cut off by its control, what lies beneath showing where the control is
// larger than the bitmap, and hiding what lies beneath where it covers.
#include "ComponentsFixture.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace components_test {
namespace {

using namespace components;

class ImageTest : public FormTest {};

TEST_F(ImageTest, TheBitmapsTopLeftPixelIsTheControlsTopLeftPixel) {
    Bitmap picture(3, 2);
    const TColor colors[2][3] = {{kRed, kGreen, kBlue}, {kYellow, kGrey, kPurple}};
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            picture.setPixel(x, y, colors[y][x]);
    form->AddImage({17, 9, 3, 2}, picture);
    Show();
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(form->At(17 + x, 9 + y), colors[y][x]) << "bitmap pixel (" << x << ", " << y << ")";
    EXPECT_TRUE(AllOutsideAre(Frame(), Mask({{17, 9, 3, 2}}), kWhite));
}

TEST_F(ImageTest, ABitmapLargerThanTheControlIsCutOff) {
    form->AddImage({8, 8, 5, 3}, SolidBitmap(40, 30, kBlue));
    Show();
    EXPECT_TRUE(AreaIs(Frame(), {8, 8, 5, 3}, kBlue));
    EXPECT_TRUE(AllOutsideAre(Frame(), Mask({{8, 8, 5, 3}}), kWhite));
}

TEST_F(ImageTest, WhereTheControlIsLargerThanTheBitmapWhatLiesBeneathShows) {
    form->AddShape({4, 4, 30, 30}, kGreen);
    form->AddImage({8, 8, 16, 12}, SolidBitmap(6, 4, kRed));
    Show();
    EXPECT_TRUE(AreaIs(Frame(), {8, 8, 6, 4}, kRed));
    EXPECT_TRUE(AreaIs(Frame(), {14, 8, 10, 12}, kGreen)); // right of the bitmap, inside the control
    EXPECT_TRUE(AreaIs(Frame(), {8, 12, 6, 8}, kGreen));   // below the bitmap, inside the control
    EXPECT_TRUE(AllOutsideAre(Frame(), Mask({{4, 4, 30, 30}}), kWhite));
}

TEST_F(ImageTest, ANewPictureIsPainted) {
    TImage* image = form->AddImage({8, 8, 10, 10}, SolidBitmap(10, 10, kRed));
    Show();
    form->RunEvent([&] { image->SetPicture(SolidBitmap(4, 4, kBlue)); });
    EXPECT_TRUE(AreaIs(Frame(), {8, 8, 4, 4}, kBlue));
    EXPECT_TRUE(AllOutsideAre(Frame(), Mask({{8, 8, 4, 4}}), kWhite));
}

// A block and a paint box beneath an opaque picture, which covers (10, 10) to (29, 29).
class OpaqueImageTest : public FormTest {
  protected:
    void SetUp() override {
        FormTest::SetUp();
        box = form->AddPaintBox({6, 6, 30, 30}, [this](TObject*) {
            ++boxPaints;
            box->Canvas->Brush.Color = kYellow;
            box->Canvas->FillRect({0, 0, 30, 30});
        });
        block = form->AddShape({12, 12, 4, 4}, kRed);
        image = form->AddImage(kImageRect, SolidBitmap(20, 20, kBlue));
        Show();
    }
    static constexpr Rect kImageRect{10, 10, 20, 20};
    TPaintBox* box = nullptr;
    TShape* block = nullptr;
    TImage* image = nullptr;
    int boxPaints = 0;
};

TEST_F(OpaqueImageTest, WhatMovesBeneathItStaysHidden) {
    form->RunEvent([&] { block->SetBounds({20, 20, 5, 5}); });
    EXPECT_TRUE(AreaIs(Frame(), kImageRect, kBlue));
    EXPECT_TRUE(AreaIs(Frame(), {6, 6, 30, 4}, kYellow));
}

TEST_F(OpaqueImageTest, WhatMovesOutFromBeneathItShowsOutsideOnly) {
    form->RunEvent([&] { block->SetBounds({27, 27, 6, 6}); }); // from hidden to partly outside
    EXPECT_TRUE(AreaIs(Frame(), kImageRect, kBlue));
    EXPECT_TRUE(AreaIs(Frame(), {30, 27, 3, 6}, kRed));
    EXPECT_TRUE(AreaIs(Frame(), {27, 30, 3, 3}, kRed));
    EXPECT_TRUE(AreaIs(Frame(), {12, 12, 4, 4}, kBlue)); // where it was
}

TEST_F(OpaqueImageTest, WhatLiesBeneathShowsWhenItIsHiddenOrMoved) {
    form->RunEvent([&] { image->SetVisible(false); });
    EXPECT_TRUE(AreaIs(Frame(), {12, 12, 4, 4}, kRed));
    EXPECT_TRUE(AreaIs(Frame(), {16, 10, 14, 20}, kYellow));
    form->RunEvent([&] { image->SetVisible(true); });
    EXPECT_TRUE(AreaIs(Frame(), kImageRect, kBlue));
    form->RunEvent([&] { image->SetLeft(14); });
    EXPECT_TRUE(AreaIs(Frame(), {12, 12, 2, 4}, kRed));
    EXPECT_TRUE(AreaIs(Frame(), {10, 10, 2, 20}, kYellow));
    EXPECT_TRUE(AreaIs(Frame(), {14, 10, 20, 20}, kBlue));
}

TEST_F(OpaqueImageTest, ABoxBeneathItIsStillPaintedWhereItIsNotCovered) {
    int before = boxPaints;
    // Marks one area under the picture and one beside it, at once.
    form->RunEvent([&] {
        block->SetBounds({31, 12, 4, 4});
        block->SetVisible(false);
    });
    EXPECT_GT(boxPaints, before);
    EXPECT_TRUE(AreaIs(Frame(), {31, 12, 4, 4}, kYellow));
    EXPECT_TRUE(AreaIs(Frame(), kImageRect, kBlue));
}

// A picture stored as runs of one colour shows the pixels of its true-colour twin in every part that is
// painted, also when dots moving over it leave scattered pieces to repaint, and is cut off by its control the
// same way.
TEST_F(ImageTest, APictureOfRunsShowsTheSamePixelsAsItsTrueColourTwin) {
    static constexpr std::uint32_t kPalette[] = {kRed.pixel(), kGreen.pixel(), kBlue.pixel(),
                                                 kYellow.pixel()};
    constexpr int kW = 30, kH = 20;
    // Runs of 1 to 5 pixels, their colours and lengths changing from row to row.
    static std::vector<std::uint32_t> rowStarts{0};
    static std::vector<std::uint16_t> lengths;
    static std::vector<std::uint8_t> colours;
    for (int y = 0; y < kH; ++y) {
        for (int x = 0, k = 0; x < kW; ++k) {
            const int length = std::min(1 + (y + 3 * k) % 5, kW - x);
            lengths.push_back(std::uint16_t(length));
            colours.push_back(std::uint8_t((k + y) % 4));
            x += length;
        }
        rowStarts.push_back(std::uint32_t(lengths.size()));
    }
    const RunLengthBitmap runs(kW, kH, kPalette, rowStarts, lengths, colours);
    const Bitmap twin = runs.toBitmap();
    ASSERT_EQ(twin.pixel(0, 1), TColor::fromPixel(kPalette[1])) << "row 1 begins with colour 1";
    ASSERT_EQ(twin.pixel(2, 0), TColor::fromPixel(kPalette[1])) << "row 0: a run of 1, then one of 4";

    TImage* image = form->AddImage({5, 6, 26, 20}, twin);
    std::vector<TShape*> dots;
    for (int i = 0; i < 8; ++i)
        dots.push_back(form->AddShape({6 + 3 * i, 7 + 2 * i, 3, 3}, kPurple));
    Show();
    auto moveDots = [&] {
        form->RunEvent([&] {
            for (TShape* dot : dots)
                dot->SetLeft(dot->Left() + 2);
        });
    };
    moveDots();
    const Bitmap withTwin = Frame();
    form->RunEvent([&] { image->SetPicture(twin); }); // the same pixels again, true colour
    form->RunEvent([&] { image->SetPicture(runs); });
    EXPECT_TRUE(SamePixels(withTwin, Frame()));
    moveDots();
    const Bitmap runsMoved = Frame();
    form->RunEvent([&] { image->SetPicture(twin); });
    EXPECT_TRUE(SamePixels(runsMoved, Frame())) << "after the dots moved over the picture of runs";
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            ASSERT_EQ(runs.pixel(x, y), twin.pixel(x, y)) << "(" << x << ", " << y << ")";
    EXPECT_EQ(image->PictureWidth(), 30);
    EXPECT_EQ(image->PicturePixel(29, 19), twin.pixel(29, 19));
}

} // namespace
} // namespace components_test
