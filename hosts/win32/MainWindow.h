#pragma once

#include <windows.h>

#include "ModalWakeUps.h"
#include "PanelAccessible.h"

#include "components/HostWindow.h"

#include <optional>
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

    // Creates the window for the screen it opens on, places it and shows it. Returns false when the
    // system cannot make it, once the host was told why (Win32Host::Fail).
    bool Open();
    [[nodiscard]] HWND Handle() const { return m_handle; }

    // Puts a paint's rectangles on screen: at once while the window is on screen, else marked for the next
    // paint.
    void Show(const components::Showing& showing);
    // Paints what is marked now, before anything else is handled.
    void PaintNow();
    // Tells Active Accessibility's clients of a change in the layer's model.
    void AccessibilityChanged(const components::AccessibleEvent& event);
    // Keeps the wake-ups coming while a loop of the system's own runs, or stops doing so (calls nest).
    void KeepTickingInModalLoop(bool keep);

  private:
    static LRESULT CALLBACK Procedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);

    // Makes the window, with the system's calls the host may refuse; false once the host was told why.
    bool create();
    // Tells the layer the primary monitor and moves the window to the place the layer opens it at.
    bool placeAtDesignedPlace();
    // Tells the layer the screen at `dpi` whose area for windows is `work`.
    void tellScreen(UINT dpi, const components::Rect& work);
    // The dpi tellScreen last told the layer, read back from the layer's density.
    [[nodiscard]] UINT dpiNow() const;
    SIZE sizeForDpi(UINT dpi);
    [[nodiscard]] SIZE outerSizeFor(components::Size client) const;
    [[nodiscard]] components::Size clientWithBars() const;
    // The monitor's area for windows, if the system tells it.
    [[nodiscard]] std::optional<components::Rect> workArea(HMONITOR monitor) const;
    [[nodiscard]] components::Rect workAreaNow() const;
    // The window is at `dpi` now: the layer's scale for it, and the layer's size at the system's suggested
    // place.
    void adaptToDpi(UINT dpi, const RECT& suggested);
    void layOutScrollBars();
    void scroll(int bar, WORD request);
    // Moves the bars to the layer's scroll position and paints the client area again.
    void followScrollPosition();
    bool key(WPARAM virtualKey, LPARAM flags);
    LRESULT accessibleObject(WPARAM flags, LPARAM objectId);
    void mouse(UINT message, LPARAM lParam);
    void followCapture();
    void paint();

    components::HostWindow& m_window;
    Win32Host& m_host;
    HWND m_handle = nullptr;
    HDC m_dc = nullptr;         // the window's own device context
    bool m_invalidated = false; // Show handed areas to the system's update region
    bool m_layingOut = false;
    bool m_releasingCapture = false;
    std::optional<ModalWakeUps> m_modalWakeUps; // once the window is made
    PanelAccessible* m_accessible = nullptr;    // once a client asked for it (WM_GETOBJECT)
    bool m_comStarted = false;                  // this thread's COM apartment is the window's to end
};

} // namespace win32host
