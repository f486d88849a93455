#pragma once

#include "DrawingTypes.h"
#include "drawing/Geometry.h"

#include <string>

namespace components {

class TForm;

using SystemTimerId = int;
inline constexpr SystemTimerId kNoSystemTimer = 0;

// Receives the ticks of a system timer.
class SystemTimerClient {
  public:
    virtual void SystemTimerTick() = 0;

  protected:
    ~SystemTimerClient() = default;
};

// What the component layer needs of the windowing system around it: a window for the main form, its pixels
// on screen, timers and the error report. Mouse input flows the other way, into TForm.
class Host {
  public:
    virtual ~Host() = default;

    // Starts a periodic timer that calls client.SystemTimerTick() every intervalMs milliseconds, one tick at
    // a time through the event loop. Returns kNoSystemTimer when no timer can be had.
    virtual SystemTimerId StartSystemTimer(int intervalMs, SystemTimerClient& client) = 0;
    virtual void StopSystemTimer(SystemTimerId id) = 0;

    // The main form's pixels in this area (panel coordinates) have changed and need showing.
    virtual void Present(const Rect& area) = 0;

    // The application's standard error report.
    virtual void ShowError(const std::string& message) = 0;

    // Shows the main form's window and handles events until it is closed. Returns the exit status.
    virtual int RunMessageLoop(TForm& mainForm) = 0;
};

} // namespace components
