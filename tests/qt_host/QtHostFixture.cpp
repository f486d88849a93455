#include "QtHostFixture.h"

#include <QElapsedTimer>
#include <QScrollBar>
#include <QTest>

#include <cmath>
#include <sstream>

namespace qthost_test {

QtHostTest::QtHostTest() {
    application.Initialize();
    application.CreateForm(form);
    window = &host.ShowMainWindow(*form);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
}

QtHostTest::~QtHostTest() {
    // The window refers to the form, so it goes first.
    host.DestroyMainWindow();
}

QPoint QtHostTest::viewPointOf(QPoint panelPixel) const {
    // The middle of the pixel, in logical units.
    double toLogical = scale().factor / scale().devicePixelRatio;
    return {int(std::floor((panelPixel.x() + 0.5) * toLogical)),
            int(std::floor((panelPixel.y() + 0.5) * toLogical))};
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
    const components::Bitmap& frame = form->Frame();
    int factor = scale().factor;
    for (int y = panelArea.top(); y <= panelArea.bottom(); ++y) {
        for (int x = panelArea.left(); x <= panelArea.right(); ++x) {
            QRgb expected = frame.pixel(x, y).pixel();
            for (int dy = 0; dy < factor; ++dy) {
                for (int dx = 0; dx < factor; ++dx) {
                    QPoint device = origin + QPoint(x * factor + dx, y * factor + dy);
                    QRgb seen = shot.valid(device) ? shot.pixel(device) : 0;
                    if (seen != expected) {
                        std::ostringstream where;
                        where << "panel pixel (" << x << ", " << y << ") is " << std::hex << expected
                              << " in the frame but " << seen << " at device pixel (" << std::dec
                              << device.x() << ", " << device.y() << ") of a " << shot.width() << " x "
                              << shot.height() << " shot";
                        return where.str();
                    }
                }
            }
        }
    }
    return "";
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
