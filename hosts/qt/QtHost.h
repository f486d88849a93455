#pragma once

#include "components/Host.h"

#include <QObject>
#include <QString>

#include <memory>
#include <unordered_map>

class QWidget;

namespace qthost {

class FormWindow;

// The component layer's host on Qt 6 Widgets: the main form's window, its pixels on screen, system timers
// precise to the millisecond and the error report as a message box. A QApplication must exist while it
// starts timers or shows windows.
class QtHost : public QObject, public components::Host {
  public:
    QtHost();
    ~QtHost() override;

    components::SystemTimerId StartSystemTimer(int intervalMs,
                                               components::SystemTimerClient& client) override;
    void StopSystemTimer(components::SystemTimerId id) override;
    void Present(const components::Rect& area) override;
    void ShowError(const std::string& message) override;
    // Shows the main form's window and runs Qt's event loop until the window is closed.
    int RunMessageLoop(components::TForm& mainForm) override;

    // The first two steps of RunMessageLoop, for those who run the events themselves: makes the form's
    // window, paints the whole panel and shows it.
    FormWindow& ShowMainWindow(components::TForm& mainForm);
    // Closes and destroys the main form's window, if there is one.
    void DestroyMainWindow();
    [[nodiscard]] FormWindow* MainWindow() const { return m_window.get(); }
    [[nodiscard]] std::size_t RunningTimers() const { return m_timerClients.size(); }

  protected:
    void timerEvent(QTimerEvent* event) override;

    // The two places where the host asks the system for something; tests replace them to play a system
    // without timers, or to read the report without a modal box.
    // Returns Qt's timer id, 0 when no timer can be had.
    virtual int startQtTimer(int intervalMs);
    virtual void showMessageBox(QWidget* parent, const QString& message);

  private:
    std::unique_ptr<FormWindow> m_window;
    std::unordered_map<int, components::SystemTimerClient*> m_timerClients;
};

} // namespace qthost
