#include "DesktopProgram.h"

#include "DesktopHost.h"
#include "DisplayCheck.h"
#include "QtHost.h"
#include "SessionBusAhead.h"

#include "src/Program.h"

#include <QApplication>

#include <optional>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace qthost {

int RunUntilClosed(QtHost& host) {
    std::unique_ptr<jfet::Program> program = jfet::Program::Start(host);
    const int status = QApplication::exec();
    program.reset();
    return status;
}

namespace {

// The program's threads besides the main one are Qt's few helpers and the bus connecting ahead; each would
// otherwise reserve and touch a heap of its own. One heap for all keeps their memory to what they use. It
// holds only for threads made after it, so it comes first.
void ShareOneHeapAmongThreads() {
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, 1);
#endif
}

} // namespace

int RunOnDesktop(int& argc, char** argv, int fixedFactor, const std::function<void()>& beforeStart) {
    ShareOneHeapAmongThreads();
    DisplayCheck displayCheck;
    QApplication application(argc, argv);
    displayCheck.release();
    IdentifyApplication();
    // The bus the window's show would wait for is connected while the program makes its panel.
    std::optional<SessionBusAhead> sessionBus;
    if (SessionBusAhead::PlatformConnectsOnShow())
        sessionBus.emplace();
    if (beforeStart)
        beforeStart();
    DesktopHost host(fixedFactor);
    return RunUntilClosed(host);
}

} // namespace qthost
