// Painting the panel: its colour first, then the windowless controls bottom to top, each clipped to its
// rectangle, hidden ones skipped, windowed controls above everything, and only where areas were marked.
#include "ComponentsFixture.h"

#include "tests/support/PortableRandom.h"

#include <functional>
#include <ostream>
#include <vector>

namespace components_test {
namespace {

using namespace components;
using testing_support::PortableRandom;

class PaintingTest : public FormTest {};

TEST_F(PaintingTest, TheFrameHoldsThePanelFilledWithItsColour) {
    form->ClientPanel()->Color = kPurple;
    Show();
    EXPECT_EQ(Frame().width(), kWidth);
    EXPECT_EQ(Frame().height(), kHeight);
    EXPECT_TRUE(AllOutsideAre(Frame(), Mask({}), kPurple));
}

TEST_F(PaintingTest, TheAreaAControlLeftIsFilledWithThePanelColour) {
    form->ClientPanel()->Color = kPurple;
    TShape* shape = form->AddShape({10, 10, 6, 6}, kRed);
    form->AddPaintBox({8, 8, 20, 20}, nullptr); // draws nothing: the panel shows through
    Show();
    form->RunEvent([&] { shape->SetLeft(30); });
    EXPECT_TRUE(AreaIs(Frame(), {30, 10, 6, 6}, kRed));
    EXPECT_TRUE(AllOutsideAre(Frame(), Mask({{30, 10, 6, 6}}), kPurple));
}

// Three overlapping blocks; each later one lies over the earlier ones.
class StackingTest : public FormTest {
  protected:
    void SetUp() override {
        FormTest::SetUp();
        bottom = form->AddShape({6, 6, 20, 12}, kRed);
        middle = form->AddShape({14, 10, 20, 12}, kGreen);
        top = form->AddShape({22, 14, 20, 12}, kBlue);
        Show();
    }
    void ExpectStacked(int dx) {
        EXPECT_TRUE(AreaIs(Frame(), {6 + dx, 6, 8, 4}, kRed));         // the bottom one alone
        EXPECT_TRUE(AreaIs(Frame(), {14, 10, 8, 4}, kGreen));          // the middle one over the bottom one
        EXPECT_TRUE(AreaIs(Frame(), {22, 14, 12, 8}, kBlue));          // the top one over both
        EXPECT_TRUE(AreaIs(Frame(), {34, 22, 8, 4}, kBlue));           // the top one alone
        EXPECT_TRUE(AreaIs(Frame(), {14, 18, 8, 4}, kGreen));          // the middle one below the bottom one
        EXPECT_TRUE(AreaIs(Frame(), {26 + dx, 6, 8 - dx, 4}, kWhite)); // nothing
    }
    TShape* bottom = nullptr;
    TShape* middle = nullptr;
    TShape* top = nullptr;
};

TEST_F(StackingTest, LaterControlsLieOverEarlierOnes) {
    ExpectStacked(0);
}

TEST_F(StackingTest, AMovedControlKeepsItsPlaceInTheStackingOrder) {
    form->RunEvent([&] { bottom->SetLeft(7); });
    ExpectStacked(1);
    form->RunEvent([&] { top->SetLeft(21); });
    EXPECT_TRUE(AreaIs(Frame(), {21, 14, 13, 8}, kBlue));
    EXPECT_TRUE(AreaIs(Frame(), {41, 14, 1, 12}, kWhite));
}

TEST_F(StackingTest, AHiddenControlIsSkipped) {
    form->RunEvent([&] { middle->SetVisible(false); });
    EXPECT_TRUE(AreaIs(Frame(), {6, 6, 20, 8}, kRed));
    EXPECT_TRUE(AreaIs(Frame(), {14, 18, 8, 4}, kWhite));
    EXPECT_TRUE(AreaIs(Frame(), {22, 14, 20, 12}, kBlue));
    form->RunEvent([&] { middle->SetVisible(true); });
    ExpectStacked(0);
}

struct OutsideDrawing {
    const char* name;
    std::function<void(TCanvas&)> draw;
};

// The drawing is code: the name says what it draws.
std::ostream& operator<<(std::ostream& out, const OutsideDrawing& d) {
    return out << "{name " << d.name << '}';
}

class ClippingTest : public FormTest, public ::testing::WithParamInterface<OutsideDrawing> {};

// A paint box at (20, 14), 10 x 8, drawing far beyond its rectangle on every side.
TEST_P(ClippingTest, APaintBoxDrawsOnlyInsideItsRectangle) {
    const Rect box{20, 14, 10, 8};
    form->AddPaintBox(box,
                      [](TObject* sender) { GetParam().draw(*static_cast<TPaintBox*>(sender)->Canvas); });
    Show();
    EXPECT_TRUE(AreaIs(Frame(), box, kRed));
    EXPECT_TRUE(AllOutsideAre(Frame(), Mask({box}), kWhite));
}

INSTANTIATE_TEST_SUITE_P(
    Canvas, ClippingTest,
    ::testing::Values(OutsideDrawing{"FillRect",
                                     [](TCanvas& c) {
                                         c.Brush.Color = kRed;
                                         c.FillRect({-100, -100, 300, 300});
                                     }},
                      OutsideDrawing{"Rectangle",
                                     [](TCanvas& c) {
                                         c.Pen.Color = kRed;
                                         c.Brush.Color = kRed;
                                         c.Rectangle(-40, -40, 60, 60);
                                     }},
                      OutsideDrawing{"Draw",
                                     [](TCanvas& c) {
                                         static const Bitmap big = SolidBitmap(200, 200, kRed);
                                         c.Draw(-50, -50, big);
                                     }},
                      OutsideDrawing{"FourPieces",
                                     [](TCanvas& c) {
                                         c.Brush.Color = kRed;
                                         c.FillRect({-30, -30, 35, 35}); // over the top-left corner
                                         c.FillRect({5, -30, 40, 35});   // over the top-right corner
                                         c.FillRect({-30, 4, 35, 40});   // over the bottom-left corner
                                         c.FillRect({5, 4, 40, 40});     // over the bottom-right corner
                                     }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PaintingTest, WindowedControlsLieAboveEveryWindowlessControl) {
    const Rect upDownRect{40, 10, 17, 25};
    // How the up-down looks on the bare panel.
    TUpDown* upDown = form->AddUpDown(upDownRect, 5);
    Show();
    const Bitmap alone = Frame();

    // A block inserted later, over the up-down and around it, then moved while it overlaps.
    TShape* block = form->AddShape({36, 8, 24, 30}, kRed);
    form->RunEvent([] {});
    auto expectUpDownOnTop = [&](const Rect& blockRect) {
        EXPECT_TRUE(ChangedOnlyWithin(alone, Frame(), Mask({blockRect}).without(upDownRect)))
            << "the up-down's pixels changed";
        for (Rect strip : Mask({blockRect}).without(upDownRect).runs())
            EXPECT_TRUE(AreaIs(Frame(), strip, kRed));
    };
    expectUpDownOnTop({36, 8, 24, 30});
    form->RunEvent([&] { block->SetLeft(37); });
    expectUpDownOnTop({37, 8, 24, 30});
    EXPECT_EQ(upDown->Position(), 0);
}

TEST_F(PaintingTest, OnlyTheMarkedAreasArePaintedAgain) {
    form->AddBackdrop(kGrey);
    TShape* shape = form->AddShape({10, 10, 4, 4}, kRed);
    Show();
    // From now on the backdrop paints yellow: every grey pixel left was not painted again.
    form->backdrop = kYellow;
    const Bitmap before = Frame();
    form->RunEvent([&] { shape->SetBounds({30, 20, 4, 4}); });

    const PixelMask moved = Mask({{10, 10, 4, 4}, {30, 20, 4, 4}});
    EXPECT_EQ(Presented(), moved);
    EXPECT_TRUE(ChangedOnlyWithin(before, Frame(), moved));
    EXPECT_TRUE(AreaIs(Frame(), {10, 10, 4, 4}, kYellow));
    EXPECT_TRUE(AreaIs(Frame(), {30, 20, 4, 4}, kRed));
    EXPECT_TRUE(AreaIs(Frame(), {14, 10, 16, 10}, kGrey)); // between the two
}

TEST_F(PaintingTest, ADotMovedByOnePixelRepaintsAboutItsOwnSize) {
    form->AddBackdrop(kGrey);
    std::vector<TShape*> dots;
    for (int i = 0; i < 6; ++i)
        dots.push_back(form->AddShape({4 + 9 * i, 6 + 5 * i, 5, 5}, kRed, stCircle));
    Show();
    form->RunEvent([&] {
        for (TShape* dot : dots)
            dot->SetLeft(dot->Left() + 1);
    });
    PixelMask expected(kWidth, kHeight);
    for (TShape* dot : dots)
        expected.add({dot->Left() - 1, dot->Top(), 6, 5});
    EXPECT_EQ(Presented(), expected);
}

TEST_F(PaintingTest, ManyScatteredChangesInOneEventAreAllPainted) {
    form->AddBackdrop(kGrey);
    std::vector<TShape*> dots;
    // One-pixel dots three pixels apart: each move marks a rectangle of its own, more than a paint keeps
    // apart.
    for (int y = 3; y < 44 && dots.size() < 200; y += 3)
        for (int x = 3; x < 60 && dots.size() < 200; x += 3)
            dots.push_back(form->AddShape({x, y, 1, 1}, kRed));
    Show();
    form->RunEvent([&] {
        for (TShape* dot : dots)
            dot->SetLeft(dot->Left() + 1);
    });
    PixelMask notGrey = Mask({{0, 0, kWidth, kHeight}}).without(TestForm::kInner); // the guard border
    for (TShape* dot : dots) {
        notGrey.add(dot->BoundsRect());
        EXPECT_EQ(form->At(dot->Left(), dot->Top()), kRed);
    }
    EXPECT_TRUE(AllOutsideAre(Frame(), notGrey, kGrey));
}

// A seeded run of random changes to overlapping blocks and pictures, checked after every event against a
// frame worked out from the stacking order alone: a missing mark leaves a stale pixel, a wrong clip or order
// a wrong one.
class RandomSceneTest : public FormTest {
  protected:
    struct Layer {
        TControl* control;
        TColor color;
        Rect picture; // for an image: where its bitmap lies in panel coordinates; for a block: its rectangle
        bool isImage;
    };

    Rect RandomRect(PortableRandom& random) {
        Rect r{0, 0, random.between(0, 20), random.between(0, 16)};
        r.x = random.between(TestForm::kGuard, TestForm::kInner.right() - r.width);
        r.y = random.between(TestForm::kGuard, TestForm::kInner.bottom() - r.height);
        return r;
    }

    [[nodiscard]] TColor ExpectedAt(int x, int y) const {
        for (auto it = layers.rbegin(); it != layers.rend(); ++it) {
            const TControl& c = *it->control;
            if (!c.Visible() || !c.BoundsRect().contains(x, y))
                continue;
            Rect shown = it->isImage
                             ? Rect{c.Left(), c.Top(), it->picture.width, it->picture.height}.intersected(
                                   c.BoundsRect())
                             : c.BoundsRect();
            if (shown.contains(x, y))
                return it->color;
        }
        return kWhite;
    }

    ::testing::AssertionResult FrameIsAsExpected() const {
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (Frame().pixel(x, y) != ExpectedAt(x, y))
                    return ::testing::AssertionFailure()
                           << "pixel (" << x << ", " << y << ") is " << Frame().pixel(x, y) << ", expected "
                           << ExpectedAt(x, y);
        return ::testing::AssertionSuccess();
    }

    std::vector<Layer> layers;
};

TEST_F(RandomSceneTest, EveryEventLeavesTheFrameAsTheStackingOrderSays) {
    PortableRandom random(20261218);
    const TColor colors[] = {kRed, kGreen, kBlue, kYellow, kGrey, kPurple};
    for (int i = 0; i < 12; ++i) {
        TColor color = colors[i % 6];
        Rect bounds = RandomRect(random);
        if (i % 3 == 0) {
            // A picture that may be smaller or larger than its control.
            Rect picture = RandomRect(random);
            layers.push_back({form->AddImage(bounds, SolidBitmap(picture.width, picture.height, color)),
                              color, picture, true});
        } else {
            layers.push_back({form->AddShape(bounds, color), color, bounds, false});
        }
    }
    Show();
    ASSERT_TRUE(FrameIsAsExpected());

    for (int event = 0; event < 300; ++event) {
        form->RunEvent([&] {
            for (int n = random.between(1, 3); n > 0; --n) {
                TControl& c = *layers[random.index(layers.size())].control;
                Rect r = c.BoundsRect();
                switch (random.between(0, 5)) {
                case 0: // a small step, as a dot makes
                    r.x = std::clamp(r.x + random.between(-3, 3), TestForm::kGuard,
                                     TestForm::kInner.right() - r.width);
                    c.SetLeft(r.x);
                    break;
                case 1:
                    r.y = std::clamp(r.y + random.between(-3, 3), TestForm::kGuard,
                                     TestForm::kInner.bottom() - r.height);
                    c.SetTop(r.y);
                    break;
                case 2:
                    c.SetWidth(
                        std::clamp(r.width + random.between(-3, 3), 0, TestForm::kInner.right() - r.x));
                    break;
                case 3:
                    c.SetHeight(
                        std::clamp(r.height + random.between(-3, 3), 0, TestForm::kInner.bottom() - r.y));
                    break;
                case 4:
                    c.SetVisible(!c.Visible());
                    break;
                default:
                    c.SetBounds(RandomRect(random));
                    break;
                }
            }
        });
        ASSERT_TRUE(FrameIsAsExpected()) << "after event " << event;
    }
}

} // namespace
} // namespace components_test
