// Where the window opens and at what factor the panel is drawn, on whatever screen the test runs on: the
// designed place when the window fits, else within the screen; the density's whole factor when the panel fits
// the screen with it, else the largest that does; the panel at the client's top-left in either direction.
#include "PanelChecks.h"
#include "QtHostFixture.h"

#include "components/HostWindow.h"

#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

namespace qthost_test {
namespace {

QRect available() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

using ScreenTest = QtHostTest;

TEST_F(ScreenTest, TheWindowOpensWithinTheScreen) {
    EXPECT_TRUE(available().contains(window->frameGeometry()))
        << "window at " << window->frameGeometry().x() << ", " << window->frameGeometry().y() << " size "
        << window->frameGeometry().width() << " x " << window->frameGeometry().height();
}

TEST_F(ScreenTest, TheFactorIsTheDensitysWholeFactorOrTheLargestThatFits) {
    const double ratio = window->devicePixelRatioF();
    const int wanted = components::PixelScale::FactorForDensity(ratio);
    const int fits =
        window->hostWindow().LargestFactorFitting({available().width(), available().height()}, wanted);
    EXPECT_EQ(scale().factor, std::max(1, fits));
}

TEST_F(ScreenTest, WhereThePanelFitsItShowsWholeWithoutScrollBarsElseTheBarsReachAllOfIt) {
    const components::Size panel = window->hostWindow().ClientSizeForPanel();
    const bool fits = panel.width <= available().width() && panel.height <= available().height();
    if (fits) {
        EXPECT_FALSE(window->horizontalScrollBar()->isVisible());
        EXPECT_FALSE(window->verticalScrollBar()->isVisible());
        EXPECT_EQ(firstDifference(grabView(), panelRect()), "");
        return;
    }
    EXPECT_TRUE(window->horizontalScrollBar()->isVisible() || window->verticalScrollBar()->isVisible());
    EXPECT_EQ(window->horizontalScrollBar()->maximum(), std::max(0, panel.width - viewArea().width()));
    EXPECT_EQ(window->verticalScrollBar()->maximum(), std::max(0, panel.height - viewArea().height()));
}

// With Qt's right-to-left option the panel stays at the client area's top-left, and the scroll bars right
// and below, as the layout has them.
TEST(ScreenRightToLeft, ThePanelStaysAtTheTopLeftOfAWiderWindow) {
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    {
        RecordingQtHost host;
        components::TApplication application{host};
        TestForm* form = nullptr;
        application.CreateForm(form);
        application.Run();
        qthost::FormWindow& window = *host.MainWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.resize(window.width() + 120, window.height());
        QTest::qWait(50);
        const int factor = window.hostWindow().Scale().factor;
        const QImage shot = window.grab(window.viewArea()).toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(firstDifference(form->Frame(), shot, factor, {0, 0, 60, 60}), "");
        if (window.viewArea().width() > window.hostWindow().ClientSizeForPanel().width) {
            EXPECT_EQ(shot.pixel(shot.width() - 1, 0), qRgb(255, 255, 255))
                << "the form's white is on the right";
        }
        window.resize(100, 100);
        QTest::qWait(50);
        const QScrollBar& bar = *window.verticalScrollBar();
        EXPECT_GT(bar.mapTo(&window, QPoint(0, 0)).x(), window.width() / 2)
            << "the vertical bar is on the right";
    }
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

} // namespace
} // namespace qthost_test
