/*
 * Starts the program from zeroed state on a headless host, and on each ShowPresented call copies
 * just the frame areas the host has recorded onto a separate screen bitmap.
 */
#include "RunWindow.h"

#include "src/TransistorState.h"

#include <algorithm>

namespace random_run {

namespace {

std::unique_ptr<jfet::Program> StartFresh(headless::HeadlessHost& host, double density) {
    // These globals outlive an earlier run in the same process, so they are reset before the
    // program starts.
    jfet::Ugs = 0;
    jfet::Uds = 0;
    jfet::Pinched = 0;
    jfet::ChannelOpen = 0;
    std::unique_ptr<jfet::Program> program = jfet::Program::Start(host);
    program->Window().SetScreen(density, 1.0);
    return program;
}

} // namespace

RunWindow::RunWindow(double density)
    : m_program(StartFresh(m_host, density)), m_screen(Window().Frame().width(), Window().Frame().height()) {
    m_ticks.Watch(*Form().Timer1);
    ShowPresented();
}

double RunWindow::UnitsAt(int panelCoordinate) const {
    // At 2 units per panel pixel, coordinate 3 gives 7, the middle of 6 to 8.
    return (panelCoordinate + 0.5) * Window().Scale().unitsPerPanelPixel();
}

bool RunWindow::ShowPresented() {
    const drawing::Bitmap& frame = Window().Frame();
    const drawing::Rect panel{0, 0, frame.width(), frame.height()};
    bool inside = true;
    for (const components::FramePut& put : m_host.puts) {
        const drawing::Rect& area = put.source;
        // An area that sticks out differs from its intersection with the panel; the part inside is
        // still copied.
        inside = inside && panel.intersected(area) == area;
        const drawing::Rect shown = panel.intersected(area);
        for (int y = shown.y; y < shown.bottom(); ++y)
            std::copy_n(frame.scanline(y) + shown.x, shown.width, m_screen.scanline(y) + shown.x);
    }
    m_host.presented.clear();
    m_host.puts.clear();
    return inside;
}

} // namespace random_run
