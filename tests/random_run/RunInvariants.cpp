#include "RunInvariants.h"

#include "PanelPixels.h"
#include "WindowData.h"

#include "components/Timer.h"
#include "components/UpDown.h"
#include "src/Formulas.h"
#include "src/TransistorState.h"

#include <optional>
#include <sstream>
#include <string>

namespace random_run {

namespace {

using unit_test::kInterval;
using unit_test::kOperatingRow;
using unit_test::kShown;

// Collects the first broken invariant.
class Check {
  public:
    Check& that(bool holds, const std::string& what) {
        if (!holds && m_broken.empty())
            m_broken = what;
        return *this;
    }
    Check& that(const ::testing::AssertionResult& result, const std::string& context = "") {
        return that(bool(result), context + result.message());
    }
    [[nodiscard]] bool broken() const { return !m_broken.empty(); }
    [[nodiscard]] const std::string& what() const { return m_broken; }

  private:
    std::string m_broken;
};

template <typename Value>
std::string Differs(const char* what, const Value& actual, const Value& expected) {
    std::ostringstream text;
    text << what << " is " << actual << " instead of " << expected;
    return text.str();
}

void CheckState(Check& check, jfet::TForm1& form) {
    const int G = jfet::Ugs, D = jfet::Uds;
    check.that(G == form.UpDown1->Position(), Differs("Ugs", G, int(form.UpDown1->Position())))
        .that(D == form.UpDown2->Position(), Differs("Uds", D, int(form.UpDown2->Position())));
    check.that(G >= 0 && G <= 4 && D >= 0 && D <= 8, "the voltages left their range");
    if (check.broken())
        return;
    check.that(jfet::Pinched == (G + D > 4 ? 1 : 0), Differs("Pinched", jfet::Pinched, G + D > 4 ? 1 : 0))
        .that(jfet::ChannelOpen == (G < 4 ? 1 : 0), Differs("ChannelOpen", jfet::ChannelOpen, G < 4 ? 1 : 0))
        .that(form.Label1->Caption() == std::to_string(G) + " V", "Label1 says " + form.Label1->Caption())
        .that(form.Label2->Caption() == std::to_string(D) + " V", "Label2 says " + form.Label2->Caption())
        .that(form.Timer1->IsTicking() == unit_test::TimerRuns(G, D), "Timer1 runs when it must not, or not")
        .that(form.Timer1->Interval() == kInterval[G][D],
              Differs("Timer1's interval", form.Timer1->Interval(), kInterval[G][D]));
}

// The Top the last tick gave an electron at the Left it has now: the electron's path for that tick's bias,
// with the flags the voltages give; its home row before the first tick.
int TopLeftByLastTick(const std::optional<TickBias>& lastTick, int k, int left) {
    const int h = unit_test::kElectrons[std::size_t(k)].top;
    if (!lastTick)
        return h;
    const int G = lastTick->ugs, D = lastTick->uds;
    return h + jfet::ElectronTopOffset(G, D, G + D > 4 ? 1 : 0, G < 4 ? 1 : 0, h, left);
}

// Only ticks move the electrons, the hidden ones too. A tick leaves every electron it finds shown inside the
// channel, rows 65 to 138, and there it stays until the next tick, also when the voltages change; but one
// that the last tick found hidden stands where the paths for the higher U_GS led it, and when a lower U_GS
// shows it again before the next tick, it is shown there, outside the channel if need be (Top 61 or 139 for
// Shape32 after 3 V, 1 V). So the rows are asked of every electron the last tick found shown, and every
// electron must stand exactly where that tick put it.
void CheckElectrons(Check& check, const jfet::TForm1& form, const std::optional<TickBias>& lastTick) {
    const int G = jfet::Ugs;
    const int tickGate = lastTick ? lastTick->ugs : 0; // at start all are shown
    for (int n = 7; n <= 35; ++n) {
        const int k = n - 7;
        const components::TShape& electron = *form.Electrons[std::size_t(k)];
        const std::string name = "Shape" + std::to_string(n);
        const std::string top = std::to_string(electron.Top());
        check
            .that(electron.Visible() == kShown[std::size_t(G)][std::size_t(n)],
                  name + (electron.Visible() ? " shows" : " is hidden"))
            .that(electron.Left() >= 184 && electron.Left() <= 415,
                  name + " left the channel at Left " + std::to_string(electron.Left()));
        if (!lastTick)
            check.that(electron.Left() == unit_test::kElectrons[std::size_t(k)].left,
                       name + " moved before the first tick");
        if (kShown[std::size_t(tickGate)][std::size_t(n)])
            check.that(electron.Top() >= 65 && electron.Top() <= 138,
                       name + " left the channel block at Top " + top);
        const int expected = TopLeftByLastTick(lastTick, k, electron.Left());
        check.that(electron.Top() == expected,
                   name + " is off its path at Top " + top + " instead of " + std::to_string(expected));
    }
}

void CheckSeam(Check& check, RunWindow& run) {
    headless::HeadlessHost& host = run.Host();
    jfet::TForm1& form = run.Form();
    check
        .that(host.errors.empty(), host.errors.empty() ? "" : "an error was reported: " + host.errors.front())
        .that(host.WakeUpAt() > host.Now(), "a wake-up that fell due has not come")
        .that((host.RunningTimers() > 0) == (host.WakeUpAt() != components::kNoWakeUp),
              "a wake-up is asked for although no timer runs, or none although one runs");
    if (!run.Window().HoldsPointer())
        check.that(form.UpDown1->PressedArrow() == components::TUpDown::Arrow::None &&
                       form.UpDown2->PressedArrow() == components::TUpDown::Arrow::None,
                   "an arrow stays pressed while nothing holds the pointer");
    check.that(form.Marked().isEmpty(), "an area was left unpainted")
        .that(run.ShowPresented(), "an area was presented outside the panel")
        .that(unit_test::SameFrame(run.Window().Frame(), run.Screen()),
              "the screen differs from the frame: ");
}

} // namespace

std::string BrokenInvariant(RunWindow& run) {
    Check check;
    CheckState(check, run.Form());
    if (!check.broken())
        CheckElectrons(check, run.Form(), run.Ticks().LastTick());
    if (!check.broken())
        CheckSeam(check, run);
    if (!check.broken()) {
        const int G = jfet::Ugs, D = jfet::Uds;
        check
            .that(unit_test::DiagramShowsOnlyMarkerAt(run.Window().Frame(),
                                                      {unit_test::OperatingColumn(D), kOperatingRow[G][D]}))
            .that(unit_test::MeterShowsOnlyNeedleTo(run.Window().Frame(),
                                                    unit_test::NeedleTipForRow(kOperatingRow[G][D])))
            .that(unit_test::FrameMatchesFullRepaint(run.Form()));
    }
    run.ShowPresented(); // the full repaint's areas
    return check.what();
}

} // namespace random_run
