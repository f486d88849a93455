// The desktop program: the unit's start-up on a Qt window.
#include "QtHost.h"

#include "src/Program.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    qthost::QtHost host;
    return jfet::RunProgram(host);
}
