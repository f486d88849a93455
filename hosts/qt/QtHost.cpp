#include "QtHost.h"

#include "FormWindow.h"
#include "PanelView.h"

#include "components/Form.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimerEvent>

namespace qthost {

QtHost::QtHost() = default;

QtHost::~QtHost() {
    DestroyMainWindow();
    for (const auto& [id, client] : m_timerClients)
        killTimer(id);
}

components::SystemTimerId QtHost::StartSystemTimer(int intervalMs, components::SystemTimerClient& client) {
    int id = startQtTimer(intervalMs);
    if (id == 0)
        return components::kNoSystemTimer;
    m_timerClients[id] = &client;
    return id;
}

void QtHost::StopSystemTimer(components::SystemTimerId id) {
    if (m_timerClients.erase(id) > 0)
        killTimer(id);
}

int QtHost::startQtTimer(int intervalMs) {
    // A precise timer keeps its period to the millisecond: a 20 ms timer ticks 50 times a second.
    return startTimer(intervalMs, Qt::PreciseTimer);
}

void QtHost::timerEvent(QTimerEvent* event) {
    auto it = m_timerClients.find(event->timerId());
    if (it == m_timerClients.end())
        return;
    // The tick may stop or start timers, this one included, so nothing of the map is used after it.
    components::SystemTimerClient* client = it->second;
    client->SystemTimerTick();
}

void QtHost::Present(const components::Rect& area) {
    // Before the window exists (the form paints while it is created) there is nothing to show yet; the
    // window paints the whole panel when it opens.
    if (m_window)
        m_window->view().showPanelArea(area);
}

void QtHost::ShowError(const std::string& message) {
    // The form has let go of a held arrow before it reports; the modal box blocks the window for the rest.
    showMessageBox(m_window.get(), QString::fromStdString(message));
}

void QtHost::showMessageBox(QWidget* parent, const QString& message) {
    // The report carries the program's title, which is its window's.
    QString title = parent ? parent->windowTitle() : QGuiApplication::applicationDisplayName();
    QMessageBox::critical(parent, title, message);
}

FormWindow& QtHost::ShowMainWindow(components::TForm& mainForm) {
    DestroyMainWindow();
    m_window = std::make_unique<FormWindow>(mainForm);
    mainForm.InvalidateAll();
    mainForm.PaintMarkedAreas();
    m_window->moveToDesignedPlace();
    m_window->show();
    return *m_window;
}

void QtHost::DestroyMainWindow() {
    if (!m_window)
        return;
    m_window->hide();
    m_window.reset();
}

int QtHost::RunMessageLoop(components::TForm& mainForm) {
    ShowMainWindow(mainForm);
    // Closing the window, the last one, ends the loop; nothing is saved.
    QApplication::setQuitOnLastWindowClosed(true);
    int status = QApplication::exec();
    DestroyMainWindow();
    return status;
}

} // namespace qthost
