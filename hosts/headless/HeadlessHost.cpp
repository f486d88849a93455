#include "hosts/headless/HeadlessHost.h"

#include "components/Form.h"

namespace headless {

components::SystemTimerId HeadlessHost::StartSystemTimer(int intervalMs,
                                                         components::SystemTimerClient& client) {
    if (refuseTimers)
        return components::kNoSystemTimer;
    ++timersStarted;
    components::SystemTimerId id = m_nextId++;
    m_timers[id] = {intervalMs, m_now + intervalMs, &client};
    return id;
}

void HeadlessHost::StopSystemTimer(components::SystemTimerId id) {
    m_timers.erase(id);
}

int HeadlessHost::RunMessageLoop(components::TForm& mainForm) {
    ++loopsRun;
    mainForm.InvalidateAll();
    mainForm.PaintMarkedAreas();
    return 0;
}

void HeadlessHost::Advance(std::int64_t ms) {
    const std::int64_t end = m_now + ms;
    for (;;) {
        // The earliest due timer; ties go to the one started first.
        auto next = m_timers.end();
        for (auto it = m_timers.begin(); it != m_timers.end(); ++it)
            if (it->second.dueAt <= end && (next == m_timers.end() || it->second.dueAt < next->second.dueAt))
                next = it;
        if (next == m_timers.end())
            break;
        m_now = next->second.dueAt;
        next->second.dueAt += next->second.intervalMs;
        // The tick may stop or start timers, this one included.
        next->second.client->SystemTimerTick();
    }
    m_now = end;
}

} // namespace headless
