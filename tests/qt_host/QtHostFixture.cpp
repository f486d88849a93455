#include "QtHostFixture.h"

#include "PanelChecks.h"

#include <QElapsedTimer>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>

namespace qthost_test {

QtHostTest::QtHostTest() {
    application.Initialize();
    application.CreateForm(form);
    application.Run();
    window = host.MainWindow();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
}

// The application closes the window as it goes.
QtHostTest::~QtHostTest() = default;

QPoint QtHostTest::viewPointOf(QPoint panelPixel) const {
    const components::TPoint scroll = window->hostWindow().ScrollPosition();
    return qthost_test::viewPointOf(scale(), panelPixel) - QPoint(scroll.X, scroll.Y);
}

// At a ratio like 1.25 a panel pixel is less than a logical unit wide and may hold no whole unit, so the
// button events go to the middle of the pixel, in fractions of a unit.
void QtHostTest::sendButton(QEvent::Type type, QPoint panelPixel) {
    const components::TPoint scroll = window->hostWindow().ScrollPosition();
    const double k = scale().unitsPerPanelPixel();
    const QPointF at((panelPixel.x() + 0.5) * k - scroll.X, (panelPixel.y() + 0.5) * k - scroll.Y);
    if (type == QEvent::MouseButtonPress)
        m_held = true;
    if (type == QEvent::MouseButtonRelease)
        m_held = false;
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, view().mapToGlobal(at), button, m_held ? Qt::LeftButton : Qt::NoButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&view(), &event);
}

void QtHostTest::press(QPoint panelPixel) {
    sendButton(QEvent::MouseButtonPress, panelPixel);
}

void QtHostTest::release(QPoint panelPixel) {
    sendButton(QEvent::MouseButtonRelease, panelPixel);
}

void QtHostTest::click(QPoint panelPixel) {
    press(panelPixel);
    release(panelPixel);
}

void QtHostTest::moveTo(QPoint panelPixel) {
    sendButton(QEvent::MouseMove, panelPixel);
}

QImage QtHostTest::grabView() const {
    return view().grab(viewArea()).toImage().convertToFormat(QImage::Format_RGB32);
}

std::string QtHostTest::firstDifference(const QImage& shot, const QRect& panelArea, QPoint origin) const {
    return qthost_test::firstDifference(form->Frame(), shot, scale().factor, panelArea, origin);
}

void QtHostTest::processEventsFor(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, int(ms - clock.elapsed()));
        QTest::qSleep(1);
    }
}

} // namespace qthost_test
