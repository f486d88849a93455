#pragma once

#include "Host.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace components {

// Receives the ticks of a timer of the queue.
class TimerClient {
  public:
    virtual void TimerTick() = 0;

  protected:
    ~TimerClient() = default;
};

using TimerId = int;
inline constexpr TimerId kNoTimer = 0;

// Every periodic timer of the program (the TTimer components and the up-downs' auto-repeat), kept on the
// host's clock with the host's one wake-up, so every host ticks alike and to the millisecond.
//
// Pace: a timer started at t with interval I ticks at t + I, t + 2I, ... as long as the wake-ups come in
// time; a wake-up a little late does not shift the period, and one that comes early ticks nothing and is
// asked for again. A wake-up late by an interval or more but less than two (a slow or busy machine holds one
// back now and then) keeps the period too: the tick it was for runs, and the one whose time came meanwhile
// follows halfway to the period's next tick, so that no tick is lost; a timer never owes more than that one.
// After a stall of two intervals or more (the window dragged, the process stopped, a hidden browser tab) a
// timer ticks once, and its period starts over from that tick, as a system timer does: a stall never brings
// a burst of ticks.
//
// Refusals: while one timer runs alone, the wake-up is asked for as a series (every interval from the next
// tick on); a host that refuses the series is asked again for a single wake-up. Only when that is refused
// too does the queue count the wake-up as missing: nothing is armed, and the refusal is told once (Start's
// caller hears it as kNoTimer) until a wake-up is granted again.
class TimerQueue {
  public:
    explicit TimerQueue(Host& host) : m_host(host) {}

    // Starts a timer whose first tick comes intervalMs from now. Returns kNoTimer when the host can give no
    // wake-up.
    TimerId Start(int intervalMs, TimerClient& client);
    // Stops a timer; an id that is not running is ignored.
    void Stop(TimerId id);
    // The host's wake-up came: every timer due by now ticks once, the earliest first (of two due at once, the
    // one started first). A tick may start and stop timers, itself included.
    void Wake();

    // Called when the host refuses the wake-up that running timers need, outside Start (which returns
    // kNoTimer instead): after a tick, or when another timer stops.
    std::function<void()> onRefused;

    [[nodiscard]] std::size_t Count() const { return m_timers.size(); }
    // How many timers were started so far, refused ones not counted.
    [[nodiscard]] int Started() const { return m_started; }
    // Whether the host granted the wake-up the running timers need (true when none runs).
    [[nodiscard]] bool Armed() const { return m_granted; }

  private:
    struct Timer {
        TimerId id;
        int intervalMs;
        Millis placeAt; // the next tick's place in the period
        Millis dueAt;   // when the next tick comes: its place, or sooner for a tick owed after a late one
        TimerClient* client;
    };

    // Asks the host to wake the queue when its earliest timer is due. Returns whether a wake-up is armed.
    bool arm();
    // arm(), telling onRefused of a refusal once.
    void armOrTell();
    [[nodiscard]] Timer* earliestDueBy(Millis now, TimerId notAfter);
    // Sets when a timer that ticks at `now` is due next (the pace above).
    static void moveOn(Timer& timer, Millis now);

    Host& m_host;
    std::vector<Timer> m_timers; // in the order they started: a handful at most
    TimerId m_nextId = 1;
    int m_started = 0;
    Millis m_armedFor = kNoWakeUp; // the wake-up last asked for (kNoWakeUp: none)
    bool m_granted = true;         // the host granted it
    bool m_refusalTold = false;
};

} // namespace components
