#include "Application.h"

#include "Errors.h"

namespace components {

// A wake-up the host refuses while timers run is the platform's "no timer left", reported as a failing
// timer start is.
TApplication::TApplication(Host& host) : m_host(host), m_timers(host) {
    m_timers.onRefused = [this] {
        if (m_mainForm)
            m_mainForm->DeferReport(kNotEnoughTimers);
    };
}

// The windows go before the timer queue, their timers and up-downs stopping their timers on the way.
TApplication::~TApplication() {
    m_timers.onRefused = nullptr;
    if (m_mainWindow)
        m_host.CloseWindow(*m_mainWindow);
    m_mainWindow.reset();
    while (!m_forms.empty())
        m_forms.pop_back();
}

void TApplication::Run() {
    if (!m_mainForm || m_mainWindow)
        return;
    m_mainWindow = std::make_unique<HostWindow>(*m_mainForm, *this, m_timers, m_host);
    // The first paint comes before the window shows, so it never shows anything but the panel; it is the
    // window's own first paint that puts it on screen.
    m_mainForm->PaintWholePanel();
    m_host.OpenWindow(*m_mainWindow);
    m_mainWindow->Opened();
}

void TApplication::PresentPaint(const TForm& form, std::span<const Rect> painted) {
    if (m_mainWindow && &form == m_mainForm)
        m_mainWindow->PresentPaint(painted);
}

void TApplication::AccessibleChanged(const TForm& form, AccessibleChange change, const TComponent* about) {
    if (m_mainWindow && &form == m_mainForm)
        m_mainWindow->TellAccessibleChange(change, about);
}

void TApplication::ShowException(const std::string& message) {
    m_waitingReports.push_back(message);
    if (!m_reportShowing)
        showNextReport();
}

// A host whose report runs a nested loop closes it before ShowError returns; the next report then shows
// from here, not from inside the closing one. A host whose report returns at once closes it later.
void TApplication::showNextReport() {
    while (!m_reportShowing && !m_waitingReports.empty() && !m_inShowError) {
        const std::string message = std::move(m_waitingReports.front());
        m_waitingReports.erase(m_waitingReports.begin());
        m_reportShowing = true;
        m_inShowError = true;
        m_host.ShowError(m_mainForm ? m_mainForm->Caption : std::string(), message);
        m_inShowError = false;
        // Without a window there is none to tell of the close: the report is over once it returns.
        if (!m_mainWindow)
            m_reportShowing = false;
    }
}

void TApplication::ReportClosed() {
    if (!m_reportShowing)
        return;
    m_reportShowing = false;
    showNextReport();
}

} // namespace components
