// read_report: prints the message of the message box titled "JFET" (the program's error report), as the
// system's message box holds it in its static text control. Exits 0 once printed, 1 when no such box shows.
#include <windows.h>

#include <cstdio>

namespace {

// The message box's text control, as the system's message box dialog numbers it.
constexpr int kMessageControl = 0xFFFF;

} // namespace

int main() {
    // The dialog class of the system's message boxes.
    HWND report = FindWindowW(L"#32770", L"JFET");
    wchar_t message[1024] = {};
    if (report == nullptr ||
        GetDlgItemTextW(report, kMessageControl, message, int(sizeof message / sizeof message[0])) == 0) {
        // A word, so that Wine's runner takes the failure as this program's and does not start it again.
        std::fprintf(stderr, "read_report: no message box titled JFET\n");
        return 1;
    }
    char utf8[4096] = {};
    WideCharToMultiByte(CP_UTF8, 0, message, -1, utf8, int(sizeof utf8), nullptr, nullptr);
    std::printf("%s\n", utf8);
    return 0;
}
