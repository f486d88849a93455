#pragma once

#include "components/Host.h"
#include "components/HostWindow.h"

#include <cstdint>
#include <vector>

namespace webhost {

// The browser page as the program's host: the page's clock and one timeout, the panel's canvas and the
// in-page error dialog. The page's input reaches the window through the exported functions of
// PageEvents.cpp.
class WebHost final : public components::Host {
  public:
    // The window whose frame Present shows; until then nothing is shown (the page asks for the whole panel
    // once its canvas is sized).
    void Attach(components::HostWindow& window) { m_window = &window; }

    components::Millis Now() override;
    bool WakeAt(components::Millis at) override;
    void Present(std::span<const components::Rect> areas) override;
    void ShowError(const std::string& title, const std::string& message) override;
    void Quit(int status) override;

  private:
    components::HostWindow* m_window = nullptr;
    std::vector<std::uint32_t> m_canvasPixels; // one area at a time, in the canvas's byte order
};

} // namespace webhost
