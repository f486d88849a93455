// Reference for the Windows measure: the least a Win32 window does to animate as the program does at its
// fastest pace. It holds a 497 x 609 image and moves 29 dots one pixel every 20 ms, woken by a periodic
// high-resolution waitable timer in the message wait; each tick puts each dot's old and new place, one small
// rectangle, with SetDIBitsToDevice through the window's own device context. Nothing else: no clip region,
// no brush, no layer beneath. Under Wine its CPU with the wineserver's is the floor of the program's.
//
//     wine_moving_dots.exe [TITLE [PUTS]]
// TITLE is the window's title, one word ("Moving dots" unless given). PUTS is what a tick puts on screen:
// "dots" (each dot's place, as above), "one" (one dot's place alone) or "none" (the dots move unseen, and
// the measure is that of the timer's wake-ups alone).
#include <windows.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 497;
constexpr int kHeight = 609;
constexpr int kDots = 29;
constexpr int kDotSize = 5;
constexpr LONGLONG kTickHundredsOfNs = 20 * 10000;
constexpr std::uint32_t kWhite = 0xFFFFFFFF;
constexpr std::uint32_t kRed = 0xFFFF0000;

#ifndef CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
#define CREATE_WAITABLE_TIMER_HIGH_RESOLUTION 0x00000002
#endif

enum class Puts { Dots, One, None };

struct Dot {
    int x;
    int y;
};

class Picture {
  public:
    Picture() : m_pixels(std::size_t(kWidth) * kHeight, kWhite) {
        m_info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        m_info.bmiHeader.biWidth = kWidth;
        m_info.bmiHeader.biHeight = -kHeight;
        m_info.bmiHeader.biPlanes = 1;
        m_info.bmiHeader.biBitCount = 32;
        m_info.bmiHeader.biCompression = BI_RGB;
        // Scattered over the channel like the electrons, each on a row of its own.
        for (int k = 0; k < kDots; ++k)
            m_dots[std::size_t(k)] = {186 + (k * 53) % 228, 74 + (k * 19) % 55};
        for (const Dot& dot : m_dots)
            fillDot(dot, kRed);
    }

    // Each dot one pixel on; the changed places put on screen.
    void tick(HDC dc, Puts puts) {
        for (Dot& dot : m_dots) {
            const bool shown = puts == Puts::Dots || (puts == Puts::One && &dot == m_dots.data());
            fillDot(dot, kWhite);
            const bool wraps = dot.x >= 415;
            const Dot from = dot;
            dot.x = wraps ? 184 : dot.x + 1;
            fillDot(dot, kRed);
            if (!shown)
                continue;
            if (wraps) {
                put(dc, from.x, from.y, kDotSize, kDotSize);
                put(dc, dot.x, dot.y, kDotSize, kDotSize);
            } else {
                put(dc, dot.x - 1, dot.y, kDotSize + 1, kDotSize);
            }
        }
    }

    void paint(HDC dc, const RECT& area) {
        put(dc, area.left, area.top, area.right - area.left, area.bottom - area.top);
    }

  private:
    void fillDot(const Dot& dot, std::uint32_t colour) {
        for (int row = 0; row < kDotSize; ++row)
            for (int column = 0; column < kDotSize; ++column)
                m_pixels[std::size_t(dot.y + row) * kWidth + std::size_t(dot.x + column)] = colour;
    }

    void put(HDC dc, int x, int y, int width, int height) {
        if (x < 0 || y < 0 || width <= 0 || height <= 0 || x + width > kWidth || y + height > kHeight)
            return;
        // The bitmap starts at the area's first row, so the source rectangle is at row 0.
        BITMAPINFO rows = m_info;
        rows.bmiHeader.biHeight = -height;
        SetDIBitsToDevice(dc, x, y, DWORD(width), DWORD(height), x, 0, 0, UINT(height),
                          &m_pixels[std::size_t(y) * kWidth], &rows, DIB_RGB_COLORS);
    }

    std::vector<std::uint32_t> m_pixels;
    BITMAPINFO m_info{};
    std::array<Dot, kDots> m_dots{};
};

Picture* picture = nullptr;

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(window, &paint);
        picture->paint(dc, paint.rcPaint);
        EndPaint(window, &paint);
        return 0;
    }
    case WM_ERASEBKGND:
        return 1;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

HWND OpenWindow(const std::wstring& title) {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = Procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    windowClass.lpszClassName = L"MovingDots";
    RegisterClassW(&windowClass);
    const DWORD style = WS_OVERLAPPEDWINDOW;
    RECT outer{0, 0, kWidth, kHeight};
    AdjustWindowRect(&outer, style, FALSE);
    HWND window = CreateWindowExW(0, windowClass.lpszClassName, title.c_str(), style, CW_USEDEFAULT,
                                  CW_USEDEFAULT, outer.right - outer.left, outer.bottom - outer.top, nullptr,
                                  nullptr, instance, nullptr);
    ShowWindow(window, SW_SHOWNORMAL);
    UpdateWindow(window);
    return window;
}

// The command line: the title, then what a tick puts.
struct Options {
    std::wstring title = L"Moving dots";
    Puts puts = Puts::Dots;
};

Options OptionsFrom(const std::wstring& commandLine) {
    Options options;
    const std::size_t space = commandLine.find(L' ');
    if (!commandLine.empty())
        options.title = commandLine.substr(0, space);
    const std::wstring puts = space == std::wstring::npos ? L"" : commandLine.substr(space + 1);
    if (puts == L"one")
        options.puts = Puts::One;
    else if (puts == L"none")
        options.puts = Puts::None;
    return options;
}

} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR commandLine, int) {
    const Options options = OptionsFrom(commandLine != nullptr ? commandLine : L"");
    Picture shown;
    picture = &shown;
    HWND window = OpenWindow(options.title);
    HDC dc = GetDC(window);
    HANDLE timer =
        CreateWaitableTimerExW(nullptr, nullptr, CREATE_WAITABLE_TIMER_HIGH_RESOLUTION, TIMER_ALL_ACCESS);
    if (timer == nullptr)
        timer = CreateWaitableTimerW(nullptr, FALSE, nullptr);
    LARGE_INTEGER due;
    due.QuadPart = -kTickHundredsOfNs;
    SetWaitableTimer(timer, &due, 20, nullptr, nullptr, FALSE);
    for (;;) {
        const DWORD woke = MsgWaitForMultipleObjectsEx(1, &timer, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        if (woke == WAIT_OBJECT_0) {
            shown.tick(dc, options.puts);
            continue;
        }
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT) {
                ReleaseDC(window, dc);
                CloseHandle(timer);
                return int(message.wParam);
            }
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
}
