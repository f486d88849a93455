#include "DesktopProgram.h"

#include "DesktopHost.h"
#include "DisplayCheck.h"
#include "QtHost.h"

#include "src/Program.h"

#include <QApplication>

namespace qthost {

int RunUntilClosed(QtHost& host) {
    std::unique_ptr<jfet::Program> program = jfet::Program::Start(host);
    const int status = QApplication::exec();
    program.reset();
    return status;
}

int RunOnDesktop(int& argc, char** argv, int fixedFactor, const std::function<void()>& beforeStart) {
    DisplayCheck displayCheck;
    QApplication application(argc, argv);
    displayCheck.release();
    IdentifyApplication();
    if (beforeStart)
        beforeStart();
    DesktopHost host(fixedFactor);
    return RunUntilClosed(host);
}

} // namespace qthost
