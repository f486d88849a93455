// A long seeded run of random clicks, held arrows and waits, with the window checked against what must
// always hold after every event.
#include "PanelPixels.h"
#include "WindowData.h"
#include "WindowFixture.h"

#include "src/TransistorState.h"
#include "tests/support/PortableRandom.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace unit_test {
namespace {

using testing_support::PortableRandom;

class RandomRun : public WindowTest {
  protected:
    // One random event; returns what it did, for the failure output.
    std::string RandomEvent(PortableRandom& random) {
        switch (random.between(0, 9)) {
        case 0:
        case 1:
            GateUp();
            return "gate up";
        case 2:
        case 3:
            GateDown();
            return "gate down";
        case 4:
        case 5:
            DrainUp();
            return "drain up";
        case 6:
            DrainDown();
            return "drain down";
        case 7: {
            // Hold an arrow for a while: a press, the auto-repeat, the release.
            TUpDown& upDown = random.oneIn(2) ? *form->UpDown1 : *form->UpDown2;
            const bool upper = random.oneIn(2);
            const int x = upDown.Left() + upDown.Width() / 2;
            const int y = upDown.Top() + (upper ? 3 : upDown.Height() - 3);
            const int ms = 100 + random.between(1, 250) * 4;
            form->MouseDown(x, y);
            host->Advance(ms);
            form->MouseUp(x, y);
            return "hold " + upDown.Name() + (upper ? " up" : " down") + " for " + std::to_string(ms) + " ms";
        }
        default: {
            const int ms = random.between(1, 250);
            host->Advance(ms);
            return "wait " + std::to_string(ms) + " ms";
        }
        }
    }

    void CheckInvariants() {
        const int G = jfet::Ugs, D = jfet::Uds;
        ASSERT_EQ(G, form->UpDown1->Position());
        ASSERT_EQ(D, form->UpDown2->Position());
        ASSERT_EQ(CurrentState(), (StateVariables{G, D, G + D > 4 ? 1 : 0, G < 4 ? 1 : 0}));
        ASSERT_EQ(form->Label1->Caption(), std::to_string(G) + " V");
        ASSERT_EQ(form->Label2->Caption(), std::to_string(D) + " V");
        ASSERT_EQ(form->Timer1->IsTicking(), TimerRuns(G, D));
        ASSERT_EQ(form->Timer1->Interval(), kInterval[G][D]);
        ASSERT_TRUE(host->errors.empty());
        for (int n = 7; n <= 35; ++n)
            ASSERT_EQ(Electron(n).Visible(), kShown[std::size_t(G)][std::size_t(n)]) << "Shape" << n;
        for (const TShape* electron : form->Electrons) {
            ASSERT_GE(electron->Left(), 184) << electron->Name();
            ASSERT_LE(electron->Left(), 415) << electron->Name();
            // Inside the channel block while the timer runs.
            if (electron->Visible() && form->Timer1->IsTicking()) {
                ASSERT_GE(electron->Top(), 65) << electron->Name();
                ASSERT_LE(electron->Top(), 138) << electron->Name();
            }
        }
        ASSERT_TRUE(form->Marked().isEmpty()) << "an area was left unpainted";
        ASSERT_TRUE(DiagramShowsOnlyMarkerAt(Frame(), {OperatingColumn(D), kOperatingRow[G][D]}));
        ASSERT_TRUE(MeterShowsOnlyNeedleTo(Frame(), NeedleTipForRow(kOperatingRow[G][D])));
        ASSERT_TRUE(FrameMatchesFullRepaint(*form));
    }
};

TEST_F(RandomRun, InvariantsHoldAfterEveryEvent) {
    PortableRandom random(20240607);
    // ChannelOpen holds its start value 0 until the first click recomputes it; from then on both flags
    // follow the voltages.
    DrainUp();
    DrainDown();
    std::ostringstream history;
    for (int event = 0; event < 600; ++event) {
        const std::string what = RandomEvent(random);
        history << event << ": " << what << " -> Ugs " << jfet::Ugs << ", Uds " << jfet::Uds << '\n';
        SCOPED_TRACE("event " + std::to_string(event) + ": " + what);
        CheckInvariants();
        if (HasFatalFailure()) {
            ADD_FAILURE() << "events so far:\n" << history.str();
            return;
        }
    }
}

} // namespace
} // namespace unit_test
