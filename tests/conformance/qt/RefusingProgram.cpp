// The desktop program for the conformance cases' `refuse-wakeups` step: the program as it ships, on a host
// whose system has no timer left once the process gets SIGUSR1 (every wake-up asked after that is refused).
#include "hosts/qt/DesktopHost.h"
#include "hosts/qt/DesktopProgram.h"

#include <QApplication>

#include <csignal>

namespace {

volatile std::sig_atomic_t g_refusing = 0;

void refuseFromNowOn(int) {
    g_refusing = 1;
}

class RefusingHost : public qthost::DesktopHost {
  public:
    RefusingHost() : DesktopHost(0) {}

  protected:
    bool canStartTimer() override { return g_refusing == 0; }
};

} // namespace

int main(int argc, char** argv) {
    std::signal(SIGUSR1, refuseFromNowOn);
    QApplication application(argc, argv);
    qthost::IdentifyApplication();
    RefusingHost host;
    return qthost::RunUntilClosed(host);
}
