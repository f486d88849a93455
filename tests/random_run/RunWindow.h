#pragma once

#include "TickWatch.h"

#include "components/HostWindow.h"
#include "drawing/Bitmap.h"
#include "hosts/headless/HeadlessHost.h"
#include "src/JFET.h"
#include "src/Program.h"

#include <memory>

namespace random_run {

// The program on the headless host, driven only through the host seam, with the screen as a host shows it:
// the frame's pixels copied in wherever an area was presented, nowhere else; and a watch on its timer, since
// the electrons stand where the last tick left them, which the state after an event does not tell.
class RunWindow {
  public:
    // On a screen of `density` whose window units are device pixels, as a per-monitor aware desktop host
    // has them: at 2 every panel pixel is 2 x 2 window units. Starts with the program-wide state at 0, as a
    // new process has it.
    explicit RunWindow(double density);
    RunWindow(const RunWindow&) = delete;
    RunWindow& operator=(const RunWindow&) = delete;

    [[nodiscard]] headless::HeadlessHost& Host() { return m_host; }
    [[nodiscard]] components::HostWindow& Window() const { return m_program->Window(); }
    [[nodiscard]] jfet::TForm1& Form() const { return *jfet::Form1; }
    // The bias of the program's last tick.
    [[nodiscard]] const TickWatch& Ticks() const { return m_ticks; }
    // Window units of the centre of a panel pixel.
    [[nodiscard]] double UnitsAt(int panelCoordinate) const;

    // Copies the areas presented since the last call from the frame onto the screen. Returns false when an
    // area reached outside the panel.
    bool ShowPresented();
    [[nodiscard]] const drawing::Bitmap& Screen() const { return m_screen; }

  private:
    headless::HeadlessHost m_host; // outlives the program
    TickWatch m_ticks;             // so does the watch that the program's timer calls
    std::unique_ptr<jfet::Program> m_program;
    drawing::Bitmap m_screen;
};

} // namespace random_run
