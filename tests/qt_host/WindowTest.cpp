// The window around the panel: title, size, scrolling, the colour beyond the panel, resizing.
#include "QtHostFixture.h"

#include <QScrollBar>
#include <QTest>

namespace qthost_test {
namespace {

using WindowTest = QtHostTest;

// The client area's size in device pixels against the panel's, each panel pixel `factor` device pixels.
QSize deviceSize(QSize logical, double devicePixelRatio) {
    return {int(logical.width() * devicePixelRatio + 0.5), int(logical.height() * devicePixelRatio + 0.5)};
}

TEST_F(WindowTest, IsTitledWithTheFormsCaption) {
    EXPECT_EQ(window->windowTitle().toStdString(), "JFET");
    EXPECT_TRUE(window->isWindow());
}

TEST_F(WindowTest, OpensWithTheWholePanelInViewAndNoScrollBar) {
    QSize client = deviceSize(window->viewport()->size(), scale().devicePixelsPerUnit);
    EXPECT_GE(client.width(), TestForm::kPanel.width * scale().factor);
    EXPECT_GE(client.height(), TestForm::kPanel.height * scale().factor);
    EXPECT_EQ(window->viewport()->geometry().topLeft(), QPoint(0, 0)) << "the client area is all viewport";
    EXPECT_FALSE(window->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(window->verticalScrollBar()->isVisible());
    EXPECT_EQ(firstDifference(grabView(), panelRect()), "") << "the panel lies at the client area's origin";
}

TEST_F(WindowTest, ALargerWindowShowsTheFormsColourBeyondThePanelWhichStaysAtTheOrigin) {
    window->resize(view().width() + 200, view().height() + 150);
    processEventsFor(50);

    QImage shot = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    double dpr = scale().devicePixelsPerUnit;
    int panelRight = TestForm::kPanel.width * scale().factor;   // first device column beyond the panel
    int panelBottom = TestForm::kPanel.height * scale().factor; // first device row beyond it
    EXPECT_EQ(firstDifference(shot, panelRect()), "");
    const QRgb white = qRgb(255, 255, 255);
    int lastColumn = int(window->width() * dpr) - 1;
    int lastRow = int(window->height() * dpr) - 1;
    for (int y : {0, panelBottom / 2, panelBottom - 1, panelBottom + 1, lastRow})
        for (int x : {panelRight + 1, panelRight + 60, lastColumn})
            EXPECT_EQ(shot.pixel(x, y), white) << "right of the panel at device (" << x << ", " << y << ")";
    for (int x : {0, panelRight / 2, panelRight - 1})
        for (int y : {panelBottom + 1, lastRow})
            EXPECT_EQ(shot.pixel(x, y), white) << "below the panel at device (" << x << ", " << y << ")";
}

TEST_F(WindowTest, ASmallerWindowScrollsThePanelWithoutMovingTheLayout) {
    window->resize(300, 200);
    processEventsFor(50);
    EXPECT_TRUE(window->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(window->verticalScrollBar()->isVisible());
    const components::Size content = window->hostWindow().ClientSizeForPanel();
    EXPECT_EQ(window->horizontalScrollBar()->maximum(), content.width - view().width());
    EXPECT_EQ(window->verticalScrollBar()->maximum(), content.height - view().height());

    // Scrolled to the end, the viewport shows the panel's far corner.
    window->horizontalScrollBar()->setValue(window->horizontalScrollBar()->maximum());
    window->verticalScrollBar()->setValue(window->verticalScrollBar()->maximum());
    processEventsFor(50);
    const double dpr = scale().devicePixelsPerUnit;
    const QPoint origin(-int(window->horizontalScrollBar()->value() * dpr + 0.5),
                        -int(window->verticalScrollBar()->value() * dpr + 0.5));
    const QRect farCorner(TestForm::kPanel.width - 40, TestForm::kPanel.height - 40, 40, 40);
    EXPECT_EQ(firstDifference(grabView(), farCorner, origin), "");

    // Scrolled part of the way, the arrows still answer where they are shown.
    window->horizontalScrollBar()->setValue(8);
    window->verticalScrollBar()->setValue(4);
    processEventsFor(20);
    click(upArrow());
    EXPECT_EQ(form->Arrows->Position(), 1);
}

TEST_F(WindowTest, ShrinkingToOnePixelAndBackLeavesTheRightPicture) {
    for (QSize size : {QSize(1, 1), QSize(1, 700), QSize(700, 1), QSize(40, 40)}) {
        window->resize(size);
        processEventsFor(30);
        (void)window->grab();
    }
    click(upArrow()); // the picture changes while the window is small
    const components::Size content = window->hostWindow().ClientSizeForPanel();
    window->resize(content.width, content.height);
    processEventsFor(50);

    EXPECT_FALSE(window->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(window->verticalScrollBar()->isVisible());
    EXPECT_EQ(form->Readout->Caption(), "1");
    EXPECT_EQ(firstDifference(grabView(), panelRect()), "");
}

TEST_F(WindowTest, GrowingToTheWholeScreenAndMinimisingAndRestoringLeaveTheRightPicture) {
    window->showMaximized();
    processEventsFor(50);
    EXPECT_EQ(firstDifference(grabView(), panelRect()), "");
    window->showMinimized();
    processEventsFor(50);
    click(upArrow());
    click(upArrow());
    window->showNormal();
    processEventsFor(50);

    EXPECT_EQ(form->Readout->Caption(), "2");
    EXPECT_EQ(firstDifference(grabView(), panelRect()), "");
}

} // namespace
} // namespace qthost_test
