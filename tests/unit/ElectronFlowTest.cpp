// The tick handler cas: every electron one pixel to the right along its path, wrapping at the drain end,
// hidden ones too; the dots painted after the tick, only where something changed.
#include "PanelPixels.h"
#include "WindowData.h"
#include "WindowFixture.h"

#include "src/Formulas.h"
#include "src/TransistorState.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace unit_test {
namespace {

class ElectronFlow : public WindowTest {};

TEST_F(ElectronFlow, OneTickMovesEveryElectronOnePixelRight) {
    DrainUp();
    Ticks(1);
    for (const ElectronStart& e : kElectrons) {
        EXPECT_EQ(Electron(e.number).Left(), e.left + 1) << e.name;
        EXPECT_EQ(Electron(e.number).Width(), 5);
        EXPECT_EQ(Electron(e.number).Height(), 5);
    }
}

// The Top cas sets is the electron's home row plus the path's offset for its new Left in the present state.
TEST_F(ElectronFlow, TopFollowsThePathFromTheHomeRowAtTheNewLeft) {
    struct Setting {
        int ugs, uds;
    };
    for (const Setting& s : {Setting{0, 1}, Setting{0, 4}, Setting{1, 2}, Setting{2, 5}, Setting{3, 8}}) {
        ReachState(s.ugs, s.uds);
        for (int tick = 0; tick < 40; ++tick) {
            Ticks(1);
            for (std::size_t k = 0; k < form->Electrons.size(); ++k) {
                const TShape& electron = *form->Electrons[k];
                const int h = kElectrons[k].top;
                ASSERT_EQ(electron.Top(), h + jfet::ElectronTopOffset(jfet::Ugs, jfet::Uds, jfet::Pinched,
                                                                      jfet::ChannelOpen, h, electron.Left()))
                    << electron.Name() << " at Left " << electron.Left() << ", Ugs " << s.ugs << ", Uds "
                    << s.uds;
            }
        }
    }
}

struct WorkedValue {
    int ugs, uds;
    int number; // Shape7 to Shape35
    int ticks;  // from the start state, where every electron stands at its starting place
    int left, top;
};

std::ostream& operator<<(std::ostream& out, const WorkedValue& v) {
    return out << "{Ugs " << v.ugs << ", Uds " << v.uds << ", number " << v.number << ", ticks " << v.ticks
               << ", left " << v.left << ", top " << v.top << '}';
}

// The worked values, each reached by ticking from the electron's starting place.
constexpr WorkedValue kWorkedValues[] = {
    {1, 2, 7, 1, 187, 77},   {1, 2, 7, 3, 189, 77},    {1, 2, 16, 1, 371, 101}, {1, 2, 35, 1, 396, 98},
    {1, 2, 23, 2, 415, 100}, {1, 2, 23, 3, 184, 101},  {0, 6, 7, 1, 187, 75},   {0, 6, 7, 2, 188, 76},
    {0, 6, 16, 6, 376, 100}, {0, 6, 35, 1, 396, 104},  {0, 6, 21, 23, 303, 93}, {0, 6, 10, 93, 303, 107},
    {0, 4, 11, 75, 293, 88}, {0, 4, 31, 170, 293, 88},
};

class WorkedValues : public WindowTest, public ::testing::WithParamInterface<WorkedValue> {};

TEST_P(WorkedValues, TopAfterTicking) {
    const WorkedValue& v = GetParam();
    ReachState(v.ugs, v.uds);
    Ticks(v.ticks);
    EXPECT_EQ(Electron(v.number).Left(), v.left);
    EXPECT_EQ(Electron(v.number).Top(), v.top);
}

INSTANTIATE_TEST_SUITE_P(ElectronFlow, WorkedValues, ::testing::ValuesIn(kWorkedValues),
                         [](const ::testing::TestParamInfo<WorkedValue>& info) {
                             const WorkedValue& v = info.param;
                             return "Ugs" + std::to_string(v.ugs) + "_Uds" + std::to_string(v.uds) +
                                    "_Shape" + std::to_string(v.number) + "_Left" + std::to_string(v.left);
                         });

// From Left 415 the electron goes to 184 within one tick, and its Top is the one for 184.
TEST_F(ElectronFlow, WrapsFromTheDrainEndToTheSourceEndInOneTick) {
    ReachState(1, 2);
    Ticks(2);
    ASSERT_EQ(form->Shape23->Left(), 415);
    ASSERT_EQ(form->Shape23->Top(), 100);
    Ticks(1);
    EXPECT_EQ(form->Shape23->Left(), 184);
    EXPECT_EQ(form->Shape23->Top(), 101);
}

// One full cycle at the fastest pace: Lefts stay within 184 to 415, every electron passes the pinch-off
// column at row 100 and the source end of the layers at its home row, and after 232 ticks all are back.
TEST_F(ElectronFlow, OneFullCycleWhenPinched) {
    struct Pinch {
        int ugs, uds, pinchLeft, sourceLeft;
    };
    for (const Pinch& p : {Pinch{0, 6, 376, 230}, Pinch{2, 5, 383, 222}}) {
        ReachState(p.ugs, p.uds);
        std::vector<int> startLefts;
        for (const TShape* electron : form->Electrons)
            startLefts.push_back(electron->Left());
        std::vector<int> passedPinch(form->Electrons.size(), 0);
        for (int tick = 0; tick < 232; ++tick) {
            Ticks(1);
            for (std::size_t k = 0; k < form->Electrons.size(); ++k) {
                const TShape& e = *form->Electrons[k];
                ASSERT_GE(e.Left(), 184) << e.Name();
                ASSERT_LE(e.Left(), 415) << e.Name();
                if (e.Left() == p.pinchLeft) {
                    ++passedPinch[k];
                    EXPECT_EQ(e.Top(), 100) << e.Name() << " at the pinch-off column, Ugs " << p.ugs;
                }
                if (e.Left() == p.sourceLeft) {
                    EXPECT_EQ(e.Top(), form->HomeTop[k]) << e.Name() << " at the layers' source end";
                }
            }
        }
        for (std::size_t k = 0; k < form->Electrons.size(); ++k) {
            EXPECT_EQ(form->Electrons[k]->Left(), startLefts[k]) << form->Electrons[k]->Name();
            EXPECT_EQ(passedPinch[k], 1) << form->Electrons[k]->Name();
        }
    }
}

// A hidden electron moves on out of sight and is shown where it has drifted to.
TEST_F(ElectronFlow, HiddenElectronsKeepMoving) {
    ReachState(1, 2);
    ASSERT_FALSE(form->Shape35->Visible());
    Ticks(4);
    EXPECT_EQ(form->Shape35->Left(), 395 + 4);
    const Rect drifted = form->Shape35->BoundsRect();
    EXPECT_NE(At(drifted.x + 2, drifted.y + 2), kRed) << "a hidden dot was drawn";
    GateDown();
    EXPECT_TRUE(form->Shape35->Visible());
    EXPECT_EQ(form->Shape35->BoundsRect(), drifted);
    EXPECT_EQ(At(drifted.x + 2, drifted.y + 2), kRed) << "the dot shown again is not drawn where it is";
    EXPECT_TRUE(FrameMatchesFullRepaint(*form));
}

// After a tick the dots are drawn at their new places and what they left shows what lies beneath.
TEST_F(ElectronFlow, DotsArePaintedAfterTheTick) {
    ReachState(0, 2);
    for (int tick = 0; tick < 12; ++tick) {
        std::vector<Rect> before;
        for (const TShape* electron : form->Electrons)
            before.push_back(electron->BoundsRect());
        Ticks(1);
        EXPECT_TRUE(form->Marked().isEmpty()) << "the tick's areas were not painted";
        for (std::size_t k = 0; k < before.size(); ++k) {
            const Rect now = form->Electrons[k]->BoundsRect();
            ASSERT_EQ(At(now.x + 2, now.y + 2), kRed)
                << form->Electrons[k]->Name() << " not drawn at " << now;
            // The column the dot left, where nothing else stands, shows the layers or the picture.
            for (int y = before[k].y; y < before[k].bottom(); ++y) {
                const int x = before[k].x;
                if (UnderVisibleElectron(*form, x, y))
                    continue;
                ASSERT_NE(At(x, y), kRed)
                    << form->Electrons[k]->Name() << " left red at (" << x << ", " << y << ")";
            }
        }
        ASSERT_TRUE(FrameMatchesFullRepaint(*form)) << "after tick " << tick + 1;
    }
}

// A tick marks the old and new squares of the shown electrons, and painting touches nothing but what was
// marked. Run directly, outside any event, so that the marked area can be looked at before it is painted.
TEST_F(ElectronFlow, OnlyTheMarkedAreasAreRepainted) {
    ReachState(1, 2);
    std::vector<Rect> squares;
    for (const TShape* electron : form->Electrons)
        if (electron->Visible())
            squares.push_back(electron->BoundsRect());
    const Rect hiddenBefore = form->Shape35->BoundsRect();

    form->cas(form->Timer1);

    for (const TShape* electron : form->Electrons)
        if (electron->Visible())
            squares.push_back(electron->BoundsRect());
    const components::ClipRegion& marked = form->Marked().region();
    int markedPixels = 0, squarePixels = 0;
    for (int y = 0; y < kPanel.height; ++y)
        for (int x = 0; x < kPanel.width; ++x) {
            const bool inSquare =
                std::any_of(squares.begin(), squares.end(), [&](const Rect& r) { return r.contains(x, y); });
            ASSERT_TRUE(!inSquare || marked.contains(x, y))
                << "a dot's square is not marked at (" << x << ", " << y << ")";
            markedPixels += marked.contains(x, y) ? 1 : 0;
            squarePixels += inSquare ? 1 : 0;
        }
    EXPECT_LE(markedPixels, 2 * squarePixels) << "the tick marks far more than the dots' squares";
    EXPECT_FALSE(marked.contains(hiddenBefore.x + 2, hiddenBefore.y + 2))
        << "a hidden electron marked its square";
    EXPECT_FALSE(marked.bounds().intersects(kMeterBox));
    EXPECT_FALSE(marked.bounds().intersects(kDiagramBox));

    // Paint over a frame in a colour the window never shows: what is repainted is exactly what was marked.
    const components::ClipRegion markedCopy = marked;
    const TColor poison = TColor::fromRgb(1, 2, 3);
    Bitmap& frame = const_cast<Bitmap&>(form->Frame());
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            frame.setPixel(x, y, poison);
    form->PaintMarkedAreas();
    const Bitmap painted = Frame();
    form->InvalidateAll();
    form->PaintMarkedAreas();
    for (int y = 0; y < painted.height(); ++y)
        for (int x = 0; x < painted.width(); ++x) {
            if (markedCopy.contains(x, y))
                ASSERT_EQ(painted.pixel(x, y), Frame().pixel(x, y))
                    << "marked pixel (" << x << ", " << y << ")";
            else
                ASSERT_EQ(painted.pixel(x, y), poison)
                    << "unmarked pixel (" << x << ", " << y << ") was painted";
        }
}

} // namespace
} // namespace unit_test
