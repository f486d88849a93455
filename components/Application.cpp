#include "Application.h"

namespace components {

// The windows go before the timer queue, their timers and up-downs stopping their timers on the way.
TApplication::~TApplication() {
    if (m_mainWindow)
        m_host.CloseWindow(*m_mainWindow);
    m_mainWindow.reset();
    while (!m_forms.empty())
        m_forms.pop_back();
}

void TApplication::Run() {
    if (!m_mainForm || m_mainWindow)
        return;
    m_mainWindow = std::make_unique<HostWindow>(*m_mainForm, m_timers, m_host);
    // The first paint comes before the window shows, so it never shows anything but the panel.
    m_mainWindow->Expose();
    m_host.OpenWindow(*m_mainWindow);
}

void TApplication::ShowException(const std::string& message) {
    m_host.ShowError(m_mainForm ? m_mainForm->Caption : std::string(), message);
}

} // namespace components
