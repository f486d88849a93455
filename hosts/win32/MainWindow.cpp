#include "MainWindow.h"

#include "FramePainter.h"
#include "KeyPresses.h"
#include "Utf16.h"
#include "Win32Host.h"

#include <windowsx.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

namespace win32host {

namespace {

constexpr wchar_t kClassName[] = L"JfetMainWindow";
constexpr DWORD kStyle = WS_OVERLAPPEDWINDOW; // sizeable, with system menu, minimise and maximise
constexpr UINT_PTR kModalLoopTimer = 1;
// The wake-up timer fired during a loop of the system's own (ModalWakeUps).
constexpr UINT kWakeUpFired = WM_APP + 1;
// What one more SetDIBitsToDevice costs, in pixels put: timed under Wine after a tick's sleep, each call
// beyond the first some 1.2 us and each pixel some 1.8 ns, so a rectangle is worth some 650 pixels. A tick
// of the fastest pace then goes as about 5 rectangles of 5,700 pixels instead of 1 of 13,000.
constexpr long long kPutSlackPixels = 512;

bool RegisterWindowClass(const SystemCalls& calls, HINSTANCE instance) {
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
    return calls.registerClass(&windowClass) != 0;
}

components::FrameMargins MarginsFor(UINT dpi) {
    RECT frame{0, 0, 0, 0};
    AdjustWindowRectExForDpi(&frame, kStyle, FALSE, 0, dpi);
    return {-frame.left, -frame.top, frame.right, frame.bottom};
}

// What a notch of the wheel scrolls, as the user set it for every program: lines, or a page.
int WheelStep() {
    UINT lines = components::kLinesPerNotch;
    if (!SystemParametersInfoW(SPI_GETWHEELSCROLLLINES, 0, &lines, 0))
        return components::kLinesPerNotch;
    return lines == WHEEL_PAGESCROLL ? components::kWheelPage : int(std::min<UINT>(lines, INT_MAX));
}

// The room a client area has on a monitor, the window's frame taken off.
components::Size ClientRoom(const components::Rect& work, const components::FrameMargins& margins) {
    return {work.width - margins.left - margins.right, work.height - margins.top - margins.bottom};
}

} // namespace

MainWindow::MainWindow(components::HostWindow& window, Win32Host& host) : m_window(window), m_host(host) {}

MainWindow::~MainWindow() {
    // The layer's window is going: nothing reaches it from here on, whatever a client still holds.
    if (m_accessible != nullptr) {
        m_accessible->Detach();
        CoDisconnectObject(m_accessible, 0);
        m_accessible->Release();
    }
    if (m_handle != nullptr) {
        SetWindowLongPtrW(m_handle, GWLP_USERDATA, 0);
        DestroyWindow(m_handle);
    }
    if (m_comStarted)
        CoUninitialize();
}

bool MainWindow::Open() {
    // Active Accessibility's clients reach the window's object through COM, on this thread.
    m_comStarted = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    m_window.Accessibility().SetLanguageTag(UserLocaleName());
    if (!create() || !placeAtDesignedPlace())
        return false;
    layOutScrollBars();
    m_window.SetWheelStep(WheelStep());
    m_window.SetPutSlack(kPutSlackPixels);
    ShowWindow(m_handle, SW_SHOWNORMAL);
    UpdateWindow(m_handle);
    return true;
}

bool MainWindow::create() {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    if (!RegisterWindowClass(m_host.Calls(), instance)) {
        m_host.Fail("JFET cannot register its window class", GetLastError());
        return false;
    }
    m_handle = m_host.Calls().createWindow(0, kClassName, Utf16(m_window.Title()).c_str(), kStyle,
                                           CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                           nullptr, nullptr, instance, nullptr);
    if (m_handle == nullptr) {
        m_host.Fail("JFET cannot make its window", GetLastError());
        return false;
    }
    SetWindowLongPtrW(m_handle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrW(m_handle, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&MainWindow::Procedure));
    m_dc = GetDC(m_handle);
    m_modalWakeUps.emplace(m_handle, kWakeUpFired, kModalLoopTimer);
    return true;
}

// The designed place is on the primary monitor, whose top-left is the desktop's origin.
bool MainWindow::placeAtDesignedPlace() {
    const std::optional<components::Rect> work = workArea(MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY));
    if (!work) {
        m_host.Fail("JFET cannot read the screen's work area", GetLastError());
        return false;
    }
    const UINT dpi = GetDpiForWindow(m_handle);
    tellScreen(dpi, *work);
    const components::FrameMargins margins = MarginsFor(dpi);
    const components::Rect client = m_window.OpeningClientArea(*work, margins);
    SetWindowPos(m_handle, nullptr, client.x - margins.left, client.y - margins.top,
                 client.width + margins.left + margins.right, client.height + margins.top + margins.bottom,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    return true;
}

// Per-monitor aware: the window's units are device pixels, and the room is the work area less the frame of
// that density.
void MainWindow::tellScreen(UINT dpi, const components::Rect& work) {
    m_window.SetScreen(dpi / double(USER_DEFAULT_SCREEN_DPI), 1.0, ClientRoom(work, MarginsFor(dpi)));
}

// The layer's density is the one record of the window's dpi.
UINT MainWindow::dpiNow() const {
    return UINT(std::lround(m_window.Density() * USER_DEFAULT_SCREEN_DPI));
}

std::optional<components::Rect> MainWindow::workArea(HMONITOR monitor) const {
    MONITORINFO info{};
    info.cbSize = sizeof(info);
    if (!m_host.Calls().getMonitorInfo(monitor, &info))
        return std::nullopt;
    const RECT& work = info.rcWork;
    return components::Rect{work.left, work.top, work.right - work.left, work.bottom - work.top};
}

// The area for windows of the monitor the window is on. Should the system fail to tell it while the window
// runs, no bound is known: the layer then sizes for the whole panel, as on a screen large enough.
components::Rect MainWindow::workAreaNow() const {
    constexpr int kUnbounded = 1 << 15;
    return workArea(MonitorFromWindow(m_handle, MONITOR_DEFAULTTONEAREST))
        .value_or(components::Rect{0, 0, kUnbounded, kUnbounded});
}

void MainWindow::Show(const components::Showing& showing) {
    if (m_handle == nullptr || showing.puts.empty())
        return;
    // While the window is on screen the rectangles are put at once through its own device context: a tick's
    // areas then reach the screen without the round of invalidation, update region and WM_PAINT, each step a
    // request to the system. A put changes its own target and nothing else, so it needs no clip region,
    // which would cost four more requests for each rectangle.
    if (m_dc != nullptr && IsWindowVisible(m_handle) && !IsIconic(m_handle)) {
        const components::Bitmap& frame = m_window.Frame();
        if (frame.data() != nullptr)
            for (const components::FramePut& put : showing.puts)
                PutFrameRect(m_dc, frame, put);
        return;
    }
    // Otherwise one region for the whole paint, handed to the system at once.
    HRGN region = CreateRectRgn(0, 0, 0, 0);
    for (const components::FramePut& put : showing.puts) {
        const components::Rect& target = put.target;
        HRGN rect = CreateRectRgn(target.x, target.y, target.right(), target.bottom());
        CombineRgn(region, region, rect, RGN_OR);
        DeleteObject(rect);
    }
    InvalidateRgn(m_handle, region, FALSE);
    DeleteObject(region);
    m_invalidated = true;
}

void MainWindow::KeepTickingInModalLoop(bool keep) {
    if (!m_modalWakeUps)
        return;
    if (keep)
        m_modalWakeUps->Enter(m_host.WakeUpTimer());
    else
        m_modalWakeUps->Leave();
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
        if (wParam == SIZE_MINIMIZED)
            m_window.WindowHidden();
        else
            layOutScrollBars();
        return 0;
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE)
            m_window.WindowHidden();
        return DefWindowProcW(m_handle, message, wParam, lParam);
    case WM_SHOWWINDOW:
        if (!wParam)
            m_window.WindowHidden();
        return DefWindowProcW(m_handle, message, wParam, lParam);
    case WM_HSCROLL:
    case WM_VSCROLL:
        scroll(message == WM_HSCROLL ? SB_HORZ : SB_VERT, LOWORD(wParam));
        return 0;
    // The system counts a turn away from the user, and a tilt to the right, as positive.
    case WM_MOUSEWHEEL:
        if (m_window.Wheel(0, -GET_WHEEL_DELTA_WPARAM(wParam)))
            followScrollPosition();
        return 0;
    case WM_MOUSEHWHEEL:
        if (m_window.Wheel(GET_WHEEL_DELTA_WPARAM(wParam), 0))
            followScrollPosition();
        return 0;
    case WM_SETTINGCHANGE:
        if (wParam == SPI_SETWHEELSCROLLLINES)
            m_window.SetWheelStep(WheelStep());
        return DefWindowProcW(m_handle, message, wParam, lParam);
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        if (key(wParam, lParam))
            return 0;
        return DefWindowProcW(m_handle, message, wParam, lParam);
    case WM_GETOBJECT:
        return accessibleObject(wParam, lParam);
    case WM_SETFOCUS:
        // The window has the system's focus again: a client hears which of its elements has it.
        AccessibilityChanged(
            {components::AccessibleChange::Focus, m_window.Accessibility().FocusedElement()});
        return 0;
    case WM_LBUTTONDOWN:
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
        mouse(message, lParam);
        return 0;
    case WM_CAPTURECHANGED:
        if (!m_releasingCapture)
            m_window.PointerLost();
        return 0;
    // The window's size at a new density is the layer's, not the system's proportional one: asked for
    // first, then applied at the suggested place (where the system's suggestion would be proportional).
    case WM_GETDPISCALEDSIZE:
        *reinterpret_cast<SIZE*>(lParam) = sizeForDpi(UINT(wParam));
        return TRUE;
    case WM_DPICHANGED:
        adaptToDpi(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
        return 0;
    case WM_SYSCOMMAND: {
        // The system's own loops run inside this call: a scroll bar's thumb dragged, the system menu (from
        // the keyboard and the mouse), a move or a resize.
        KeepTickingInModalLoop(true);
        const LRESULT result = DefWindowProcW(m_handle, message, wParam, lParam);
        KeepTickingInModalLoop(false);
        return result;
    }
    case kWakeUpFired:
        m_host.WakeUpFired();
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

// The outer size the layer gives the window at `dpi` on the monitor it is moving to: the client size for the
// whole panel at the factor that fits there, within the monitor's area, and the frame of that density.
SIZE MainWindow::sizeForDpi(UINT dpi) {
    tellScreen(dpi, workAreaNow());
    const components::Size client = m_window.ClientSizeOnScreen();
    const components::FrameMargins margins = MarginsFor(dpi);
    return {client.width + margins.left + margins.right, client.height + margins.top + margins.bottom};
}

// The outer size that gives a client area of `client` in the frame the window has now: once the density has
// changed, that is the new density's frame (a system that keeps one frame whatever the density has that one).
SIZE MainWindow::outerSizeFor(components::Size client) const {
    RECT outer;
    GetWindowRect(m_handle, &outer);
    const components::Size now = clientWithBars();
    return {client.width + (outer.right - outer.left) - now.width,
            client.height + (outer.bottom - outer.top) - now.height};
}

// The client area with the scroll bars the window shows counted in.
components::Size MainWindow::clientWithBars() const {
    RECT client;
    GetClientRect(m_handle, &client);
    const LONG style = GetWindowLongW(m_handle, GWL_STYLE);
    return {client.right + ((style & WS_VSCROLL) ? GetSystemMetricsForDpi(SM_CXVSCROLL, dpiNow()) : 0),
            client.bottom + ((style & WS_HSCROLL) ? GetSystemMetricsForDpi(SM_CYHSCROLL, dpiNow()) : 0)};
}

void MainWindow::adaptToDpi(UINT dpi, const RECT& suggested) {
    tellScreen(dpi, workAreaNow());
    InvalidateRect(m_handle, nullptr, FALSE);
    const SIZE size = outerSizeFor(m_window.ClientSizeOnScreen());
    SetWindowPos(m_handle, nullptr, suggested.left, suggested.top, size.cx, size.cy,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void MainWindow::layOutScrollBars() {
    if (m_layingOut)
        return;
    m_layingOut = true;
    const int barWidth = GetSystemMetricsForDpi(SM_CXVSCROLL, dpiNow());
    const int barHeight = GetSystemMetricsForDpi(SM_CYHSCROLL, dpiNow());
    const components::TPoint old = m_window.ScrollPosition();
    const components::ScrollGeometry geometry =
        m_window.LayoutScrolling(clientWithBars(), {barWidth, barHeight});
    const components::TPoint position = m_window.ScrollPosition();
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
    if (position.X != old.X || position.Y != old.Y)
        InvalidateRect(m_handle, nullptr, FALSE);
    m_layingOut = false;
}

void MainWindow::scroll(int bar, WORD request) {
    const bool across = bar == SB_HORZ;
    const int sign = request == SB_LINEUP || request == SB_PAGEUP ? -1 : 1;
    const components::TPoint at = m_window.ScrollPosition();
    bool moved = false;
    switch (request) {
    case SB_LINEUP:
    case SB_LINEDOWN:
        moved = m_window.ScrollLines(across ? sign : 0, across ? 0 : sign);
        break;
    case SB_PAGEUP:
    case SB_PAGEDOWN:
        moved = m_window.ScrollPages(across ? sign : 0, across ? 0 : sign);
        break;
    case SB_THUMBTRACK: {
        SCROLLINFO info{};
        info.cbSize = sizeof(info);
        info.fMask = SIF_TRACKPOS;
        if (!GetScrollInfo(m_handle, bar, &info))
            return;
        moved = m_window.SetScrollPosition(across ? info.nTrackPos : at.X, across ? at.Y : info.nTrackPos);
        break;
    }
    case SB_TOP:
        moved = m_window.SetScrollPosition(across ? 0 : at.X, across ? at.Y : 0);
        break;
    case SB_BOTTOM:
        moved = m_window.SetScrollPosition(across ? INT_MAX : at.X, across ? at.Y : INT_MAX);
        break;
    default:
        return;
    }
    if (moved)
        followScrollPosition();
}

void MainWindow::followScrollPosition() {
    const components::TPoint at = m_window.ScrollPosition();
    const LONG style = GetWindowLongW(m_handle, GWL_STYLE);
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_POS;
    if (style & WS_HSCROLL) {
        info.nPos = at.X;
        SetScrollInfo(m_handle, SB_HORZ, &info, TRUE);
    }
    if (style & WS_VSCROLL) {
        info.nPos = at.Y;
        SetScrollInfo(m_handle, SB_VERT, &info, TRUE);
    }
    InvalidateRect(m_handle, nullptr, FALSE);
}

// Every press of a key the layer knows goes to it; one it does not take is the system's.
bool MainWindow::key(WPARAM virtualKey, LPARAM flags) {
    const std::optional<components::KeyPress> press =
        KeyPressOf(virtualKey, flags, GetKeyState(VK_SHIFT) < 0);
    if (!press)
        return false;
    const components::TPoint before = m_window.ScrollPosition();
    if (!m_window.KeyDown(*press))
        return false;
    const components::TPoint after = m_window.ScrollPosition();
    if (after.X != before.X || after.Y != before.Y)
        followScrollPosition();
    return true;
}

// The client area's object for Active Accessibility; every other object is the system's.
LRESULT MainWindow::accessibleObject(WPARAM flags, LPARAM objectId) {
    if (static_cast<LONG>(objectId) != static_cast<LONG>(OBJID_CLIENT))
        return DefWindowProcW(m_handle, WM_GETOBJECT, flags, objectId);
    if (m_accessible == nullptr)
        m_accessible = new PanelAccessible(m_handle, m_window);
    return LresultFromObject(__uuidof(IAccessible), flags, m_accessible);
}

void MainWindow::AccessibilityChanged(const components::AccessibleEvent& event) {
    if (m_handle != nullptr)
        NotifyAccessibilityChanged(m_handle, m_window, event);
}

void MainWindow::mouse(UINT message, LPARAM lParam) {
    const double x = GET_X_LPARAM(lParam), y = GET_Y_LPARAM(lParam);
    const components::Button button = message == WM_LBUTTONDOWN || message == WM_LBUTTONUP
                                          ? components::Button::Primary
                                          : components::Button::Other;
    if (message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN)
        m_window.ButtonDown(x, y, button);
    else if (message == WM_LBUTTONUP || message == WM_RBUTTONUP || message == WM_MBUTTONUP)
        m_window.ButtonUp(x, y, button);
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
