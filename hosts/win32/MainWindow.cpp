#include "MainWindow.h"

#include "FramePainter.h"
#include "Utf16.h"
#include "Win32Host.h"

#include <windowsx.h>

#include <algorithm>
#include <vector>

namespace win32host {

namespace {

constexpr wchar_t kClassName[] = L"JfetMainWindow";
constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW; // sizeable, with system menu, minimise and maximise
constexpr UINT_PTR kModalLoopTimer = 1;
constexpr int kScrollLine = 16; // window units per arrow click or wheel line

void RegisterWindowClass(HINSTANCE instance) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
    windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)); // the arrow
    windowClass.lpszClassName = kClassName;
    // A device context of the window's own, kept for its life: a tick's paint asks the system for none.
    windowClass.style = CS_OWNDC;
    // No background brush and no double-click messages: every pixel is painted from the frame, and a quick
    // second press is a press like any other.
    RegisterClassExW(&windowClass);
}

components::FrameMargins MarginsFor(UINT dpi) {
    RECT frame{0, 0, 0, 0};
    AdjustWindowRectExForDpi(&frame, kStyle, FALSE, 0, dpi);
    return {-frame.left, -frame.top, frame.right, frame.bottom};
}

// The area for windows of a monitor.
components::Rect WorkArea(HMONITOR monitor) {
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    GetMonitorInfoW(monitor, &info);
    const RECT& work = info.rcWork;
    return {work.left, work.top, work.right - work.left, work.bottom - work.top};
}

// The room a client area has on a monitor, the window's frame taken off.
components::Size ClientRoom(const components::Rect& work, const components::FrameMargins& margins) {
    return {work.width - margins.left - margins.right, work.height - margins.top - margins.bottom};
}

} // namespace

MainWindow::MainWindow(components::HostWindow& window, Win32Host& host) : m_window(window), m_host(host) {}

MainWindow::~MainWindow() {
    if (m_handle == nullptr)
        return;
    // The layer's window is going: nothing reaches it from here on.
    SetWindowLongPtrW(m_handle, GWLP_USERDATA, 0);
    DestroyWindow(m_handle);
}

void MainWindow::Open() {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    RegisterWindowClass(instance);
    m_handle =
        CreateWindowExW(0, kClassName, Utf16(m_window.Title()).c_str(), kStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                        CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, instance, nullptr);
    if (m_handle == nullptr)
        return;
    SetWindowLongPtrW(m_handle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrW(m_handle, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&MainWindow::Procedure));
    m_dc = GetDC(m_handle);

    // The designed place is on the primary monitor, whose top-left is the desktop's origin.
    const components::Rect work = WorkArea(MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY));
    m_dpi = GetDpiForWindow(m_handle);
    const components::FrameMargins margins = MarginsFor(m_dpi);
    // Per-monitor aware: the window's units are device pixels.
    m_window.SetScreen(m_dpi / double(USER_DEFAULT_SCREEN_DPI), 1.0, ClientRoom(work, margins));
    const components::Rect client = m_window.OpeningClientArea(work, margins);
    SetWindowPos(m_handle, nullptr, client.x - margins.left, client.y - margins.top,
                 client.width + margins.left + margins.right, client.height + margins.top + margins.bottom,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    layOutScrollBars();
    ShowWindow(m_handle, SW_SHOWNORMAL);
    UpdateWindow(m_handle);
}

void MainWindow::Show(std::span<const components::Rect> areas) {
    if (m_handle == nullptr || areas.empty())
        return;
    const auto merged = m_showingPlan.Merge(areas);
    // While the window is on screen the areas are painted at once through its own device context: a tick's
    // areas then reach the screen without the round of invalidation, update region and WM_PAINT, each step a
    // request to the system.
    if (m_dc != nullptr && IsWindowVisible(m_handle) && !IsIconic(m_handle)) {
        for (const components::Rect& area : merged) {
            const components::Rect client = m_window.ClientRectCovering(area);
            PaintClientRect(m_dc, RECT{client.x, client.y, client.right(), client.bottom()}, m_window);
        }
        return;
    }
    // Otherwise one region for the whole paint, handed to the system at once.
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    for (const components::Rect& area : merged) {
        const components::Rect client = m_window.ClientRectCovering(area);
        HRGN rect = CreateRectRgn(client.x, client.y, client.right(), client.bottom());
        CombineRgn(region, region, rect, RGN_OR);
        DeleteObject(rect);
    }
    InvalidateRgn(m_handle, region, FALSE);
    DeleteObject(region);
    m_invalidated = true;
}

void MainWindow::PaintNow() {
    // Only what Show left to the system needs its paint now; asking while nothing waits would cost a
    // request to it at every tick.
    if (m_handle != nullptr && m_invalidated) {
        m_invalidated = false;
        UpdateWindow(m_handle);
    }
}

LRESULT CALLBACK MainWindow::Procedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* window = reinterpret_cast<MainWindow*>(GetWindowLongPtrW(handle, GWLP_USERDATA));
    if (window == nullptr)
        return DefWindowProcW(handle, message, wParam, lParam);
    return window->handle(message, wParam, lParam);
}

LRESULT MainWindow::handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT:
        paint();
        return 0;
    case WM_ERASEBKGND:
        return 1; // the paint covers every pixel
    case WM_SIZE:
        if (wParam != SIZE_MINIMIZED)
            layOutScrollBars();
        return 0;
    case WM_HSCROLL:
    case WM_VSCROLL:
        scroll(message == WM_HSCROLL ? SB_HORZ : SB_VERT, LOWORD(wParam), 0);
        return 0;
    case WM_MOUSEWHEEL:
        scroll(SB_VERT, SB_THUMBPOSITION, -GET_WHEEL_DELTA_WPARAM(wParam) * 3 / WHEEL_DELTA);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
        mouse(message, lParam);
        return 0;
    case WM_CAPTURECHANGED:
        if (!m_releasingCapture)
            m_window.PointerLost();
        return 0;
    case WM_DPICHANGED: {
        adaptToDpi(HIWORD(wParam));
        const RECT* suggested = reinterpret_cast<const RECT*>(lParam);
        SetWindowPos(m_handle, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                     suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    case WM_ENTERSIZEMOVE:
        // While the system's own loop moves or sizes the window, a coarse timer keeps the wake-ups coming.
        SetTimer(m_handle, kModalLoopTimer, USER_TIMER_MINIMUM, nullptr);
        return 0;
    case WM_EXITSIZEMOVE:
        KillTimer(m_handle, kModalLoopTimer);
        return 0;
    case WM_TIMER:
        if (wParam == kModalLoopTimer)
            m_host.ServeWakeUp();
        return 0;
    case WM_CLOSE:
        m_window.Close();
        return 0;
    default:
        return DefWindowProcW(m_handle, message, wParam, lParam);
    }
}

void MainWindow::adaptToDpi(UINT dpi) {
    m_dpi = dpi;
    const components::Rect work = WorkArea(MonitorFromWindow(m_handle, MONITOR_DEFAULTTONEAREST));
    m_window.SetScreen(dpi / double(USER_DEFAULT_SCREEN_DPI), 1.0, ClientRoom(work, MarginsFor(dpi)));
    InvalidateRect(m_handle, nullptr, FALSE);
}

void MainWindow::layOutScrollBars() {
    if (m_layingOut)
        return;
    m_layingOut = true;
    const int barWidth = GetSystemMetricsForDpi(SM_CXVSCROLL, m_dpi);
    const int barHeight = GetSystemMetricsForDpi(SM_CYHSCROLL, m_dpi);
    RECT client;
    GetClientRect(m_handle, &client);
    const LONG style = GetWindowLongW(m_handle, GWL_STYLE);
    const components::Size whole{client.right + ((style & WS_VSCROLL) ? barWidth : 0),
                                 client.bottom + ((style & WS_HSCROLL) ? barHeight : 0)};
    const components::ScrollGeometry geometry = m_window.LayoutScrolling(whole, {barWidth, barHeight});
    const components::TPoint old = m_window.ScrollPosition();
    const components::TPoint position{std::clamp(old.X, 0, geometry.maxX),
                                      std::clamp(old.Y, 0, geometry.maxY)};
    ShowScrollBar(m_handle, SB_HORZ, geometry.horizontal);
    ShowScrollBar(m_handle, SB_VERT, geometry.vertical);
    const struct {
        int bar;
        bool shown;
        int content, page, at;
    } bars[] = {{SB_HORZ, geometry.horizontal, geometry.content.width, geometry.viewport.width, position.X},
                {SB_VERT, geometry.vertical, geometry.content.height, geometry.viewport.height, position.Y}};
    for (const auto& bar : bars) {
        if (!bar.shown)
            continue;
        SCROLLINFO info{
            sizeof(info), SIF_RANGE | SIF_PAGE | SIF_POS, 0, bar.content - 1, UINT(bar.page), bar.at, 0};
        SetScrollInfo(m_handle, bar.bar, &info, TRUE);
    }
    m_window.SetScrollPosition(position.X, position.Y);
    if (position.X != old.X || position.Y != old.Y)
        InvalidateRect(m_handle, nullptr, FALSE);
    m_layingOut = false;
}

void MainWindow::scroll(int bar, WORD request, int wheelLines) {
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_ALL;
    if (!GetScrollInfo(m_handle, bar, &info))
        return;
    const int furthest = std::max(0, info.nMax - int(info.nPage) + 1);
    int at = info.nPos;
    switch (request) {
    case SB_LINEUP:
        at -= kScrollLine;
        break;
    case SB_LINEDOWN:
        at += kScrollLine;
        break;
    case SB_PAGEUP:
        at -= int(info.nPage);
        break;
    case SB_PAGEDOWN:
        at += int(info.nPage);
        break;
    case SB_THUMBTRACK:
        at = info.nTrackPos;
        break;
    case SB_TOP:
        at = 0;
        break;
    case SB_BOTTOM:
        at = furthest;
        break;
    case SB_THUMBPOSITION:
        at += wheelLines * kScrollLine;
        break;
    default:
        return;
    }
    at = std::clamp(at, 0, furthest);
    if (at == info.nPos)
        return;
    info.fMask = SIF_POS;
    info.nPos = at;
    SetScrollInfo(m_handle, bar, &info, TRUE);
    const components::TPoint old = m_window.ScrollPosition();
    m_window.SetScrollPosition(bar == SB_HORZ ? at : old.X, bar == SB_VERT ? at : old.Y);
    InvalidateRect(m_handle, nullptr, FALSE);
}

void MainWindow::mouse(UINT message, LPARAM lParam) {
    const double x = GET_X_LPARAM(lParam), y = GET_Y_LPARAM(lParam);
    if (message == WM_LBUTTONDOWN)
        m_window.ButtonDown(x, y);
    else if (message == WM_LBUTTONUP)
        m_window.ButtonUp(x, y);
    else
        m_window.PointerMove(x, y);
    followCapture();
}

// The mouse stays with the window while the layer holds the pointer, wherever it goes.
void MainWindow::followCapture() {
    const bool captured = GetCapture() == m_handle;
    if (m_window.HoldsPointer() && !captured) {
        SetCapture(m_handle);
    } else if (!m_window.HoldsPointer() && captured) {
        m_releasingCapture = true;
        ReleaseCapture();
        m_releasingCapture = false;
    }
}

void MainWindow::paint() {
    // Only the rectangles of the update region are painted, each from the frame.
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    GetUpdateRgn(m_handle, region, FALSE);
    std::vector<unsigned char> data(GetRegionData(region, 0, nullptr));
    const bool haveRects = !data.empty() && GetRegionData(region, DWORD(data.size()),
                                                          reinterpret_cast<RGNDATA*>(data.data())) != 0;
    DeleteObject(region);
    PAINTSTRUCT paintStruct;
    HDC dc = BeginPaint(m_handle, &paintStruct);
    if (haveRects) {
        const auto* header = reinterpret_cast<const RGNDATA*>(data.data());
        const auto* rects = reinterpret_cast<const RECT*>(header->Buffer);
        for (DWORD i = 0; i < header->rdh.nCount; ++i)
            PaintClientRect(dc, rects[i], m_window);
    } else {
        PaintClientRect(dc, paintStruct.rcPaint, m_window);
    }
    EndPaint(m_handle, &paintStruct);
}

} // namespace win32host
