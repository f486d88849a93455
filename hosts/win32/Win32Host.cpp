#include "Win32Host.h"

#include "MainWindow.h"
#include "Utf16.h"

#include "components/HostWindow.h"

#include <string>

namespace win32host {

Win32Host::Win32Host(const SystemCalls& calls) : m_calls(calls), m_wakeUp(calls) {}

Win32Host::~Win32Host() = default;

components::Millis Win32Host::Now() {
    return m_wakeUp.Now();
}

bool Win32Host::WakeAt(components::Millis at, components::Millis every) {
    return m_wakeUp.WakeAt(at, every, components::kNoWakeUp);
}

void Win32Host::OpenWindow(components::HostWindow& window) {
    m_hostWindow = &window;
    m_window = std::make_unique<MainWindow>(window, *this);
    if (!m_window->Open())
        m_window.reset();
}

void Win32Host::AccessibilityChanged(const components::AccessibleEvent& event) {
    if (m_window)
        m_window->AccessibilityChanged(event);
}

void Win32Host::CloseWindow(components::HostWindow& window) {
    if (m_hostWindow != &window)
        return;
    m_window.reset();
    m_hostWindow = nullptr;
    m_wakeUp.WakeAt(components::kNoWakeUp, 0, components::kNoWakeUp);
}

void Win32Host::Present(const components::Showing& showing) {
    if (m_window)
        m_window->Show(showing);
}

void Win32Host::ShowError(const std::string& title, const std::string& message) {
    // The box's own loop runs until it is closed: the animation goes on behind it, the window disabled.
    if (m_window)
        m_window->KeepTickingInModalLoop(true);
    MessageBoxW(m_window ? m_window->Handle() : nullptr, Utf16(message).c_str(), Utf16(title).c_str(),
                MB_OK | MB_ICONERROR);
    if (m_window)
        m_window->KeepTickingInModalLoop(false);
    if (m_hostWindow)
        m_hostWindow->ReportClosed();
}

void Win32Host::Quit(int status) {
    m_quit = true;
    m_status = status;
    // Ends any loop of the system's own that runs now (a window being dragged) as well.
    PostQuitMessage(status);
}

void Win32Host::ServeWakeUp() {
    HANDLE armed = m_wakeUp.ArmedHandle();
    if (armed != nullptr && WaitForSingleObject(armed, 0) == WAIT_OBJECT_0 && m_wakeUp.TakeDue())
        wakeLayer();
}

void Win32Host::WakeUpFired() {
    // The pool's wait took the timer's signal: what is armed is taken, a fraction early or not.
    if (m_wakeUp.TakeDue())
        wakeLayer();
}

void Win32Host::Fail(const std::string& what, DWORD error) {
    const std::string message = what + " (system error " + std::to_string(error) + ").";
    MessageBoxW(nullptr, Utf16(message).c_str(), L"JFET", MB_OK | MB_ICONERROR);
    m_quit = true;
    m_status = 1;
}

void Win32Host::wakeLayer() {
    if (m_hostWindow)
        m_hostWindow->Wake();
    // What the ticks marked is shown before the next wake-up can come.
    if (m_window)
        m_window->PaintNow();
}

int Win32Host::RunEventLoop() {
    while (!m_quit) {
        HANDLE armed = m_wakeUp.ArmedHandle();
        const DWORD handles = armed ? 1 : 0;
        const DWORD woke =
            m_calls.waitForMessages(handles, &armed, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        if (woke == WAIT_FAILED) {
            // It would fail again at once: the loop would spin instead of waiting.
            Fail("JFET cannot wait for input any more", GetLastError());
            break;
        }
        if (handles == 1 && woke == WAIT_OBJECT_0) {
            if (m_wakeUp.TakeDue())
                wakeLayer();
            // Woken by the timer: the queue is looked at once the wait says input is there (it returns at
            // once while any is), which spares a request to the system at every tick. Unless the next
            // wake-up is due already: it would come first again and keep the input waiting.
            if (!m_wakeUp.Overdue())
                continue;
        }
        MSG message;
        while (!m_quit && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT) {
                m_quit = true;
                m_status = static_cast<int>(message.wParam);
                break;
            }
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return m_status;
}

} // namespace win32host
