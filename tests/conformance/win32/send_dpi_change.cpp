// send_dpi_change DPI WIDTH HEIGHT: tells the window titled "JFET" that it is now on a monitor of DPI dots
// per inch, as the system does when a window is dragged onto a monitor of another density: first
// WM_GETDPISCALEDSIZE with the size the system would give it (here one with a client area of WIDTH x HEIGHT,
// the proportional one), then WM_DPICHANGED with the new density and the rectangle the system suggests, that
// size at the window's top-left corner, as a system that ignores the window's answer would. Prints the
// client area the window's answer to the first asks for, its width and height within the frame of the new
// density ("declined" when it leaves the size to the system). Exits 0 once the window has handled both, 1
// when there is no such window or its process cannot be reached, 2 on bad arguments.
#include <windows.h>

#include <cstdio>
#include <cstdlib>

namespace {

// A client area of width x height at the window's top-left corner, in the window's present frame. The system
// would put the frame of the new density around it; Wine keeps one frame whatever the density, so the
// present frame is what gives the window that client area there.
RECT SuggestedRect(HWND window, int width, int height) {
    RECT placed;
    GetWindowRect(window, &placed);
    RECT client;
    GetClientRect(window, &client);
    const int frameWidth = (placed.right - placed.left) - client.right;
    const int frameHeight = (placed.bottom - placed.top) - client.bottom;
    return RECT{placed.left, placed.top, placed.left + width + frameWidth, placed.top + height + frameHeight};
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4)
        return 2;
    const long dpi = std::strtol(argv[1], nullptr, 10);
    const long width = std::strtol(argv[2], nullptr, 10);
    const long height = std::strtol(argv[3], nullptr, 10);
    if (dpi < 48 || dpi > 960 || width < 1 || height < 1 || width > 30000 || height > 30000)
        return 2;
    // In the window's units: device pixels, as for the program, which is aware of each monitor's density.
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    HWND window = FindWindowW(nullptr, L"JFET");
    if (window == nullptr)
        return 1;
    const RECT suggested = SuggestedRect(window, int(width), int(height));
    // The messages carry pointers, which the system does not copy to another process: what they point to
    // is written into the window's process and the pointers point there.
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_WRITE | PROCESS_VM_READ, FALSE, processId);
    if (process == nullptr)
        return 1;
    void* there = VirtualAllocEx(process, nullptr, sizeof(RECT), MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    SIZE size{suggested.right - suggested.left, suggested.bottom - suggested.top};
    bool sent = there != nullptr && WriteProcessMemory(process, there, &size, sizeof(size), nullptr) != 0;
    if (sent) {
        const LRESULT answered =
            SendMessageW(window, WM_GETDPISCALEDSIZE, WPARAM(dpi), reinterpret_cast<LPARAM>(there));
        sent = ReadProcessMemory(process, there, &size, sizeof(size), nullptr) != 0;
        RECT frame{0, 0, 0, 0};
        AdjustWindowRectExForDpi(&frame, DWORD(GetWindowLongW(window, GWL_STYLE)), FALSE,
                                 DWORD(GetWindowLongW(window, GWL_EXSTYLE)), UINT(dpi));
        if (answered)
            std::printf("%ld %ld\n", long(size.cx - (frame.right - frame.left)),
                        long(size.cy - (frame.bottom - frame.top)));
        else
            std::printf("declined\n");
    }
    sent = sent && WriteProcessMemory(process, there, &suggested, sizeof(RECT), nullptr) != 0;
    if (sent)
        SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(there));
    if (there != nullptr)
        VirtualFreeEx(process, there, 0, MEM_RELEASE);
    CloseHandle(process);
    if (!sent)
        return 1;
    return 0;
}
