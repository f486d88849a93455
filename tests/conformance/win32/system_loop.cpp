// system_loop open-menu|state: what the checks of the system's own loops need where X cannot give it.
//   open-menu  posts to the window titled "JFET" what Alt+Space sends it: the system menu opens, and the
//              system's menu loop runs inside the window's thread until the menu closes.
//   state      prints which loop of the system's own the window's thread runs now: "menu", "move-size",
//              "capture" (the pointer captured, as a scroll bar's thumb held does) or "none".
// Exits 0 once done, 1 when there is no such window, 2 on bad arguments.
#include <windows.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    if (argc != 2)
        return 2;
    HWND window = FindWindowW(L"JfetMainWindow", L"JFET");
    if (window == nullptr)
        return 1;
    if (std::strcmp(argv[1], "open-menu") == 0)
        return PostMessageW(window, WM_SYSCOMMAND, SC_KEYMENU, ' ') ? 0 : 1;
    if (std::strcmp(argv[1], "state") != 0)
        return 2;
    GUITHREADINFO info{};
    info.cbSize = sizeof(info);
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info))
        return 1;
    const char* state = "none";
    if (info.flags & (GUI_INMENUMODE | GUI_POPUPMENUMODE | GUI_SYSTEMMENUMODE))
        state = "menu";
    else if (info.flags & GUI_INMOVESIZE)
        state = "move-size";
    else if (info.hwndCapture != nullptr)
        state = "capture";
    std::printf("%s\n", state);
    return 0;
}
