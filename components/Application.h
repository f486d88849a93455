#pragma once

#include "Form.h"
#include "Host.h"
#include "Object.h"

#include <memory>
#include <string>
#include <vector>

namespace components {

// The program: it makes the windows, runs the message loop until the main window closes, and shows the
// standard error report for an error that escapes a handler.
class TApplication : public TComponent {
  public:
    explicit TApplication(Host& host) : m_host(host) {}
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

    // Shows the main window and handles events until it is closed. Returns the exit status.
    int Run();

    void ShowException(const std::string& message);

    [[nodiscard]] Host& GetHost() const { return m_host; }
    [[nodiscard]] TForm* MainForm() const { return m_mainForm; }

  private:
    Host& m_host;
    std::vector<std::unique_ptr<TForm>> m_forms;
    TForm* m_mainForm = nullptr;
};

} // namespace components
