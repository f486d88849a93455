// The panel's pixels on screen: 1:1 (or whole squares on a dense screen), and only what changed drawn again.
#include "QtHostFixture.h"

#include <QPaintEvent>
#include <QTest>

namespace qthost_test {
namespace {

using PictureTest = QtHostTest;

TEST_F(PictureTest, TheViewFollowsTheScreensRatioWithAWholeFactor) {
    double dpr = view().devicePixelRatioF();
    EXPECT_EQ(scale().devicePixelsPerUnit, dpr);
    EXPECT_EQ(scale().factor, components::PixelScale::FactorForDensity(dpr));
    const components::Size units = scale().unitsSize({TestForm::kPanel.width, TestForm::kPanel.height});
    EXPECT_GE(view().width(), units.width);
    EXPECT_GE(view().height(), units.height);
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

// Records the area of every paint the view receives.
class PaintRecorder : public QObject {
  public:
    QRegion painted;
    int paints = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
            painted += static_cast<QPaintEvent*>(event)->region();
        }
        return false;
    }
};

TEST_F(PictureTest, AChangeDrawsOnlyTheAreaTheFormPresents) {
    processEventsFor(50);
    PaintRecorder recorder;
    view().installEventFilter(&recorder);
    click(upArrow());
    processEventsFor(50);
    view().removeEventFilter(&recorder);

    // What may change: the arrows (pressed and let go) and the readout's old and new text.
    const auto toQRect = [](const components::Rect& r) { return QRect(r.x, r.y, r.width, r.height); };
    QRect arrows = toQRect(scale().unitsRectCovering(TestForm::kArrows));
    QRect readout = toQRect(scale().unitsRectCovering({296, 210, 16, 10}));
    ASSERT_GT(recorder.paints, 0);
    EXPECT_TRUE(arrows.united(readout).contains(recorder.painted.boundingRect()))
        << "painted " << recorder.painted.boundingRect().x() << ", " << recorder.painted.boundingRect().y()
        << ", " << recorder.painted.boundingRect().width() << " x "
        << recorder.painted.boundingRect().height();
    EXPECT_EQ(firstDifference(grabView(), panelRect()), "");
}

TEST_F(PictureTest, NothingIsDrawnWhileNothingChanges) {
    processEventsFor(50);
    PaintRecorder recorder;
    view().installEventFilter(&recorder);
    form->Ticker->SetEnabled(true); // ticks that change nothing on the panel
    processEventsFor(200);
    form->Ticker->SetEnabled(false);
    view().removeEventFilter(&recorder);
    EXPECT_GT(form->ticks, 0);
    EXPECT_EQ(recorder.paints, 0);
}

} // namespace
} // namespace qthost_test
