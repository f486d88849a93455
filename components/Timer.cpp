/*
 * Keeps one queue timer in step with the enabled flag, the interval and the handler: both setters
 * go through restart(), which drops the old timer before asking for another.
 */
#include "Timer.h"

#include "Errors.h"
#include "Form.h"
#include "TimerQueue.h"

#include <utility>

namespace components {

TTimer::~TTimer() {
    m_owner.Timers().Stop(m_running);
}

void TTimer::SetEnabled(bool enabled) {
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    restart();
}

void TTimer::SetInterval(int interval) {
    if (interval == m_interval)
        return;
    m_interval = interval;
    restart();
}

void TTimer::restart() {
    // The id is cleared before the early return, so IsTicking() is false for a timer left stopped.
    m_owner.Timers().Stop(std::exchange(m_running, kNoTimer));
    if (!m_enabled || m_interval <= 0 || !OnTimer)
        return;
    m_running = m_owner.Timers().Start(m_interval, *this);
    if (!IsTicking()) {
        // A timer that cannot tick must not read as switched on.
        m_enabled = false;
        m_owner.DeferReport(kNotEnoughTimers);
    }
}

void TTimer::TimerTick() {
    m_owner.RunEvent([this] {
        if (m_enabled && OnTimer)
            OnTimer(this);
    });
}

} // namespace components
