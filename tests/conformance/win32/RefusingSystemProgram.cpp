// jfet_refusing_system REFUSAL[,REFUSAL...]: the Windows program as it ships, on a system that refuses the
// calls named (SystemCalls): each one the host must survive or report.
//   high-resolution-timer  no high-resolution waitable timer (a plain one and a raised resolution instead)
//   timer-period           a timer set with a period (as on some systems that take the high-resolution one)
//   begin-period           the raised timer resolution (timeBeginPeriod)
//   every-timer            every setting of a timer: no wake-up at all
//   register-class         the window class
//   create-window          the window
//   monitor-info           the monitor's work area
//   message-wait           the message wait (WAIT_FAILED)

#include "hosts/win32/Win32Host.h"
#include "src/Program.h"

#include <windows.h>

#include <cstdio>
#include <string>
#include <string_view>

namespace {

std::wstring g_refused;

bool Refused(std::wstring_view name) {
    std::wstring_view rest = g_refused;
    while (!rest.empty()) {
        const std::size_t comma = rest.find(L',');
        if (rest.substr(0, comma) == name)
            return true;
        rest = comma == std::wstring_view::npos ? std::wstring_view{} : rest.substr(comma + 1);
    }
    return false;
}

HANDLE WINAPI RefusingCreateTimer(LPSECURITY_ATTRIBUTES attributes, LPCWSTR name, DWORD flags, DWORD access) {
    if ((flags & 0x2) != 0 && Refused(L"high-resolution-timer")) // CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
        return nullptr;
    return CreateWaitableTimerExW(attributes, name, flags, access);
}
BOOL WINAPI RefusingSetTimer(HANDLE timer, const LARGE_INTEGER* due, LONG period, PTIMERAPCROUTINE routine,
                             LPVOID context, BOOL resume) {
    if (Refused(L"every-timer") || (period > 0 && Refused(L"timer-period"))) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return SetWaitableTimer(timer, due, period, routine, context, resume);
}
MMRESULT WINAPI RefusingBeginPeriod(UINT ms) {
    return Refused(L"begin-period") ? TIMERR_NOCANDO : timeBeginPeriod(ms);
}
ATOM WINAPI RefusingRegisterClass(const WNDCLASSEXW* windowClass) {
    if (Refused(L"register-class")) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return 0;
    }
    return RegisterClassExW(windowClass);
}
HWND WINAPI RefusingCreateWindow(DWORD extended, LPCWSTR className, LPCWSTR title, DWORD style, int x, int y,
                                 int width, int height, HWND parent, HMENU menu, HINSTANCE instance,
                                 LPVOID parameter) {
    if (Refused(L"create-window")) {
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    return CreateWindowExW(extended, className, title, style, x, y, width, height, parent, menu, instance,
                           parameter);
}
BOOL WINAPI RefusingGetMonitorInfo(HMONITOR monitor, LPMONITORINFO info) {
    if (Refused(L"monitor-info")) {
        SetLastError(ERROR_INVALID_MONITOR_HANDLE);
        return FALSE;
    }
    return GetMonitorInfoW(monitor, info);
}
DWORD WINAPI RefusingWaitForMessages(DWORD count, const HANDLE* handles, DWORD ms, DWORD wakeMask,
                                     DWORD flags) {
    if (Refused(L"message-wait")) {
        SetLastError(ERROR_INVALID_HANDLE);
        return WAIT_FAILED;
    }
    return MsgWaitForMultipleObjectsEx(count, handles, ms, wakeMask, flags);
}

win32host::SystemCalls RefusingCalls() {
    win32host::SystemCalls calls;
    calls.createWaitableTimer = &RefusingCreateTimer;
    calls.setWaitableTimer = &RefusingSetTimer;
    calls.beginPeriod = &RefusingBeginPeriod;
    calls.registerClass = &RefusingRegisterClass;
    calls.createWindow = &RefusingCreateWindow;
    calls.getMonitorInfo = &RefusingGetMonitorInfo;
    calls.waitForMessages = &RefusingWaitForMessages;
    return calls;
}

} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR commandLine, int) {
    g_refused = commandLine;
    // A word on the way, so that a run that ends with status 1 is not taken for a start Wine lost.
    std::fprintf(stderr, "jfet_refusing_system: refusing %ls\n", commandLine);
    std::fflush(stderr);
    win32host::Win32Host host(RefusingCalls());
    std::unique_ptr<jfet::Program> program = jfet::Program::Start(host);
    const int status = host.RunEventLoop();
    program.reset();
    return status;
}
