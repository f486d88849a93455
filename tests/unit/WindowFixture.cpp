/*
 * Keeps one running program per test and drives its window by simulated arrow clicks and clock
 * advances. StartWindow can be called again in mid-test, since it ends the old window first. The
 * state variables are globals, so CurrentState works without the fixture.
 */
#include "WindowFixture.h"

#include "hosts/headless/SimulatedMouse.h"

#include "src/TransistorState.h"

#include <ostream>

namespace unit_test {

WindowTest::WindowTest() {
    StartWindow();
}

WindowTest::~WindowTest() {
    EndWindow();
}

void WindowTest::EndWindow() {
    program.reset();
    form = nullptr;
}

void WindowTest::StartWindow(std::unique_ptr<testing_support::FakeHost> newHost) {
    // The old program has to go before its host is replaced, because it was started on a reference
    // to that host.
    EndWindow();
    host = newHost ? std::move(newHost) : std::make_unique<testing_support::FakeHost>();
    jfet::Ugs = 0;
    jfet::Uds = 0;
    jfet::Pinched = 0;
    jfet::ChannelOpen = 0;
    program = jfet::Program::Start(*host);
    form = jfet::Form1;
}

void WindowTest::ClickUp(TUpDown& upDown) {
    headless::ClickArrow(*form, upDown, TUpDown::Arrow::Up);
}

void WindowTest::ClickDown(TUpDown& upDown) {
    headless::ClickArrow(*form, upDown, TUpDown::Arrow::Down);
}

// The targets must lie within the arrows' ranges, 0 to 4 and 0 to 8, or a loop keeps clicking at a
// limit.
void WindowTest::ReachState(int ugs, int uds) {
    while (form->UpDown1->Position() < ugs)
        GateUp();
    while (form->UpDown1->Position() > ugs)
        GateDown();
    while (form->UpDown2->Position() < uds)
        DrainUp();
    while (form->UpDown2->Position() > uds)
        DrainDown();
    ASSERT_EQ(form->UpDown1->Position(), ugs);
    ASSERT_EQ(form->UpDown2->Position(), uds);
}

void WindowTest::Ticks(int count) {
    for (int i = 0; i < count; ++i)
        host->Advance(form->Timer1->Interval());
}

TShape& WindowTest::Electron(int number) const {
    // Electron 7 is at index 0 and electron 35 at index 28.
    return *form->Electrons[std::size_t(number - 7)];
}

StateVariables CurrentState() {
    return {jfet::Ugs, jfet::Uds, jfet::Pinched, jfet::ChannelOpen};
}

std::ostream& operator<<(std::ostream& out, const StateVariables& s) {
    return out << "{Ugs " << s.Ugs << ", Uds " << s.Uds << ", Pinched " << s.Pinched << ", ChannelOpen "
               << s.ChannelOpen << '}';
}

} // namespace unit_test
