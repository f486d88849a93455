#include "QtHostFixture.h"

#include "PanelChecks.h"

#include <QElapsedTimer>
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
    return qthost_test::viewPointOf(scale(), panelPixel);
}

void QtHostTest::press(QPoint panelPixel) {
    QTest::mousePress(&view(), Qt::LeftButton, Qt::NoModifier, viewPointOf(panelPixel));
}

void QtHostTest::release(QPoint panelPixel) {
    QTest::mouseRelease(&view(), Qt::LeftButton, Qt::NoModifier, viewPointOf(panelPixel));
}

void QtHostTest::click(QPoint panelPixel) {
    press(panelPixel);
    release(panelPixel);
}

void QtHostTest::moveTo(QPoint panelPixel) {
    QTest::mouseMove(&view(), viewPointOf(panelPixel));
}

QImage QtHostTest::grabView() const {
    return view().grab().toImage().convertToFormat(QImage::Format_RGB32);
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
