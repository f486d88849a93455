// All 45 settings of the two voltages, each reached by clicks from the start: what the handlers leave behind.
#include "PanelPixels.h"
#include "WindowData.h"
#include "WindowFixture.h"

#include "src/TransistorState.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace unit_test {
namespace {

struct Bias {
    int ugs;
    int uds;
};

std::ostream& operator<<(std::ostream& out, const Bias& b) {
    return out << "{Ugs " << b.ugs << ", Uds " << b.uds << '}';
}

std::vector<Bias> AllSettings() {
    std::vector<Bias> all;
    for (int ugs = 0; ugs <= 4; ++ugs)
        for (int uds = 0; uds <= 8; ++uds)
            all.push_back({ugs, uds});
    return all;
}

std::string SettingName(const ::testing::TestParamInfo<Bias>& info) {
    return "Ugs" + std::to_string(info.param.ugs) + "_Uds" + std::to_string(info.param.uds);
}

class EveryState : public WindowTest, public ::testing::WithParamInterface<Bias> {
  protected:
    void SetUp() override {
        // From the start, up to one past the setting and back, so that every handler's last run sets it.
        const Bias b = GetParam();
        ReachState(std::min(b.ugs + 1, 4), std::min(b.uds + 1, 8));
        ReachState(b.ugs, b.uds);
    }
    [[nodiscard]] int G() const { return GetParam().ugs; }
    [[nodiscard]] int D() const { return GetParam().uds; }
};

TEST_P(EveryState, ReadoutsAndFlags) {
    EXPECT_EQ(form->Label1->Caption(), std::to_string(G()) + " V");
    EXPECT_EQ(form->Label2->Caption(), std::to_string(D()) + " V");
    EXPECT_EQ(CurrentState(), (StateVariables{G(), D(), G() + D() > 4 ? 1 : 0, G() < 4 ? 1 : 0}));
}

TEST_P(EveryState, TimerAndInterval) {
    EXPECT_EQ(form->Timer1->Enabled(), TimerRuns(G(), D()));
    EXPECT_EQ(form->Timer1->IsTicking(), TimerRuns(G(), D()));
    EXPECT_EQ(form->Timer1->Interval(), kInterval[G()][D()]);
    EXPECT_TRUE(host->errors.empty());
    // Running, it ticks exactly once per interval.
    const int left = form->Shape7->Left();
    host->Advance(kInterval[G()][D()] - 1);
    EXPECT_EQ(form->Shape7->Left(), left);
    host->Advance(1);
    EXPECT_EQ(form->Shape7->Left(), TimerRuns(G(), D()) ? left + 1 : left);
}

TEST_P(EveryState, EndBlocks) {
    const SourceEndBlocks& source = kSourceEndBlocks[std::size_t(G())];
    const int sourceWidth = 8 * G();
    const int sourceLeft = 230 - sourceWidth;
    if (G() > 0) {
        EXPECT_EQ(sourceLeft, source.firstColumn);
        EXPECT_EQ(sourceLeft + sourceWidth - 1, source.lastColumn);
    }
    EXPECT_EQ(form->Shape1->BoundsRect(), (Rect{sourceLeft, source.upperFirstRow, sourceWidth,
                                                source.upperLastRow - source.upperFirstRow + 1}));
    EXPECT_EQ(form->Shape3->BoundsRect(), (Rect{sourceLeft, source.lowerFirstRow, sourceWidth,
                                                source.lowerLastRow - source.lowerFirstRow + 1}));

    const Size drain = kDrainEndBlocks[G()][D()];
    EXPECT_EQ(form->Shape2->BoundsRect(), (Rect{372, 43, drain.width, drain.height}));
    EXPECT_EQ(form->Shape4->BoundsRect(), (Rect{372, 165 - drain.height, drain.width, drain.height}));
}

TEST_P(EveryState, ElectronsShown) {
    for (int n = 7; n <= 35; ++n)
        EXPECT_EQ(Electron(n).Visible(), kShown[std::size_t(G())][std::size_t(n)]) << "Shape" << n;
}

TEST_P(EveryState, MarkerAndNeedle) {
    EXPECT_TRUE(DiagramShowsOnlyMarkerAt(Frame(), {OperatingColumn(D()), kOperatingRow[G()][D()]}));
    EXPECT_TRUE(MeterShowsOnlyNeedleTo(Frame(), NeedleTipForRow(kOperatingRow[G()][D()])));
}

TEST_P(EveryState, BlocksAreDrawnSilver) {
    for (TShape* block : {form->Shape1, form->Shape2, form->Shape3, form->Shape4}) {
        const Rect r = block->BoundsRect();
        for (int y = r.y; y < r.bottom(); ++y)
            for (int x = r.x; x < r.right(); ++x)
                if (!UnderVisibleElectron(*form, x, y)) {
                    ASSERT_EQ(At(x, y), kSilver) << block->Name() << " at panel (" << x << ", " << y << ")";
                }
    }
}

TEST_P(EveryState, FrameIsAFullRepaintOfTheState) {
    EXPECT_TRUE(form->Marked().isEmpty());
    EXPECT_TRUE(FrameMatchesFullRepaint(*form));
}

// The electrons cross the depletion drawing, which keeps what it drew: after ticks, and after a whole cycle
// of an electron, the frame is still what the handlers draw afresh.
TEST_P(EveryState, AfterTicksTheFrameIsAFullRepaint) {
    for (int ticks : {1, 4, 232}) {
        Ticks(ticks);
        ASSERT_TRUE(FrameMatchesFullRepaint(*form)) << "after " << ticks << " more ticks";
    }
}

// A click redraws the kept depletion drawing for the new state, whichever way the voltage went.
TEST_P(EveryState, AClickRedrawsTheDepletionDrawing) {
    ASSERT_TRUE(form->PaintBox1->KeepDrawing);
    G() < 4 ? GateUp() : GateDown();
    Ticks(2);
    EXPECT_TRUE(FrameMatchesFullRepaint(*form)) << "after a gate click";
    D() < 8 ? DrainUp() : DrainDown();
    Ticks(2);
    EXPECT_TRUE(FrameMatchesFullRepaint(*form)) << "after a drain click";
}

INSTANTIATE_TEST_SUITE_P(AllSettings, EveryState, ::testing::ValuesIn(AllSettings()), SettingName);

// A change of U_DS never moves the source-end blocks; they follow U_GS alone. (Before the first click they
// stand where the layout put them, 0 wide at column 222; any click lays them out for the state.)
TEST_F(WindowTest, DrainClicksNeverMoveTheSourceEndBlocks) {
    for (int ugs = 0; ugs <= 4; ++ugs) {
        ReachState(ugs, 0);
        const Rect upper{230 - 8 * ugs, 43, 8 * ugs, 4 * ugs + 28};
        const Rect lower{230 - 8 * ugs, 165 - (4 * ugs + 28), 8 * ugs, 4 * ugs + 28};
        for (int step = 0; step < 16; ++step) {
            step < 8 ? DrainUp() : DrainDown();
            ASSERT_EQ(form->Shape1->BoundsRect(), upper) << "Ugs " << ugs << ", Uds " << jfet::Uds;
            ASSERT_EQ(form->Shape3->BoundsRect(), lower) << "Ugs " << ugs << ", Uds " << jfet::Uds;
        }
    }
}

// The largest blocks, at 3 V and 8 V, in panel columns and rows.
TEST_F(WindowTest, LargestDrainEndBlocks) {
    ReachState(3, 8);
    EXPECT_EQ(form->Shape2->BoundsRect(), (Rect{372, 43, 406 - 372 + 1, 100 - 43 + 1}));
    EXPECT_EQ(form->Shape4->BoundsRect(), (Rect{372, 107, 406 - 372 + 1, 164 - 107 + 1}));
}

} // namespace
} // namespace unit_test
