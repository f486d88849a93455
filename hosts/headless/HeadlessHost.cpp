#include "hosts/headless/HeadlessHost.h"

#include "components/TimerQueue.h"

#include <algorithm>

namespace headless {

bool HeadlessHost::WakeAt(components::Millis at) {
    if (refuseTimers)
        return false;
    m_wakeAt = at;
    return true;
}

void HeadlessHost::OpenWindow(components::HostWindow& window) {
    ++windowsOpened;
    m_window = &window;
    window.SetScreen(density, density);
}

void HeadlessHost::CloseWindow(components::HostWindow& window) {
    if (m_window == &window)
        m_window = nullptr;
}

void HeadlessHost::Present(std::span<const components::Rect> areas) {
    ++presents;
    presented.insert(presented.end(), areas.begin(), areas.end());
}

void HeadlessHost::ShowError(const std::string& title, const std::string& message) {
    errorTitles.push_back(title);
    errors.push_back(message);
}

std::size_t HeadlessHost::RunningTimers() const {
    return m_window ? m_window->Timers().Count() : 0;
}

void HeadlessHost::wakeIfDue() {
    if (!m_window || m_wakeAt > m_now)
        return;
    m_wakeAt = components::kNoWakeUp; // a wake-up comes once; the window asks for the next
    m_window->Wake();
}

void HeadlessHost::Advance(components::Millis ms) {
    const components::Millis end = m_now + ms;
    while (m_window && m_wakeAt <= end) {
        m_now = std::max(m_now, m_wakeAt);
        wakeIfDue();
    }
    m_now = end;
}

void HeadlessHost::Stall(components::Millis ms) {
    m_now += ms;
    wakeIfDue();
}

} // namespace headless
