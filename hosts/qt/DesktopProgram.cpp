#include "DesktopProgram.h"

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

} // namespace qthost
