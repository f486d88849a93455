#pragma once

#include "PixelChecks.h"
#include "TinyFont.h"

#include "components/Application.h"
#include "components/Form.h"
#include "components/Image.h"
#include "components/Label.h"
#include "components/PaintBox.h"
#include "components/Shape.h"
#include "components/Timer.h"
#include "components/UpDown.h"
#include "tests/support/FakeHost.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

namespace components_test {

// Colours that tell at a glance which control a pixel shows.
inline constexpr components::TColor kRed = components::clRed;
inline constexpr components::TColor kGreen = components::TColor::fromRgb(0, 160, 0);
inline constexpr components::TColor kBlue = components::TColor::fromRgb(0, 0, 255);
inline constexpr components::TColor kYellow = components::TColor::fromRgb(255, 255, 0);
inline constexpr components::TColor kGrey = components::TColor::fromRgb(128, 128, 128);
inline constexpr components::TColor kPurple = components::TColor::fromRgb(128, 0, 128);
inline constexpr components::TColor kWhite = components::clWhite;
inline constexpr components::TColor kBlack = components::clBlack;

// A bitmap of one colour, so a pixel tells which picture is seen.
components::Bitmap SolidBitmap(int width, int height, components::TColor color);

// A window with an empty white panel; each test puts on it the controls it needs, bottom to top.
class TestForm : public components::TForm {
  public:
    static constexpr int kWidth = 64;
    static constexpr int kHeight = 48;
    // No control reaches into this border of the panel, so a pixel written there is an overrun.
    static constexpr int kGuard = 2;
    static constexpr components::Rect kInner{kGuard, kGuard, kWidth - 2 * kGuard, kHeight - 2 * kGuard};

    explicit TestForm(components::TApplication& application);

    components::TImage* AddImage(const components::Rect& bounds, components::Bitmap picture);
    // Pen and brush in one colour, as the window's blocks and dots are.
    components::TShape* AddShape(const components::Rect& bounds, components::TColor color,
                                 components::TShapeType kind = components::stRectangle);
    components::TShape* AddShape(const components::Rect& bounds, components::TColor pen,
                                 components::TColor brush, components::TShapeType kind);
    components::TPaintBox* AddPaintBox(const components::Rect& bounds, components::TNotifyEvent onPaint);
    // A paint box over the inner panel that fills itself with `backdrop`. Changing `backdrop` without a
    // repaint leaves stale pixels behind, so after the next paint the pixels in the new colour are those
    // that were painted again.
    components::TPaintBox* AddBackdrop(components::TColor color);
    components::TLabel* AddLabel(int left, int top, std::string_view caption,
                                 components::TColor ink = components::clBlack);
    components::TUpDown* AddUpDown(const components::Rect& bounds, int max);
    // Switched off, with `interval` and `onTimer`; tests switch it on.
    components::TTimer* AddTimer(int interval, components::TNotifyEvent onTimer);

    [[nodiscard]] components::TColor At(int x, int y) const { return Frame().pixel(x, y); }

    components::TColor backdrop = kGrey;

  private:
    std::string NextName(std::string_view kind);

    int m_made = 0;
};

// A test on one TestForm made by the application, on a host with a fake clock.
class FormTest : public ::testing::Test {
  protected:
    static constexpr int kWidth = TestForm::kWidth;
    static constexpr int kHeight = TestForm::kHeight;

    // The window is handed to the host at once, so its timers run on the host's clock from the start.
    void SetUp() override {
        app.CreateForm(form);
        app.Run();
    }
    // Whatever the test did, nothing was written into the guard border.
    void TearDown() override;

    // Shows the window: the whole panel is painted, as when it first appears. Forgets what was presented.
    void Show();

    [[nodiscard]] const components::Bitmap& Frame() const { return form->Frame(); }
    [[nodiscard]] static PixelMask Mask(std::initializer_list<components::Rect> rects) {
        return PixelMask(kWidth, kHeight, rects);
    }
    [[nodiscard]] PixelMask Marked() const { return PixelMask::Of(form->Marked().region(), kWidth, kHeight); }
    // Everything handed to the host for showing since the last Show.
    [[nodiscard]] PixelMask Presented() const;

    testing_support::FakeHost host;
    components::TApplication app{host};
    TestForm* form = nullptr;
};

} // namespace components_test
