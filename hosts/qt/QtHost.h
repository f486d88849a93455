#pragma once

#include "components/Host.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>

class QWidget;

namespace qthost {

class FormWindow;
class PanelAccessibility;

// The component layer's host on Qt 6 Widgets: the clock, the one wake-up as a precise single-shot timer, the
// main form's window with the layer's accessibility model in Qt's accessibility, in the language of the
// system's locale, and the error report as a message box. A QApplication must exist while it runs.
class QtHost : public QObject, public components::Host {
  public:
    QtHost();
    ~QtHost() override;

    components::Millis Now() override;
    bool WakeAt(components::Millis at, components::Millis every) override;
    void OpenWindow(components::HostWindow& window) override;
    void CloseWindow(components::HostWindow& window) override;
    void Present(const components::Showing& showing) override;
    void ShowError(const std::string& title, const std::string& message) override;
    // Leaves Qt's event loop with the status.
    void Quit(int status) override;
    // Qt's accessibility event for the layer's change.
    void AccessibilityChanged(const components::AccessibleEvent& event) override;

    // A fixed whole factor for the window (a classroom zoom); 0 follows the screen.
    void SetFixedFactor(int factor) { m_fixedFactor = factor; }
    [[nodiscard]] int FixedFactor() const { return m_fixedFactor; }
    [[nodiscard]] FormWindow* MainWindow() const { return m_window.get(); }
    // The window as Qt's accessibility shows it, while it is open.
    [[nodiscard]] PanelAccessibility* Accessibility() const { return m_accessibility.get(); }

  protected:
    // The two places where the host asks the system for something; tests replace them to play a system
    // without timers, or to read the report without a modal box.
    virtual bool canStartTimer() { return true; }
    virtual void showMessageBox(QWidget* parent, const QString& title, const QString& message);

  private:
    QElapsedTimer m_clock;
    QTimer m_wakeUp;
    components::HostWindow* m_hostWindow = nullptr;
    std::unique_ptr<FormWindow> m_window;
    std::unique_ptr<PanelAccessibility> m_accessibility;
    int m_fixedFactor = 0;
};

} // namespace qthost
