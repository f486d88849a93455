#pragma once

#include "QtHost.h"

namespace qthost {

// Names the application for the desktop, once the QApplication exists: the desktop file name is the
// application id, so the window is matched to its menu entry and icon.
void IdentifyApplication();

// The Qt host as the desktop program runs it: the panel at a whole factor the learner chose, refused when the
// window would not fit the screen.
class DesktopHost : public QtHost {
  public:
    static constexpr int kRefusedStatus = 2;

    // `fixedFactor` 0 follows the screen's density.
    explicit DesktopHost(int fixedFactor);
    ~DesktopHost() override;

    void OpenWindow(components::HostWindow& window) override;

  private:
    // Whether the chosen factor fits the screen; if not, says so and leaves the event loop with
    // kRefusedStatus as soon as it runs.
    bool acceptFactor(components::HostWindow& window);
};

} // namespace qthost
