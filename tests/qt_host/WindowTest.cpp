// The window around the panel: title, size, scrolling, the colour beyond the panel, resizing.
#include "QtHostFixture.h"

#include <QApplication>
#include <QCoreApplication>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QWheelEvent>

namespace qthost_test {
namespace {

using WindowTest = QtHostTest;

// The client area's size in device pixels against the panel's, each panel pixel `factor` device pixels.
QSize deviceSize(QSize logical, double devicePixelRatio) {
    // Adding 0.5 before the cast rounds to the nearest pixel, which works because sizes are not
    // negative: 335 at a ratio of 1.25 is 418.75 and gives 419.
    return {int(logical.width() * devicePixelRatio + 0.5), int(logical.height() * devicePixelRatio + 0.5)};
}

TEST_F(WindowTest, IsTitledWithTheFormsCaption) {
    EXPECT_EQ(window->windowTitle().toStdString(), "JFET");
    EXPECT_TRUE(window->isWindow());
}

TEST_F(WindowTest, OpensWithTheWholePanelInViewAndNoScrollBar) {
    // Asked before the scroll bar accessors are called below, because those hand out a bar to
    // query even when the window had none until then.
    EXPECT_TRUE(window->findChildren<QScrollBar*>().isEmpty()) << "no bar is made while the panel fits";
    QSize client = deviceSize(window->viewArea().size(), scale().devicePixelsPerUnit);
    EXPECT_GE(client.width(), TestForm::kPanel.width * scale().factor);
    EXPECT_GE(client.height(), TestForm::kPanel.height * scale().factor);
    EXPECT_EQ(window->viewArea().topLeft(), QPoint(0, 0)) << "the client area is all viewport";
    EXPECT_FALSE(window->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(window->verticalScrollBar()->isVisible());
    EXPECT_EQ(firstDifference(grabView(), panelRect()), "") << "the panel lies at the client area's origin";
}

TEST_F(WindowTest, ALargerWindowShowsTheFormsColourBeyondThePanelWhichStaysAtTheOrigin) {
    window->resize(viewArea().width() + 200, viewArea().height() + 150);
    processEventsFor(50);

    // The whole window is grabbed here, not only the view, so the samples can reach its last row
    // and column. In Format_RGB32 a pixel reads back with full alpha, as qRgb makes it, so the two
    // compare directly.
    QImage shot = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    double dpr = scale().devicePixelsPerUnit;
    int panelRight = TestForm::kPanel.width * scale().factor;   // first device column beyond the panel
    int panelBottom = TestForm::kPanel.height * scale().factor; // first device row beyond it
    EXPECT_EQ(firstDifference(shot, panelRect()), "");
    const QRgb white = qRgb(255, 255, 255);
    // The cast cuts any fraction off, which keeps the index inside the shot: 697 units at a ratio
    // of 1.25 are 871.25 device pixels, so the last column sampled is 870.
    int lastColumn = int(window->width() * dpr) - 1;
    int lastRow = int(window->height() * dpr) - 1;
    // The rows run from the top edge to the last row, past the panel's bottom, so the area
    // diagonal to the panel is sampled as well. Columns start at panelRight + 1, leaving the
    // border column itself out.
    for (int y : {0, panelBottom / 2, panelBottom - 1, panelBottom + 1, lastRow})
        for (int x : {panelRight + 1, panelRight + 60, lastColumn})
            EXPECT_EQ(shot.pixel(x, y), white) << "right of the panel at device (" << x << ", " << y << ")";
    for (int x : {0, panelRight / 2, panelRight - 1})
        for (int y : {panelBottom + 1, lastRow})
            EXPECT_EQ(shot.pixel(x, y), white) << "below the panel at device (" << x << ", " << y << ")";
}

// Where both scroll bars show, the square between them is the window's: a press there does not reach the
// panel part that lies beneath it.
TEST_F(WindowTest, APressInTheCornerBetweenTheScrollBarsIsNotThePanels) {
    // The window sized so that the corner lies over the up arrow of the unscrolled panel.
    const int extent = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, window);
    // A height of 12 takes only the upper half of the 25 pixel high up-down, so the centre found
    // below lies on the up arrow and not on the down arrow.
    const components::Rect arrow = window->hostWindow().ClientRectCovering(
        {TestForm::kArrows.x, TestForm::kArrows.y, TestForm::kArrows.width, 12});
    const QPoint onArrow(arrow.x + arrow.width / 2, arrow.y + arrow.height / 2);
    // The corner square ends at the window's right and bottom edges, so an edge half an extent
    // past the arrow's centre puts that centre mid-square. With one unit per panel pixel and an
    // extent of 16, the centre (280, 215) gives a window of 288 x 223, whose corner starts at
    // (272, 207).
    window->resize(onArrow.x() + extent / 2, onArrow.y() + extent / 2);
    processEventsFor(50);
    ASSERT_TRUE(window->horizontalScrollBar()->isVisible());
    ASSERT_TRUE(window->verticalScrollBar()->isVisible());
    // QRect::bottomRight() is the last pixel inside the view, so one step further on both axes is
    // the corner's first pixel. Without this check a misplaced press could leave the readout at 0
    // for some other reason.
    ASSERT_TRUE(QRect(viewArea().bottomRight() + QPoint(1, 1), QSize(extent, extent)).contains(onArrow));

    QTest::mouseClick(&view(), Qt::LeftButton, Qt::NoModifier, onArrow);
    processEventsFor(30);
    EXPECT_EQ(form->Readout->Caption(), "0") << "a press in the corner stepped the arrow beneath it";
    EXPECT_FALSE(window->hostWindow().HoldsPointer());
}

TEST_F(WindowTest, ASmallerWindowScrollsThePanelWithoutMovingTheLayout) {
    window->resize(300, 200);
    processEventsFor(50);
    EXPECT_TRUE(window->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(window->verticalScrollBar()->isVisible());
    // The content size is in window units, as are the bars, so each maximum is the part of the
    // panel that does not fit: a content width of 497 in a view 284 wide leaves 213 to scroll.
    const components::Size content = window->hostWindow().ClientSizeForPanel();
    EXPECT_EQ(window->horizontalScrollBar()->maximum(), content.width - viewArea().width());
    EXPECT_EQ(window->verticalScrollBar()->maximum(), content.height - viewArea().height());

    // Scrolled to the end, the viewport shows the panel's far corner.
    window->horizontalScrollBar()->setValue(window->horizontalScrollBar()->maximum());
    window->verticalScrollBar()->setValue(window->verticalScrollBar()->maximum());
    processEventsFor(50);
    const double dpr = scale().devicePixelsPerUnit;
    // The panel's origin lies left of and above the view once scrolled, hence the minus signs. The
    // distance is rounded while still positive, because the cast cuts towards zero: 213 units at a
    // ratio of 1.5 are 319.5, which gives -320.
    const QPoint origin(-int(window->horizontalScrollBar()->value() * dpr + 0.5),
                        -int(window->verticalScrollBar()->value() * dpr + 0.5));
    // In panel pixels this is the square from (457, 569) to (496, 608), so it includes the panel's
    // very last pixel.
    const QRect farCorner(TestForm::kPanel.width - 40, TestForm::kPanel.height - 40, 40, 40);
    EXPECT_EQ(firstDifference(grabView(), farCorner, origin), "");

    // Scrolled part of the way, the arrows still answer where they are shown.
    window->horizontalScrollBar()->setValue(8);
    window->verticalScrollBar()->setValue(4);
    processEventsFor(20);
    click(upArrow());
    EXPECT_EQ(form->Arrows->Position(), 1);
}

// A wheel turned over the panel, or a scrolling key.
struct ScrollInput {
    const char* name;
    QPoint wheel; // the wheel's turn; none for a key
    // Read only when `wheel` is null; the wheel entries leave it 0.
    int key;
    // The bar along this axis must leave 0, and the other one must stay there.
    Qt::Orientation moves;
};

// A wheel's turn over the view reaches the window, which the view leaves it to.
void send(QWidget& window, const ScrollInput& input) {
    // A QPoint is null when both coordinates are 0, which is what the empty braces of the key
    // entries give.
    if (input.wheel.isNull()) {
        QTest::keyClick(&window, Qt::Key(input.key));
        return;
    }
    // A quarter of the way in, (75, 50) in a 300 x 200 window, lies over the panel and away from
    // the bars at the right and bottom edges.
    const QPointF at(window.width() / 4.0, window.height() / 4.0);
    // The turn is passed as the angle delta, in eighths of a degree, so 120 is one 15 degree
    // notch; the pixel delta stays empty. sendEvent() delivers before it returns, so the event can
    // live on the stack.
    QWheelEvent turn(at, window.mapToGlobal(at), QPoint(), input.wheel, Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(&window, &turn);
}

TEST_F(WindowTest, TheWheelAndTheKeysScrollASmallerWindow) {
    const ScrollInput inputs[] = {
        {"the wheel turned towards the user", {0, -120}, 0, Qt::Vertical},
        {"the wheel tilted sideways", {-120, 0}, 0, Qt::Horizontal},
        {"the down arrow key", {}, Qt::Key_Down, Qt::Vertical},
        {"the page down key", {}, Qt::Key_PageDown, Qt::Vertical},
        {"the right arrow key", {}, Qt::Key_Right, Qt::Horizontal},
    };
    window->resize(300, 200);
    processEventsFor(50);
    window->activateWindow();
    window->setFocus();
    for (const ScrollInput& input : inputs) {
        // Both bars go back to 0 before each input, so one input's scrolling cannot pass for the
        // next one's.
        window->horizontalScrollBar()->setValue(0);
        window->verticalScrollBar()->setValue(0);
        send(*window, input);
        processEventsFor(20);
        const QScrollBar* moved =
            input.moves == Qt::Vertical ? window->verticalScrollBar() : window->horizontalScrollBar();
        const QScrollBar* still =
            input.moves == Qt::Vertical ? window->horizontalScrollBar() : window->verticalScrollBar();
        EXPECT_GT(moved->value(), 0) << input.name;
        EXPECT_EQ(still->value(), 0) << input.name;
        // The host window keeps the scroll position the panel is placed by, so it has to agree
        // with the bars after every input, on the axis that stayed still too.
        const components::TPoint scroll = window->hostWindow().ScrollPosition();
        EXPECT_EQ(scroll.X, window->horizontalScrollBar()->value()) << input.name;
        EXPECT_EQ(scroll.Y, window->verticalScrollBar()->value()) << input.name;
    }
}

// A notch scrolls the lines the system's setting names, a line being the layer's step.
TEST_F(WindowTest, ANotchOfTheWheelScrollsTheLinesTheSystemsSettingNames) {
    // The setting belongs to the whole application, so it is kept here and put back at the end.
    // The checks in between are EXPECTs, which do not leave the test early and skip that.
    const int setting = QApplication::wheelScrollLines();
    window->resize(300, 200);
    processEventsFor(50);
    // Each round starts from 0 again, so the bar's value is the distance of that one notch. A
    // larger count added here must keep the product within the bar's maximum, where QScrollBar
    // would cut it off.
    for (int lines : {1, 3, 7}) {
        QApplication::setWheelScrollLines(lines);
        window->verticalScrollBar()->setValue(0);
        processEventsFor(20);
        send(*window, {"a notch towards the user", {0, -120}, 0, Qt::Vertical});
        processEventsFor(20);
        EXPECT_EQ(window->verticalScrollBar()->value(), lines * components::kScrollLine) << lines << " lines";
    }
    QApplication::setWheelScrollLines(setting);
}

TEST_F(WindowTest, ShrinkingToOnePixelAndBackLeavesTheRightPicture) {
    // The sizes squeeze both axes, then each one alone, and then leave a small view. Grabbing the
    // window at each size makes it paint there, so the degenerate sizes go through the painting
    // code as well.
    for (QSize size : {QSize(1, 1), QSize(1, 700), QSize(700, 1), QSize(40, 40)}) {
        window->resize(size);
        processEventsFor(30);
        (void)window->grab();
    }
    click(upArrow()); // the picture changes while the window is small
    const components::Size content = window->hostWindow().ClientSizeForPanel();
    // At exactly the content size the panel fits again, so both bars must go.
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
    // The clicks come while the window is minimised, so the picture checked after the restore must
    // include changes made when nothing was on screen.
    click(upArrow());
    click(upArrow());
    window->showNormal();
    processEventsFor(50);

    EXPECT_EQ(form->Readout->Caption(), "2");
    EXPECT_EQ(firstDifference(grabView(), panelRect()), "");
}

} // namespace
} // namespace qthost_test
