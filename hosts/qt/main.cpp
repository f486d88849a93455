// The desktop program: the unit's start-up on a Qt window.
#include "QtHost.h"

#include "src/Program.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    // Qt names a hidden helper window after the application; a name apart from the window's title keeps a
    // search for the title to the one window the learner sees.
    QApplication::setApplicationName("jfet-animation");
    qthost::QtHost host;
    return jfet::RunProgram(host);
}
