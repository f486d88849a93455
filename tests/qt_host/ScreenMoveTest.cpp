// A monitor move: the window goes from a screen of density 1 to one of another density and back, and on each
// screen takes the size the layer's rule gives for it, shows the whole panel without scroll bars, and draws
// it pixel for pixel at the rule's factor. The screens (screens/mixed.json) hold the panel at any factor the
// densities ask for, so the rule never calls for scroll bars there.
#include "PanelChecks.h"
#include "QtHostFixture.h"

#include "components/HostWindow.h"
#include "components/ScreenFit.h"
#include "drawing/Rounding.h"

#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include <string>

namespace qthost_test {
namespace {

QScreen* screenNamed(const QString& name) {
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == name)
            return screen;
    return nullptr;
}

std::string sizeText(QSize size) {
    return std::to_string(size.width()) + " x " + std::to_string(size.height());
}

// What the rule gives a window on this screen, worked out here from the screen itself rather than read back
// from the window's layer, which only knows the screen the window told it.
components::ScreenFit fitOn(const QScreen& screen) {
    const double ratio = screen.devicePixelRatio();
    const QRect area = screen.availableGeometry();
    const components::Size room{drawing::floorToInt(area.width() * ratio + 1e-9),
                                drawing::floorToInt(area.height() * ratio + 1e-9)};
    return components::FitWindow({TestForm::kPanel.width, TestForm::kPanel.height}, room, ratio, ratio);
}

class ScreenMoveTest : public QtHostTest, public ::testing::WithParamInterface<const char*> {
  protected:
    // Moves the window onto the screen as a user's drag would, and waits until Qt has it there and the
    // window has had the chance to follow.
    void moveOnto(QScreen& screen) {
        window->move(screen.availableGeometry().topLeft() + QPoint(20, 20));
        const components::Size client = fitOn(screen).units;
        (void)QTest::qWaitFor([&] {
            return window->screen() == &screen && window->size() == QSize(client.width, client.height);
        });
        processEventsFor(50); // a late geometry change from the move would still land here
    }

    void expectFitting(QScreen& screen) {
        ASSERT_EQ(window->screen(), &screen) << "the window did not reach " << screen.name().toStdString();
        const components::ScreenFit fit = fitOn(screen);
        ASSERT_FALSE(fit.scrollBars) << "the screen is meant to hold the panel";
        const std::string where = screen.name().toStdString();
        EXPECT_EQ(window->devicePixelRatioF(), screen.devicePixelRatio()) << where;
        EXPECT_EQ(scale().factor, fit.factor) << where;
        EXPECT_EQ(sizeText(window->size()), sizeText({fit.units.width, fit.units.height})) << where;
        EXPECT_EQ(sizeText(viewArea().size()), sizeText(window->size())) << where;
        EXPECT_FALSE(window->horizontalScrollBar()->isVisible()) << where;
        EXPECT_FALSE(window->verticalScrollBar()->isVisible()) << where;
        const QImage shot = grabView();
        EXPECT_GE(shot.width(), TestForm::kPanel.width * fit.factor) << where;
        EXPECT_GE(shot.height(), TestForm::kPanel.height * fit.factor) << where;
        EXPECT_EQ(firstDifference(shot, panelRect()), "") << where;
    }
};

TEST_P(ScreenMoveTest, TheWindowTakesTheRulesSizeOnTheNewScreenAndBack) {
    QScreen* plain = screenNamed("plain");
    QScreen* dense = screenNamed(GetParam());
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(dense, nullptr);
    ASSERT_EQ(plain->devicePixelRatio(), 1.0);
    ASSERT_NE(dense->devicePixelRatio(), 1.0);
    ASSERT_EQ(window->screen(), plain) << "the window opens on the primary screen";
    expectFitting(*plain);

    moveOnto(*dense);
    expectFitting(*dense);

    moveOnto(*plain);
    expectFitting(*plain);
}

// 1.25, 1.5 and 1.75 are not proportional to 1 at the factors the rule picks; 2 is.
INSTANTIATE_TEST_SUITE_P(Densities, ScreenMoveTest,
                         ::testing::Values("dense125", "dense150", "dense175", "dense200"));

} // namespace
} // namespace qthost_test
