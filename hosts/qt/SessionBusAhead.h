#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

namespace qthost {

// On a Linux desktop Qt's accessibility bridge connects to the session bus the first time a window shows,
// and the show waits for the connection: a few milliseconds, more where the bus has to be looked for. While
// one of these lives, that same connection is being made on a thread of its own, so that it is ready, or
// nearly, once the panel is made and the window shows. The bridge then finds it made; nothing else changes.
class SessionBusAhead {
  public:
    // Starts connecting. A QApplication must exist.
    SessionBusAhead();
    // Waits until the connecting is over, made or not, and lets the thread end.
    ~SessionBusAhead();
    SessionBusAhead(const SessionBusAhead&) = delete;
    SessionBusAhead& operator=(const SessionBusAhead&) = delete;

    // Whether the running platform's windows connect to the session bus when they show: Qt's X11 and Wayland
    // platforms do; the offscreen and minimal ones never touch the bus.
    [[nodiscard]] static bool PlatformConnectsOnShow();

  private:
    void connectThenStay();

    // The thread stays, idle, until this goes: a thread's end is code and memory (its heap handed back, its
    // stack kept for another) that the program would otherwise never touch while it runs.
    std::mutex m_mutex;
    std::condition_variable m_released;
    bool m_ending = false;
    // Last, so that what it waits on is made before it starts.
    std::thread m_connecting;
};

} // namespace qthost
