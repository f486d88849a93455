#pragma once

#include <windows.h>

namespace win32host {

// The wake-ups while a loop of the system's own runs (a scroll bar's thumb dragged, the system menu, a move
// or a resize, a message box), where the host's own message wait does not. A wait of the system's thread
// pool watches the wake-up timer then and posts each of its firings to the window as `message`: every such
// loop dispatches posted messages, so the wake-ups keep their precision, and the layer is still called on
// the window's thread only. Where the system gives no such wait, a plain window timer (`coarseTimer`, in
// steps of about 15.6 ms) brings them instead.
class ModalWakeUps {
  public:
    ModalWakeUps(HWND window, UINT message, UINT_PTR coarseTimer)
        : m_window(window), m_message(message), m_coarseTimer(coarseTimer) {}
    ~ModalWakeUps();
    ModalWakeUps(const ModalWakeUps&) = delete;
    ModalWakeUps& operator=(const ModalWakeUps&) = delete;

    // Before a loop of the system's own starts, and after it ended; such loops may nest.
    void Enter(HANDLE timer);
    void Leave();

  private:
    static void CALLBACK Fired(void* context, BOOLEAN timedOut);
    void stop();

    HWND m_window;
    UINT m_message;
    UINT_PTR m_coarseTimer;
    HANDLE m_wait = nullptr;
    bool m_coarse = false;
    int m_depth = 0;
};

} // namespace win32host
