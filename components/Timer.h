#pragma once

#include "Object.h"
#include "TimerQueue.h"

namespace components {

class TForm;

// While enabled, calls OnTimer about every Interval milliseconds, through the event loop. A new Enabled or
// Interval value stops the running system timer and, when the timer is then enabled, starts a new one, so
// the next tick comes one full interval later; the value it already has changes nothing. When no timer can be
// had, the timer is left switched off and "Not enough timers available" goes to the standard error report
// once the running event is over. A timer without an OnTimer handler does not run: assign the handler before
// switching the timer on.
class TTimer : public TComponent, private TimerClient {
  public:
    explicit TTimer(TForm& owner) : m_owner(owner) {}
    ~TTimer() override;

    TNotifyEvent OnTimer;

    [[nodiscard]] bool Enabled() const { return m_enabled; }
    [[nodiscard]] int Interval() const { return m_interval; }
    void SetEnabled(bool enabled);
    void SetInterval(int interval);
    // Whether it is running now.
    [[nodiscard]] bool IsTicking() const { return m_running != kNoTimer; }

  private:
    void restart();
    void TimerTick() override;

    TForm& m_owner;
    bool m_enabled = true;
    int m_interval = 1000;
    TimerId m_running = kNoTimer;
};

} // namespace components
