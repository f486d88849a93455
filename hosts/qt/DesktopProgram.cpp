/*
 * Takes the desktop program from its environment check to its exit status; the locals' order makes
 * the host and display watch end before the application.
 */
#include "DesktopProgram.h"

#include "DesktopHost.h"
#include "DisplayCheck.h"
#include "DisplayLoss.h"
#include "QtHost.h"
#include "ScaleFactorCheck.h"

#include "desktop/About.h"
#include "src/Program.h"

#include <QApplication>

#include <cstdio>
#include <string>

namespace qthost {

namespace {

constexpr int kEnvironmentFaultStatus = 1;

} // namespace

int RunUntilClosed(QtHost& host) {
    std::unique_ptr<jfet::Program> program = jfet::Program::Start(host);
    // When DesktopHost refuses a factor, its queued exit runs here and makes this return 2.
    const int status = QApplication::exec();
    program.reset();
    return status;
}

int RunOnDesktop(int& argc, char** argv, int fixedFactor, const std::function<void()>& beforeStart) {
    if (const std::string fault = scaleFactorFault(); !fault.empty()) {
        std::fprintf(stderr, "%s: %s\n", about::kProgramName, fault.c_str());
        return kEnvironmentFaultStatus;
    }
    DisplayCheck displayCheck;
    QApplication application(argc, argv);
    // Puts the earlier message handler back before DisplayLoss saves the current one, which would
    // otherwise be the handler that holds messages.
    displayCheck.releaseOnScreen();
    const DisplayLoss displayLoss;
    IdentifyApplication();
    if (beforeStart)
        beforeStart();
    DesktopHost host(fixedFactor);
    return RunUntilClosed(host);
}

} // namespace qthost
