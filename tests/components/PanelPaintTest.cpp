// The panel's paint of an area against the plain way to paint it: the whole panel, every visible control
// bottom to top over its own rectangle. Inside the area every pixel must be the same, outside it none may be
// written. Wider than the fixture's window, so the area's rectangles spread over many of the strips of
// columns the panel sorts them into, and dots, blocks and pictures cross the strips' edges.
#include "components/Image.h"
#include "components/MarkedArea.h"
#include "components/Panel.h"
#include "components/Shape.h"

#include "tests/support/PortableRandom.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace components_test {
namespace {

using namespace components;
using testing_support::PortableRandom;

constexpr int kWidth = 420;
constexpr int kHeight = 90;
constexpr TColor kUnpainted = TColor::fromRgb(1, 2, 3);
constexpr TColor kColors[] = {clRed, clSilver, TColor::fromRgb(0, 0, 255), TColor::fromRgb(255, 255, 0),
                              clBlack};

class PanelPaintTest : public ::testing::Test {
  protected:
    void SetUp() override {
        panel.SetBounds({0, 0, kWidth, kHeight});
        for (int i = 0; i < 40; ++i) {
            const TColor color = kColors[i % std::size(kColors)];
            if (i % 8 == 0) {
                // A picture larger or smaller than its control, so parts of the control are not opaque.
                auto image = std::make_unique<TImage>();
                image->SetBounds(randomRect(120, 60));
                image->SetPicture(Bitmap(random.between(1, 120), random.between(1, 60), color));
                panel.InsertControl(*image);
                controls.push_back(std::move(image));
            } else {
                auto shape = std::make_unique<TShape>();
                shape->Shape = i % 2 ? stCircle : stRectangle;
                shape->Brush.Color = color;
                shape->Pen.Color = i % 3 ? color : clBlack;
                shape->SetBounds(i % 2 ? Rect{random.between(-4, kWidth), random.between(-4, kHeight), 5, 5}
                                       : randomRect(60, 30));
                panel.InsertControl(*shape);
                controls.push_back(std::move(shape));
            }
        }
    }

    Rect randomRect(int maxWidth, int maxHeight) {
        const int width = random.between(0, maxWidth);
        const int height = random.between(0, maxHeight);
        return {random.between(-10, kWidth - width / 2), random.between(-10, kHeight - height / 2), width,
                height};
    }

    // Some small rectangles as a tick marks them, now and then a large one or more than the panel tracks.
    ClipRegion randomArea() {
        ClipRegion area;
        const int count =
            random.oneIn(10) ? int(ClipRegion::kReserve) + random.between(1, 20) : random.between(1, 40);
        for (int i = 0; i < count; ++i)
            area.add((random.oneIn(8) ? randomRect(200, 80) : randomRect(8, 8))
                         .intersected({0, 0, kWidth, kHeight}));
        return area;
    }

    void changeScene() {
        for (int n = random.between(1, 6); n > 0; --n) {
            TControl& control = *controls[random.index(controls.size())];
            if (random.oneIn(5))
                control.SetVisible(!control.Visible());
            else
                control.SetBounds(
                    control.BoundsRect().translated(random.between(-3, 3), random.between(-2, 2)));
        }
    }

    Bitmap referencePaint() {
        Bitmap whole(kWidth, kHeight, panel.Color);
        for (TControl* control : panel.Controls()) {
            if (!control->Visible())
                continue;
            const ClipRegion clip(control->BoundsRect().intersected({0, 0, kWidth, kHeight}));
            if (clip.isEmpty())
                continue;
            Surface surface(whole, clip);
            control->PaintOn(surface);
        }
        return whole;
    }

    PortableRandom random{20261219};
    MarkedArea marked;
    TPanel panel{marked};
    std::vector<std::unique_ptr<TControl>> controls;
};

TEST_F(PanelPaintTest, PaintsTheAreaAsTheWholePanelPaintedPlainlyAndNothingElse) {
    for (int round = 0; round < 300; ++round) {
        changeScene();
        const ClipRegion area = randomArea();
        Bitmap frame(kWidth, kHeight, kUnpainted);
        panel.PaintArea(area, frame);
        const Bitmap expected = referencePaint();
        // More rectangles than the panel tracks are painted as the one that covers them.
        const bool whole = area.rects().size() > ClipRegion::kReserve;
        int mismatches = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const bool inside = whole ? area.bounds().contains(x, y) : area.contains(x, y);
                const TColor want = inside ? expected.pixel(x, y) : kUnpainted;
                if (frame.pixel(x, y) != want && ++mismatches <= 3)
                    ADD_FAILURE() << "round " << round << ": pixel (" << x << ", " << y << ") is "
                                  << frame.pixel(x, y) << ", expected " << want;
            }
        ASSERT_EQ(mismatches, 0) << "round " << round;
    }
}

} // namespace
} // namespace components_test
