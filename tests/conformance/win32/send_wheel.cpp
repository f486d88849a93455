// send_wheel DIR AMOUNT COUNT: turns the mouse wheel over the window titled "JFET" as a fine-grained wheel
// or touchpad does, in steps X cannot express: COUNT messages of AMOUNT (1/120 of a notch each), DIR one of
// down, up, left, right (WM_MOUSEWHEEL for down and up, WM_MOUSEHWHEEL sideways), the pointer at the middle
// of the client area. Exits 0 once the window has handled them, 1 when there is no such window, 2 on bad
// arguments.
#include <windows.h>

#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    if (argc != 4)
        return 2;
    const char* direction = argv[1];
    const long amount = std::strtol(argv[2], nullptr, 10);
    const long count = std::strtol(argv[3], nullptr, 10);
    const bool vertical = std::strcmp(direction, "down") == 0 || std::strcmp(direction, "up") == 0;
    const bool horizontal = std::strcmp(direction, "left") == 0 || std::strcmp(direction, "right") == 0;
    if ((!vertical && !horizontal) || amount < 1 || amount > 1200 || count < 1 || count > 1000)
        return 2;
    // The turn's sign as the system gives it: a wheel turned towards the user (down) and to the left give
    // negative deltas.
    const bool negative = std::strcmp(direction, "down") == 0 || std::strcmp(direction, "left") == 0;
    const short delta = short(negative ? -amount : amount);
    // In the window's units: device pixels, as for the program, which is aware of each monitor's density.
    SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    HWND window = FindWindowW(nullptr, L"JFET");
    if (window == nullptr)
        return 1;
    RECT client;
    GetClientRect(window, &client);
    POINT middle{client.right / 2, client.bottom / 2};
    ClientToScreen(window, &middle);
    for (long i = 0; i < count; ++i)
        SendMessageW(window, vertical ? WM_MOUSEWHEEL : WM_MOUSEHWHEEL, MAKEWPARAM(0, WORD(delta)),
                     MAKELPARAM(middle.x, middle.y));
    return 0;
}
