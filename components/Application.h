#pragma once

#include "Form.h"
#include "Host.h"
#include "HostWindow.h"
#include "Object.h"
#include "TimerQueue.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace components {

// The program: it makes the windows, keeps the timers on the host's clock, hands the main window to the host
// and shows the standard error report for an error that escapes a handler.
class TApplication : public TComponent {
  public:
    explicit TApplication(Host& host);
    ~TApplication() override;

    void Initialize() {}

    // Creates a window of class F, sets `reference` to it and runs its OnCreate as the last step of its
    // creation. The first window created becomes the main window.
    template <class F>
    void CreateForm(F*& reference) {
        auto form = std::make_unique<F>(*this);
        reference = form.get();
        m_forms.push_back(std::move(form));
        if (!m_mainForm)
            m_mainForm = reference;
        reference->DoCreate();
    }

    // Paints the main window whole and hands it to the host, which shows it. Returns at once: from here the
    // host's event loop runs the program until the window is closed.
    void Run();

    // The standard error report, titled as the main window. While one shows, a further one waits until it
    // is closed.
    void ShowException(const std::string& message);
    // The host's report was closed by the user: the next waiting one shows.
    void ReportClosed();
    [[nodiscard]] bool ReportShowing() const { return m_reportShowing; }

    // A form's paint is done: the main window presents it, once it is open.
    void PresentPaint(const TForm& form, std::span<const Rect> painted);
    // A change a form noted for assistive technology: the main window tells its host, once it is open.
    void AccessibleChanged(const TForm& form, AccessibleChange change, const TComponent* about);

    [[nodiscard]] Host& GetHost() const { return m_host; }
    [[nodiscard]] TimerQueue& Timers() { return m_timers; }
    [[nodiscard]] TForm* MainForm() const { return m_mainForm; }
    // The main window as the host shows it, once Run has handed it over.
    [[nodiscard]] HostWindow* MainWindow() const { return m_mainWindow.get(); }

  private:
    void showNextReport();

    Host& m_host;
    TimerQueue m_timers;
    std::vector<std::unique_ptr<TForm>> m_forms;
    TForm* m_mainForm = nullptr;
    std::unique_ptr<HostWindow> m_mainWindow;
    // Oldest first. Reports are few and rare: a vector, whose front is taken by moving the rest, costs the
    // WebAssembly module less than a deque would.
    std::vector<std::string> m_waitingReports;
    bool m_reportShowing = false;
    bool m_inShowError = false;
};

} // namespace components
