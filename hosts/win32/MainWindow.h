#pragma once

#include <windows.h>

#include "components/HostWindow.h"

#include <span>

namespace win32host {

class Win32Host;

// The main form's top-level window: sizeable, titled with the form's caption, opening at the form's designed
// place with a client area that shows the whole panel; scroll bars when it is smaller, the form's colour
// beyond the panel when larger. It reports input, size, scrolling and density to the layer's HostWindow and
// shows the areas the layer presents.
class MainWindow {
  public:
    MainWindow(components::HostWindow& window, Win32Host& host);
    ~MainWindow();
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    // Creates the window for the screen it opens on, places it and shows it.
    void Open();
    [[nodiscard]] HWND Handle() const { return m_handle; }

    // Puts a paint's rectangles on screen: at once while the window is on screen, else marked for the next
    // paint.
    void Show(const components::Showing& showing);
    // Paints what is marked now, before anything else is handled.
    void PaintNow();
    // Keeps the wake-ups coming while a loop of the system's own runs, or stops doing so.
    void KeepTickingInModalLoop(bool keep);

  private:
    static LRESULT CALLBACK Procedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);

    SIZE sizeForDpi(UINT dpi);
    [[nodiscard]] components::Size clientForDpi(UINT dpi) const;
    [[nodiscard]] SIZE outerSizeFor(components::Size client) const;
    [[nodiscard]] components::Size clientWithBars() const;
    void adaptToDpi(UINT dpi);
    void layOutScrollBars();
    void scroll(int bar, WORD request);
    // Moves the bars to the layer's scroll position and paints the client area again.
    void followScrollPosition();
    bool key(WPARAM virtualKey);
    void mouse(UINT message, LPARAM lParam);
    void followCapture();
    void paint();

    components::HostWindow& m_window;
    Win32Host& m_host;
    HWND m_handle = nullptr;
    HDC m_dc = nullptr;         // the window's own device context
    bool m_invalidated = false; // Show handed areas to the system's update region
    UINT m_dpi = USER_DEFAULT_SCREEN_DPI;
    bool m_layingOut = false;
    bool m_releasingCapture = false;
};

} // namespace win32host
