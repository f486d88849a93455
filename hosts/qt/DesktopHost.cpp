#include "DesktopHost.h"

#include "components/HostWindow.h"
#include "desktop/About.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMetaObject>
#include <QScreen>

#include <algorithm>
#include <cstdio>

namespace qthost {

void IdentifyApplication() {
    // Qt names a hidden helper window after the application; a name apart from the window's title keeps a
    // search for the title to the one window the learner sees.
    QCoreApplication::setApplicationName("jfet-animation");
    QGuiApplication::setDesktopFileName(about::kApplicationId);
}

DesktopHost::DesktopHost(int fixedFactor) {
    SetFixedFactor(fixedFactor);
}

DesktopHost::~DesktopHost() = default;

bool DesktopHost::acceptFactor(components::HostWindow& window) {
    QScreen* screen = QGuiApplication::primaryScreen();
    const int factor = FixedFactor();
    if (factor <= 1 || screen == nullptr)
        return true;
    const QSize available = screen->availableGeometry().size();
    const double ratio = screen->devicePixelRatio();
    window.SetScreen(ratio, ratio, {available.width(), available.height()});
    // On a screen too small for the panel even at 1, the window scrolls: 1 is always allowed.
    const int largest =
        std::max(1, window.LargestFactorFitting({available.width(), available.height()}, factor));
    if (largest == factor)
        return true;
    std::fprintf(stderr,
                 "%s: --scale %d does not fit the screen (%d x %d available); the largest that fits is %d\n",
                 about::kProgramName, factor, available.width(), available.height(), largest);
    // The event loop has not started yet: the exit waits for it.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [] { QCoreApplication::exit(kRefusedStatus); }, Qt::QueuedConnection);
    return false;
}

void DesktopHost::OpenWindow(components::HostWindow& window) {
    if (acceptFactor(window))
        QtHost::OpenWindow(window);
}

} // namespace qthost
