// The Windows program for the conformance cases' `refuse-wakeups` step: the program as it ships, on a host
// whose system has no timer left once the event named kRefusalEvent is set (refuse_wakeups.exe sets it):
// every wake-up asked after that is refused.
#include "RefusalEvent.h"

#include "hosts/win32/Win32Host.h"
#include "src/Program.h"

#include <windows.h>

namespace {

class RefusingHost : public win32host::Win32Host {
  public:
    RefusingHost() : m_refusal(CreateEventW(nullptr, TRUE, FALSE, conformance::kRefusalEvent)) {}
    ~RefusingHost() override {
        if (m_refusal != nullptr)
            CloseHandle(m_refusal);
    }
    RefusingHost(const RefusingHost&) = delete;
    RefusingHost& operator=(const RefusingHost&) = delete;

    bool WakeAt(components::Millis at, components::Millis every) override {
        if (at != components::kNoWakeUp && refusing())
            return false;
        return Win32Host::WakeAt(at, every);
    }

  private:
    [[nodiscard]] bool refusing() const {
        return m_refusal != nullptr && WaitForSingleObject(m_refusal, 0) == WAIT_OBJECT_0;
    }

    HANDLE m_refusal;
};

} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    RefusingHost host;
    std::unique_ptr<jfet::Program> program = jfet::Program::Start(host);
    const int status = host.RunEventLoop();
    program.reset();
    return status;
}
