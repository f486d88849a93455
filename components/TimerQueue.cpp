#include "TimerQueue.h"

#include <algorithm>

namespace components {

TimerId TimerQueue::Start(int intervalMs, TimerClient& client) {
    const TimerId id = m_nextId++;
    const Millis first = m_host.Now() + intervalMs;
    m_timers.push_back({id, intervalMs, first, first, &client});
    // Every start asks the host again, so a host without a timer to give refuses the start itself.
    m_granted = false;
    if (!arm()) {
        m_timers.pop_back();
        arm();
        return kNoTimer;
    }
    ++m_started;
    return id;
}

void TimerQueue::Stop(TimerId id) {
    auto it = std::find_if(m_timers.begin(), m_timers.end(), [id](const Timer& t) { return t.id == id; });
    if (it == m_timers.end())
        return;
    m_timers.erase(it);
    armOrTell();
}

// Timers started after the wake-up began (ids above notAfter) wait for a later wake-up, so each timer ticks
// at most once per wake-up.
TimerQueue::Timer* TimerQueue::earliestDueBy(Millis now, TimerId notAfter) {
    Timer* earliest = nullptr;
    for (Timer& timer : m_timers)
        if (timer.id <= notAfter && timer.dueAt <= now && (!earliest || timer.dueAt < earliest->dueAt))
            earliest = &timer;
    return earliest;
}

// On time or a little late, the next tick keeps the period. One interval late or more, the tick owed
// meanwhile keeps its place in the period but comes halfway to the period's next: not in the same frame as
// the late one, and with time to spare for a host whose wake-ups cannot come sooner than a few ms (a page's
// timeouts). Two intervals late or more is a stall.
void TimerQueue::moveOn(Timer& timer, Millis now) {
    const Millis interval = timer.intervalMs;
    const Millis late = now - timer.placeAt;
    timer.placeAt = late >= 2 * interval ? now + interval : timer.placeAt + interval;
    timer.dueAt = timer.placeAt;
    if (late >= interval && late < 2 * interval)
        timer.dueAt = now + (timer.placeAt + interval - now) / 2;
    // Never due by now (an interval of 0 or less included), so that each wake-up ticks a timer once.
    timer.dueAt = std::max(timer.dueAt, now + 1);
}

void TimerQueue::Wake() {
    // The wake-up asked for has come, or the host woke early: either way it is asked for again below.
    m_granted = false;
    const Millis now = m_host.Now();
    const TimerId lastBefore = m_nextId - 1;
    while (Timer* timer = earliestDueBy(now, lastBefore)) {
        moveOn(*timer, now);
        TimerClient* client = timer->client;
        client->TimerTick(); // may start and stop timers: `timer` is not used after this
    }
    armOrTell();
}

bool TimerQueue::arm() {
    Millis earliest = kNoWakeUp;
    for (const Timer& timer : m_timers)
        earliest = std::min(earliest, timer.dueAt);
    if (m_granted && earliest == m_armedFor)
        return true;
    // A timer running alone wakes the queue evenly spaced: the host may serve the series with one setting.
    const Millis every = m_timers.size() == 1 ? std::max(0, m_timers.front().intervalMs) : 0;
    m_granted = m_host.WakeAt(earliest, every) || (every > 0 && m_host.WakeAt(earliest, 0));
    m_armedFor = earliest;
    return m_granted;
}

void TimerQueue::armOrTell() {
    if (arm()) {
        m_refusalTold = false;
        return;
    }
    if (m_refusalTold)
        return;
    m_refusalTold = true;
    if (onRefused)
        onRefused();
}

} // namespace components
