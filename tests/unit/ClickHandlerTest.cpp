// The two click handlers: what each step does, in which order, and the window they leave behind.
#include "PaintRecorder.h"
#include "PanelPixels.h"
#include "WindowData.h"
#include "WindowFixture.h"

#include "src/TransistorState.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace unit_test {
namespace {

using components::btNext;
using components::btPrev;
using components::TPoint;

class ClickHandler : public WindowTest {};

TEST_F(ClickHandler, FirstClickOnTheDrainArrow) {
    DrainUp();

    EXPECT_EQ(form->UpDown2->Position(), 1);
    EXPECT_EQ(form->Label2->Caption(), "1 V");
    EXPECT_EQ(form->Label2->BoundsRect(), (Rect{296, 210, 28, 20}));
    EXPECT_EQ(CurrentState(), (StateVariables{0, 1, 0, 1}));
    EXPECT_TRUE(form->Timer1->Enabled());
    EXPECT_EQ(form->Timer1->Interval(), 75);
    EXPECT_TRUE(form->Timer1->IsTicking());
    EXPECT_EQ(form->Shape2->BoundsRect(), (Rect{372, 43, 4, 32}));
    EXPECT_EQ(form->Shape4->BoundsRect(), (Rect{372, 133, 4, 32}));
    EXPECT_EQ(form->Shape1->Width(), 0);
    EXPECT_EQ(form->Shape3->Width(), 0);
    EXPECT_TRUE(DiagramShowsOnlyMarkerAt(Frame(), {96, 195}));
    EXPECT_TRUE(MeterShowsOnlyNeedleTo(Frame(), {12, 18}));
    EXPECT_TRUE(host->errors.empty());
    EXPECT_TRUE(FrameMatchesFullRepaint(*form));
}

TEST_F(ClickHandler, ReadoutKeepsItsLeftEdgeAndSizesToItsText) {
    ReachState(3, 0);
    GateUp();
    EXPECT_EQ(form->Label1->Caption(), "4 V");
    EXPECT_EQ(form->Label1->Left(), 96);
    EXPECT_EQ(form->Label1->Top(), 58);
    EXPECT_EQ(form->Label1->Height(), 20);
    for (int uds = 1; uds <= 8; ++uds) {
        DrainUp();
        EXPECT_EQ(form->Label2->Caption(), std::to_string(uds) + " V");
        EXPECT_EQ(form->Label2->Left(), 296);
        EXPECT_EQ(form->Label2->Top(), 210);
    }
}

// A click at a limit changes nothing and runs no handler.
TEST_F(ClickHandler, ClickAtALimitRunsNoHandler) {
    PaintRecorder paints(*form);
    const Bitmap before = Frame();
    DrainDown();
    GateDown();
    EXPECT_TRUE(paints.Paints().empty());
    EXPECT_EQ(form->UpDown1->Position(), 0);
    EXPECT_EQ(form->UpDown2->Position(), 0);
    EXPECT_EQ(CurrentState(), (StateVariables{0, 0, 0, 0})) << "no handler ran, so ChannelOpen is still 0";
    EXPECT_TRUE(SameFrame(before, Frame()));

    ReachState(4, 8);
    paints.Clear();
    GateUp();
    DrainUp();
    EXPECT_TRUE(paints.Paints().empty());
    EXPECT_EQ(form->UpDown1->Position(), 4);
    EXPECT_EQ(form->UpDown2->Position(), 8);
    EXPECT_EQ(form->Label1->Caption(), "4 V");
    EXPECT_EQ(form->Label2->Caption(), "8 V");
}

// Each click repaints the three boxes once, in the order depletion layers, marker, needle.
TEST_F(ClickHandler, RepaintsTheThreeBoxesInOrder) {
    PaintRecorder paints(*form);
    DrainUp();
    EXPECT_EQ(paints.Paints(), (std::vector<std::string>{"PaintBox1", "PaintBox2", "PaintBox3"}));
    paints.Clear();
    GateUp();
    EXPECT_EQ(paints.Paints(), (std::vector<std::string>{"PaintBox1", "PaintBox2", "PaintBox3"}));
}

// Called on its own, outside any event, the handler has painted the whole new state by the time it returns:
// its Repaints paint at once, the first one with the readout and blocks marked before it.
TEST_F(ClickHandler, HandlerLeavesTheWindowPaintedWhenItReturns) {
    host->presented.clear();
    form->UpDown2->SetPosition(1);
    form->UpDown2Click(form->UpDown2, btNext);

    EXPECT_TRUE(form->Marked().isEmpty()) << "something is left to be painted after the handler";
    EXPECT_TRUE(DiagramShowsOnlyMarkerAt(Frame(), {96, 195}));
    EXPECT_TRUE(MeterShowsOnlyNeedleTo(Frame(), {12, 18}));
    EXPECT_TRUE(FrameMatchesFullRepaint(*form));
}

// By the time the second box repaints, the first Repaint has already painted the new readout and blocks.
TEST_F(ClickHandler, FirstRepaintPaintsTheReadoutAndBlocks) {
    const Rect readout = form->Label2->BoundsRect();
    const Bitmap atStart = Frame();
    bool looked = false;
    PaintRecorder paints(*form, [&](const std::string& box) {
        if (box != "PaintBox2" || looked)
            return;
        looked = true;
        EXPECT_FALSE(SameArea(atStart, Frame(), readout)) << "the readout still shows 0 V";
        for (const Rect& block : {Rect{372, 43, 4, 32}, Rect{372, 133, 4, 32}})
            for (int y = block.y; y < block.bottom(); ++y)
                for (int x = block.x; x < block.right(); ++x)
                    if (!UnderVisibleElectron(*form, x, y)) {
                        ASSERT_EQ(At(x, y), kSilver) << "block not painted at (" << x << ", " << y << ")";
                    }
    });
    DrainUp();
    EXPECT_TRUE(looked);
}

// The two readouts draw the same text alike; a new caption changes the pixels, the old one brings them back.
TEST_F(ClickHandler, ReadoutPixelsFollowTheCaption) {
    const Rect gate = form->Label1->BoundsRect();
    const Rect drain = form->Label2->BoundsRect();
    auto sameText = [&] {
        for (int y = 0; y < gate.height; ++y)
            for (int x = 0; x < gate.width; ++x)
                if (At(gate.x + x, gate.y + y) != At(drain.x + x, drain.y + y))
                    return false;
        return true;
    };
    EXPECT_TRUE(sameText()) << "both say 0 V";
    DrainUp();
    EXPECT_FALSE(sameText()) << "1 V looks like 0 V";
    GateUp();
    EXPECT_TRUE(sameText()) << "both say 1 V";
    DrainDown();
    GateDown();
    EXPECT_TRUE(sameText()) << "both say 0 V again";
}

TEST_F(ClickHandler, PresentsTheAreasItPainted) {
    host->presented.clear();
    form->UpDown2->SetPosition(1);
    form->UpDown2Click(form->UpDown2, btNext);

    const std::vector<Rect> presented = host->presented;
    ASSERT_GE(presented.size(), 3u);
    // The last two Repaints each paint exactly their own box.
    EXPECT_EQ(presented[presented.size() - 2], kDiagramBox);
    EXPECT_EQ(presented[presented.size() - 1], kMeterBox);
    // The first one painted the channel box with the new readout and blocks.
    auto coveredByFirst = [&](int x, int y) {
        for (std::size_t i = 0; i + 2 < presented.size(); ++i)
            if (presented[i].contains(x, y))
                return true;
        return false;
    };
    for (const Rect& area :
         {kChannelBox, Rect{296, 210, 28, 20}, Rect{372, 43, 4, 32}, Rect{372, 133, 4, 32}})
        for (int y = area.y; y < area.bottom(); ++y)
            for (int x = area.x; x < area.right(); ++x)
                ASSERT_TRUE(coveredByFirst(x, y)) << area << " not presented at (" << x << ", " << y << ")";
}

// A host that lets a test look at the window whenever the wake-up changes, as the animation timer is
// started ("wake in" its interval) or stopped (no wake-up left).
class TimerWatchingHost : public testing_support::FakeHost {
  public:
    std::function<void(const std::string& event)> onTimerEvent;

    bool WakeAt(components::Millis at, components::Millis every) override {
        if (onTimerEvent)
            onTimerEvent(at == components::kNoWakeUp ? "no wake-up"
                                                     : "wake in " + std::to_string(at - Now()));
        return testing_support::FakeHost::WakeAt(at, every);
    }
};

// What the window holds at each timer event and each paint of a handler, as text, so that a failure shows
// the whole sequence.
class StepOrder : public WindowTest {
  protected:
    void SetUp() override {
        auto watching = std::make_unique<TimerWatchingHost>();
        watchingHost = watching.get();
        StartWindow(std::move(watching));
    }
    void TearDown() override { watchingHost->onTimerEvent = nullptr; }

    // Runs the handler directly, so that no up-down timer mixes in, and returns what it saw.
    std::vector<std::string> Run(const std::function<void()>& handler,
                                 const std::function<std::string()>& describe) {
        std::vector<std::string> seen;
        watchingHost->onTimerEvent = [&](const std::string& event) {
            seen.push_back(event + ": " + describe());
        };
        PaintRecorder paints(*form, [&](const std::string& box) { seen.push_back(box + ": " + describe()); });
        handler();
        watchingHost->onTimerEvent = nullptr;
        return seen;
    }

    void ClickDrainTo(int uds) {
        form->UpDown2->SetPosition(uds);
        form->UpDown2Click(form->UpDown2, btNext);
    }
    void ClickGateTo(int ugs) {
        form->UpDown1->SetPosition(ugs);
        form->UpDown1Click(form->UpDown1, btNext);
    }

    TimerWatchingHost* watchingHost = nullptr;
};

std::string Describe(const char* what, int value) {
    return std::string(what) + " " + std::to_string(value);
}

// The drain handler: readout and flags before the timer; timer switched on, then paced; the blocks after the
// timer; the three repaints last.
TEST_F(StepOrder, DrainHandler) {
    auto describe = [&] {
        return "Uds " + std::to_string(jfet::Uds) + ", Label2 " + form->Label2->Caption() + ", Pinched " +
               std::to_string(jfet::Pinched) + ", ChannelOpen " + std::to_string(jfet::ChannelOpen) + ", " +
               Describe("Shape2 width", form->Shape2->Width()) + ", " +
               Describe("Shape4 top", form->Shape4->Top());
    };
    const std::vector<std::string> seen = Run([&] { ClickDrainTo(1); }, describe);
    const std::string before = "Uds 1, Label2 1 V, Pinched 0, ChannelOpen 1, Shape2 width 0, Shape4 top 137";
    const std::string after = "Uds 1, Label2 1 V, Pinched 0, ChannelOpen 1, Shape2 width 4, Shape4 top 133";
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "wake in 100: " + before, // switched on while the interval is still the layout's
                        "no wake-up: " + before,  // then paced: the period starts again
                        "wake in 75: " + before,
                        "PaintBox1: " + after,
                        "PaintBox2: " + after,
                        "PaintBox3: " + after,
                    }));
}

// The gate handler: the new interval restarts the running timer before the blocks are laid and before the
// electrons' visibility is decided; both are done when the first box repaints.
TEST_F(StepOrder, GateHandler) {
    ClickDrainTo(1);
    auto describe = [&] {
        return "Ugs " + std::to_string(jfet::Ugs) + ", Label1 " + form->Label1->Caption() + ", ChannelOpen " +
               std::to_string(jfet::ChannelOpen) + ", " + Describe("Shape1 width", form->Shape1->Width()) +
               ", " + Describe("Shape11 visible", form->Shape11->Visible());
    };
    const std::vector<std::string> seen = Run([&] { ClickGateTo(1); }, describe);
    const std::string before = "Ugs 1, Label1 1 V, ChannelOpen 1, Shape1 width 0, Shape11 visible 1";
    const std::string after = "Ugs 1, Label1 1 V, ChannelOpen 1, Shape1 width 8, Shape11 visible 0";
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "no wake-up: " + before,
                        "wake in 79: " + before,
                        "PaintBox1: " + after,
                        "PaintBox2: " + after,
                        "PaintBox3: " + after,
                    }));
}

// Both flags are recomputed before the timer is paced, by either handler.
TEST_F(StepOrder, FlagsBeforeTheTimer) {
    ClickGateTo(1);
    ClickDrainTo(3);
    auto describe = [&] { return "Pinched " + std::to_string(jfet::Pinched); };
    std::vector<std::string> seen = Run([&] { ClickDrainTo(4); }, describe);
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen[0], "no wake-up: Pinched 1");
    EXPECT_EQ(seen[1], "wake in 45: Pinched 1");

    auto describeOpen = [&] { return "ChannelOpen " + std::to_string(jfet::ChannelOpen); };
    ClickGateTo(3);
    seen = Run([&] { ClickGateTo(4); }, describeOpen);
    ASSERT_GE(seen.size(), 1u);
    EXPECT_EQ(seen[0], "no wake-up: ChannelOpen 0");
}

// Switching off: the timer stops before its interval is stored, and storing the interval starts nothing.
TEST_F(StepOrder, SwitchingOff) {
    ClickDrainTo(1);
    auto describe = [&] {
        return "Label2 " + form->Label2->Caption() + ", " + Describe("Shape2 width", form->Shape2->Width());
    };
    const std::vector<std::string> seen = Run([&] { ClickDrainTo(0); }, describe);
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "no wake-up: Label2 0 V, Shape2 width 4",
                        "PaintBox1: Label2 0 V, Shape2 width 0",
                        "PaintBox2: Label2 0 V, Shape2 width 0",
                        "PaintBox3: Label2 0 V, Shape2 width 0",
                    }));
    EXPECT_FALSE(form->Timer1->Enabled());
    EXPECT_EQ(form->Timer1->Interval(), 99);
}

// The visibility rule belongs to the gate handler alone: the drain handler leaves every electron's
// visibility as it finds it.
TEST_F(ClickHandler, OnlyTheGateHandlerDecidesVisibility) {
    form->Shape7->SetVisible(false); // shown by the rule at 0 V
    GateUp();                        // 1 V hides Shape11
    form->Shape11->SetVisible(true);
    form->PaintMarkedAreas();
    for (int uds = 1; uds <= 8; ++uds)
        DrainUp();
    for (int uds = 7; uds >= 0; --uds)
        DrainDown();
    EXPECT_TRUE(form->Shape7->Visible()) << "the gate click applied the rule";
    EXPECT_TRUE(form->Shape11->Visible()) << "a drain click applied the visibility rule";

    form->Shape7->SetVisible(false);
    DrainUp();
    EXPECT_FALSE(form->Shape7->Visible()) << "a drain click applied the visibility rule";
    GateDown();
    EXPECT_TRUE(form->Shape7->Visible());
    EXPECT_TRUE(form->Shape11->Visible());
}

TEST_F(ClickHandler, ChangingUdsNeverChangesWhichElectronsAreShown) {
    for (int ugs = 0; ugs <= 4; ++ugs) {
        ReachState(ugs, 0);
        for (int step = 0; step < 16; ++step) {
            step < 8 ? DrainUp() : DrainDown();
            for (int n = 7; n <= 35; ++n)
                ASSERT_EQ(Electron(n).Visible(), kShown[std::size_t(ugs)][std::size_t(n)])
                    << "Shape" << n << " at Ugs " << ugs << ", Uds " << form->UpDown2->Position();
        }
    }
}

TEST_F(ClickHandler, GateFrom3To4HidesAllAndStopsTheTimerAndBackShowsTheFive) {
    ReachState(3, 2);
    ASSERT_TRUE(form->Timer1->IsTicking());
    GateUp();
    EXPECT_EQ(CurrentState(), (StateVariables{4, 2, 1, 0}));
    EXPECT_FALSE(form->Timer1->Enabled());
    EXPECT_FALSE(form->Timer1->IsTicking());
    EXPECT_EQ(form->Timer1->Interval(), 99);
    for (int n = 7; n <= 35; ++n)
        EXPECT_FALSE(Electron(n).Visible()) << "Shape" << n;
    // No dot shows anywhere in the channel.
    for (int y = 43; y <= 164; ++y)
        for (int x = 184; x <= 419; ++x)
            ASSERT_NE(At(x, y), kRed) << "red at panel (" << x << ", " << y << ")";

    GateDown();
    EXPECT_EQ(CurrentState(), (StateVariables{3, 2, 1, 1}));
    EXPECT_TRUE(form->Timer1->IsTicking());
    EXPECT_EQ(form->Timer1->Interval(), 92);
    std::vector<int> shown;
    for (int n = 7; n <= 35; ++n)
        if (Electron(n).Visible())
            shown.push_back(n);
    EXPECT_EQ(shown, (std::vector<int>{13, 17, 23, 29, 30}));
    for (int n : shown)
        EXPECT_EQ(At(Electron(n).Left() + 2, Electron(n).Top() + 2), kRed) << "Shape" << n << " not drawn";
    EXPECT_TRUE(FrameMatchesFullRepaint(*form));
}

// Holding an arrow steps once at the press, then again after the auto-repeat delay and at every repeat
// step; each step runs the whole handler, its three repaints included.
TEST_F(ClickHandler, HoldingTheDrainArrowRunsTheFullHandlerAtEveryStep) {
    PaintRecorder paints(*form);
    const int x = form->UpDown2->Left() + form->UpDown2->Width() / 2;
    const int y = form->UpDown2->Top() + 3;
    form->MouseDown(x, y);

    auto expectState = [&](int uds) {
        SCOPED_TRACE("Uds " + std::to_string(uds));
        EXPECT_EQ(form->UpDown2->Position(), uds);
        EXPECT_EQ(form->Label2->Caption(), std::to_string(uds) + " V");
        EXPECT_EQ(CurrentState(), (StateVariables{0, uds, uds > 4 ? 1 : 0, 1}));
        EXPECT_EQ(form->Timer1->Interval(), kInterval[0][uds]);
        EXPECT_EQ(form->Shape2->Width(), kDrainEndBlocks[0][uds].width);
        EXPECT_EQ(form->Shape4->Height(), kDrainEndBlocks[0][uds].height);
        EXPECT_EQ(paints.Count("PaintBox2"), uds) << "the marker was not repainted at every step";
        EXPECT_EQ(paints.Count("PaintBox3"), uds) << "the needle was not repainted at every step";
        EXPECT_TRUE(DiagramShowsOnlyMarkerAt(Frame(), {OperatingColumn(uds), kOperatingRow[0][uds]}));
        EXPECT_TRUE(MeterShowsOnlyNeedleTo(Frame(), NeedleTipForRow(kOperatingRow[0][uds])));
    };
    expectState(1);
    host->Advance(TUpDown::kRepeatDelayMs - 1);
    expectState(1);
    host->Advance(1);
    expectState(2);
    for (int uds = 3; uds <= 8; ++uds) {
        host->Advance(TUpDown::kRepeatIntervalMs - 1);
        expectState(uds - 1);
        host->Advance(1);
        expectState(uds);
    }
    // At the limit the repeats go on but change nothing.
    host->Advance(5 * TUpDown::kRepeatIntervalMs);
    expectState(8);
    form->MouseUp(x, y);
    host->Advance(10 * TUpDown::kRepeatIntervalMs);
    EXPECT_EQ(paints.Count("PaintBox2"), 8);
    EXPECT_TRUE(FrameMatchesFullRepaint(*form));
}

TEST_F(ClickHandler, HoldingTheGateArrowDownStepsToZero) {
    ReachState(4, 3);
    PaintRecorder paints(*form);
    const int x = form->UpDown1->Left() + form->UpDown1->Width() / 2;
    const int y = form->UpDown1->Top() + form->UpDown1->Height() - 3;
    form->MouseDown(x, y);
    EXPECT_EQ(jfet::Ugs, 3);
    host->Advance(TUpDown::kRepeatDelayMs);
    EXPECT_EQ(jfet::Ugs, 2);
    host->Advance(TUpDown::kRepeatIntervalMs);
    EXPECT_EQ(jfet::Ugs, 1);
    host->Advance(TUpDown::kRepeatIntervalMs);
    EXPECT_EQ(jfet::Ugs, 0);
    form->MouseUp(x, y);
    EXPECT_EQ(form->Label1->Caption(), "0 V");
    EXPECT_EQ(paints.Count("PaintBox3"), 4);
    for (int n = 7; n <= 35; ++n)
        EXPECT_TRUE(Electron(n).Visible()) << "Shape" << n;
    EXPECT_EQ(form->Shape1->Width(), 0);
    EXPECT_EQ(form->Timer1->Interval(), 28);
    EXPECT_TRUE(form->Timer1->IsTicking());
}

} // namespace
} // namespace unit_test
