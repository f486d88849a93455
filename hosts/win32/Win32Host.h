#pragma once

#include "SystemCalls.h"
#include "WakeTimer.h"

#include "components/Host.h"

#include <memory>

namespace win32host {

class MainWindow;

// The component layer's host on the Win32 API: the clock and the one wake-up on a waitable timer, the main
// form's window, the error report as a message box, and the event loop that waits for input or the wake-up.
class Win32Host : public components::Host {
  public:
    // On these calls of the system (a test build refuses some of them).
    explicit Win32Host(const SystemCalls& calls = {});
    ~Win32Host() override;

    components::Millis Now() override;
    bool WakeAt(components::Millis at, components::Millis every) override;
    void OpenWindow(components::HostWindow& window) override;
    void CloseWindow(components::HostWindow& window) override;
    void Present(const components::Showing& showing) override;
    void ShowError(const std::string& title, const std::string& message) override;
    void Quit(int status) override;
    void AccessibilityChanged(const components::AccessibleEvent& event) override;

    // Handles messages and the wake-up until Quit; returns the exit status. Waits, never polls.
    int RunEventLoop();
    // Calls the layer's Wake when the wake-up is due; the window's coarse timer calls it during the system's
    // own loops (a window dragged or sized), where RunEventLoop does not run, if ModalWakeUps needs it.
    void ServeWakeUp();
    // The wake-up timer fired while a loop of the system's own ran (ModalWakeUps posted it): calls Wake.
    void WakeUpFired();
    // The timer ModalWakeUps watches (nullptr when the system gave none).
    [[nodiscard]] HANDLE WakeUpTimer() const { return m_wakeUp.Handle(); }

    // The program cannot go on (its window cannot be made, the message wait failed): a message box says
    // why, naming the system's error code, and the event loop ends with status 1.
    void Fail(const std::string& what, DWORD error);

    [[nodiscard]] const SystemCalls& Calls() const { return m_calls; }

  private:
    void wakeLayer();

    SystemCalls m_calls;
    WakeTimer m_wakeUp;
    components::HostWindow* m_hostWindow = nullptr;
    std::unique_ptr<MainWindow> m_window;
    bool m_quit = false;
    int m_status = 0;
};

} // namespace win32host
