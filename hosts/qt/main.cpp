// The desktop program: the unit's start-up on a Qt window, and Qt's event loop until the window closes.
#include "DesktopProgram.h"
#include "QtHost.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    // Qt names a hidden helper window after the application; a name apart from the window's title keeps a
    // search for the title to the one window the learner sees.
    QApplication::setApplicationName("jfet-animation");
    qthost::QtHost host;
    return qthost::RunUntilClosed(host);
}
