/*
 * Drives a window from a simulated clock and logs what it is told. OpenWindow keeps the window;
 * Advance and Stall then move the clock and reach its Wake through wakeIfDue. WakeAt holds one
 * pending time, so a new request replaces the last.
 */
#include "hosts/headless/HeadlessHost.h"

#include "components/TimerQueue.h"

#include <algorithm>

namespace headless {

bool HeadlessHost::WakeAt(components::Millis at, components::Millis every) {
    if (at == components::kNoWakeUp) {
        m_wakeAt = at;
        wakeEvery = 0;
        return true;
    }
    // A refusal leaves the earlier wake-up and spacing in place; cancelling, above, works even
    // while refusing.
    if (refuseTimers || (refuseSeries && every > 0))
        return false;
    m_wakeAt = at;
    wakeEvery = every;
    return true;
}

void HeadlessHost::OpenWindow(components::HostWindow& window) {
    ++windowsOpened;
    m_window = &window;
    window.SetScreen(density, density);
    // The window's first paint, as a system asks for it once the window shows: the whole client area.
    const components::Size units = window.ClientSizeForPanel();
    const components::Showing first =
        window.ShowingFor(window.DevicePixelsCovering({0, 0, units.width, units.height}));
    puts.insert(puts.end(), first.puts.begin(), first.puts.end());
}

void HeadlessHost::CloseWindow(components::HostWindow& window) {
    if (m_window == &window)
        m_window = nullptr;
}

void HeadlessHost::Present(const components::Showing& showing) {
    ++presents;
    presented.insert(presented.end(), showing.painted.begin(), showing.painted.end());
    puts.insert(puts.end(), showing.puts.begin(), showing.puts.end());
}

void HeadlessHost::ShowError(const std::string& title, const std::string& message) {
    errorTitles.push_back(title);
    errors.push_back(message);
    if (closeReportsAtOnce && m_window)
        m_window->ReportClosed();
}

std::size_t HeadlessHost::RunningTimers() const {
    return m_window ? m_window->Timers().Count() : 0;
}

void HeadlessHost::wakeIfDue() {
    if (!m_window || m_wakeAt > m_now)
        return;
    // Cleared before Wake, as clearing afterwards would lose a request the window makes from
    // inside it.
    m_wakeAt = components::kNoWakeUp; // a wake-up comes once; the window asks for the next
    m_window->Wake();
}

void HeadlessHost::Advance(components::Millis ms) {
    const components::Millis end = m_now + ms;
    while (m_window && m_wakeAt <= end) {
        // The max keeps an overdue wake-up from turning the clock back. From 100, Advance(50) with
        // a wake-up at 120 wakes at 120 and ends at 150.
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
