#include "QtHost.h"

#include "FormWindow.h"
#include "PanelAccessibility.h"

#include "components/HostWindow.h"

#include <QApplication>
#include <QLocale>
#include <QMessageBox>

#include <algorithm>

namespace qthost {

QtHost::QtHost() {
    m_clock.start();
    // A precise timer keeps to the millisecond, so a 20 ms timer ticks 50 times a second.
    m_wakeUp.setTimerType(Qt::PreciseTimer);
    m_wakeUp.setSingleShot(true);
    connect(&m_wakeUp, &QTimer::timeout, this, [this] {
        if (m_hostWindow)
            m_hostWindow->Wake();
    });
}

QtHost::~QtHost() = default;

components::Millis QtHost::Now() {
    return m_clock.elapsed();
}

// A single-shot timer each time: Qt's timers are cheap to set, so a series needs nothing of its own.
bool QtHost::WakeAt(components::Millis at, components::Millis) {
    if (at == components::kNoWakeUp) {
        m_wakeUp.stop();
        return true;
    }
    if (!canStartTimer())
        return false;
    const components::Millis wait = std::clamp<components::Millis>(at - Now(), 0, 24 * 3600 * 1000);
    m_wakeUp.start(int(wait));
    return true;
}

// The accessibility factory is installed before the window is made, so that Qt never takes the window for a
// plain widget; the language is the one the system's locale shows its texts in (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG), or the default locale's where a program set one.
void QtHost::OpenWindow(components::HostWindow& window) {
    m_hostWindow = &window;
    window.SetFixedFactor(m_fixedFactor);
    const QLocale locale;
    window.Accessibility().SetLanguageTag(locale.uiLanguages().value(0, locale.name()).toStdString());
    PanelAccessibility::InstallFactory();
    m_window = std::make_unique<FormWindow>(window);
    m_accessibility = std::make_unique<PanelAccessibility>(*m_window->viewport(), window);
    m_window->open();
}

void QtHost::CloseWindow(components::HostWindow& window) {
    if (m_hostWindow != &window)
        return;
    m_accessibility.reset();
    m_window.reset();
    m_hostWindow = nullptr;
    m_wakeUp.stop();
}

void QtHost::Present(const components::Showing& showing) {
    if (m_window)
        m_window->present(showing);
}

void QtHost::ShowError(const std::string& title, const std::string& message) {
    // The box's own loop delivers the wake-ups and paints behind it; the window takes no input meanwhile.
    showMessageBox(m_window.get(), QString::fromStdString(title), QString::fromStdString(message));
    if (m_hostWindow)
        m_hostWindow->ReportClosed();
}

void QtHost::showMessageBox(QWidget* parent, const QString& title, const QString& message) {
    QMessageBox::critical(parent, title, message);
}

void QtHost::AccessibilityChanged(const components::AccessibleEvent& event) {
    if (m_accessibility)
        m_accessibility->tell(event);
}

void QtHost::Quit(int status) {
    QCoreApplication::exit(status);
}

} // namespace qthost
