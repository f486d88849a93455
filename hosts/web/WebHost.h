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
    components::Millis Now() override;
    bool WakeAt(components::Millis at, components::Millis every) override;
    void OpenWindow(components::HostWindow& window) override;
    void CloseWindow(components::HostWindow& window) override;
    void Present(const components::Showing& showing) override;
    void ShowError(const std::string& title, const std::string& message) override;
    void Quit(int status) override;
    void AccessibilityChanged(const components::AccessibleEvent& event) override;

    // The window on the page, or nothing before it opens and after it closes.
    [[nodiscard]] components::HostWindow* Window() const { return m_window; }
    // Shows the whole canvas again, its backing store `backing` device pixels, as when it was sized anew.
    void ShowWholePanel(components::Size backing);

  private:
    components::HostWindow* m_window = nullptr;
    std::vector<std::uint32_t> m_canvasPixels; // one area at a time, in the canvas's byte order
};

// The one host of the page, whose window the page's events go to.
WebHost& PageHost();

// The accessibility model's side of the page (PageAccessibility.cpp): the browser's language told to the
// model, and the page's elements for assistive technology made once the panel's canvas is.
void TellLanguage(components::HostWindow& window);
void OpenAccessibleElements();

} // namespace webhost
