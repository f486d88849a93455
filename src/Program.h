#pragma once

#include "components/Application.h"
#include "components/Host.h"
#include "components/HostWindow.h"

#include <memory>

namespace jfet {

// The running program: the application, on the heap, with its one window. Starting it initialises the
// application, creates the main window (its FormCreate the last step of creation) and hands the window to the
// host; the host's event loop runs it from there. The window is closed when the handle goes. Only one program
// runs at a time: its state is program-wide.
class Program {
  public:
    static std::unique_ptr<Program> Start(components::Host& host);
    ~Program();

    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    [[nodiscard]] components::HostWindow& Window() const;
    [[nodiscard]] components::TApplication& Application() const { return *m_application; }

  private:
    explicit Program(components::Host& host);

    std::unique_ptr<components::TApplication> m_application;
};

} // namespace jfet
