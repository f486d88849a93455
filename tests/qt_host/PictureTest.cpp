// The panel's pixels on screen: 1:1 (or whole squares on a dense screen), and only what changed drawn again.
#include "PanelChecks.h"
#include "QtHostFixture.h"

#include "hosts/qt/QtGeometry.h"

#include <QTest>

namespace qthost_test {
namespace {

using PictureTest = QtHostTest;

TEST_F(PictureTest, TheViewFollowsTheScreensRatioWithAWholeFactor) {
    double dpr = view().devicePixelRatioF();
    EXPECT_EQ(scale().devicePixelsPerUnit, dpr);
    EXPECT_EQ(scale().factor, components::PixelScale::FactorForDensity(dpr));
    const components::Size units = scale().unitsSize({TestForm::kPanel.width, TestForm::kPanel.height});
    EXPECT_GE(viewArea().width(), units.width);
    EXPECT_GE(viewArea().height(), units.height);
}

TEST_F(PictureTest, TheViewShowsTheFramePixelForPixel) {
    QImage shot = grabView();
    const components::Bitmap& frame = form->Frame();
    ASSERT_EQ(frame.width(), TestForm::kPanel.width);
    ASSERT_EQ(frame.height(), TestForm::kPanel.height);
    int factor = scale().factor;
    ASSERT_GE(shot.width(), frame.width() * factor);
    ASSERT_GE(shot.height(), frame.height() * factor);

    // A few named points first, for a readable failure; then every pixel.
    for (QPoint at : {QPoint(0, 0), QPoint(496, 0), QPoint(0, 608), QPoint(496, 608), QPoint(255, 256),
                      QPoint(256, 255)}) {
        EXPECT_EQ(shot.pixel(at * factor), TestForm::PatternAt(at.x(), at.y()).pixel())
            << "at panel (" << at.x() << ", " << at.y() << ")";
    }
    EXPECT_EQ(firstDifference(shot, panelRect()), "");
}

TEST_F(PictureTest, ControlsAreShownWhereThePanelPaintsThem) {
    // The arrows and the readout are drawn over the picture; the view shows the frame, not the picture.
    const components::Bitmap& frame = form->Frame();
    QPoint arrowCorner(TestForm::kArrows.x, TestForm::kArrows.y);
    EXPECT_NE(frame.pixel(arrowCorner.x(), arrowCorner.y()),
              TestForm::PatternAt(arrowCorner.x(), arrowCorner.y()));
    EXPECT_EQ(
        firstDifference(grabView(), {arrowCorner, QSize(TestForm::kArrows.width, TestForm::kArrows.height)}),
        "");
}

// What the window sends to the screen passes through its backing store. Covered with a colour the panel
// never shows, the store tells afterwards which of its device pixels were drawn again, whether by a paint
// event or straight away.
class DrawnAgain {
  public:
    explicit DrawnAgain(QWidget& window) : m_window(window) {
        if (QImage* store = backingStoreImage(m_window))
            store->fill(kUnseen);
    }

    [[nodiscard]] bool storeIsAnImage() const { return backingStoreImage(m_window) != nullptr; }
    // The smallest rectangle of device pixels holding every pixel drawn since the cover; empty if none.
    [[nodiscard]] QRect bounds() const {
        const QImage* store = backingStoreImage(m_window);
        QRect drawn;
        for (int y = 0; y < store->height(); ++y)
            for (int x = 0; x < store->width(); ++x)
                if (store->pixel(x, y) != kUnseen)
                    drawn |= QRect(x, y, 1, 1);
        return drawn;
    }

  private:
    static constexpr QRgb kUnseen = 0xFF010203;

    QWidget& m_window;
};

TEST_F(PictureTest, AChangeDrawsOnlyTheAreaTheFormPresents) {
    processEventsFor(50);
    const DrawnAgain drawn(*window);
    ASSERT_TRUE(drawn.storeIsAnImage());
    click(upArrow());
    processEventsFor(50);

    // What may change: the arrows (pressed and let go) and the readout's old and new text.
    using qthost::devicePixelsCovering, qthost::toQRect;
    const double ratio = scale().devicePixelsPerUnit;
    const QRect arrows = devicePixelsCovering(toQRect(scale().unitsRectCovering(TestForm::kArrows)), ratio);
    const QRect readout = devicePixelsCovering(toQRect(scale().unitsRectCovering({296, 210, 16, 10})), ratio);
    const QRect bounds = drawn.bounds();
    ASSERT_FALSE(bounds.isEmpty()) << "the click drew nothing";
    EXPECT_TRUE(arrows.united(readout).contains(bounds))
        << "drawn " << bounds.x() << ", " << bounds.y() << ", " << bounds.width() << " x " << bounds.height();
    EXPECT_EQ(firstDifference(grabView(), panelRect()), "");
}

TEST_F(PictureTest, NothingIsDrawnWhileNothingChanges) {
    processEventsFor(50);
    const DrawnAgain drawn(*window);
    ASSERT_TRUE(drawn.storeIsAnImage());
    form->Ticker->SetEnabled(true); // ticks that change nothing on the panel
    processEventsFor(200);
    form->Ticker->SetEnabled(false);
    EXPECT_GT(form->ticks, 0);
    EXPECT_EQ(drawn.bounds(), QRect()) << "nothing is drawn again";
}

} // namespace
} // namespace qthost_test
