#include "Timer.h"

#include "Errors.h"
#include "Form.h"

namespace components {

TTimer::~TTimer() {
    if (IsTicking())
        m_owner.GetHost().StopSystemTimer(m_systemTimer);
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
    if (IsTicking()) {
        m_owner.GetHost().StopSystemTimer(m_systemTimer);
        m_systemTimer = kNoSystemTimer;
    }
    if (!m_enabled || m_interval <= 0 || !OnTimer)
        return;
    m_systemTimer = m_owner.GetHost().StartSystemTimer(m_interval, *this);
    if (!IsTicking()) {
        // A timer that cannot tick must not read as switched on.
        m_enabled = false;
        throw EOutOfResources(kNotEnoughTimers);
    }
}

void TTimer::SystemTimerTick() {
    m_owner.RunEvent([this] {
        if (m_enabled && OnTimer)
            OnTimer(this);
    });
}

} // namespace components
