// The depletion layers as drawn over the channel: the paint box's polygons and ellipses together with the
// end blocks, checked on the rendered panel for a handful of settings. Coordinates are the channel box's
// own (panel minus (184, 72)); the box covers columns 0 to 235 and rows 0 to 62.
#include "PanelPixels.h"
#include "WindowData.h"
#include "WindowFixture.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace unit_test {
namespace {

// Within `zone`, the silver the overlays add to the picture spans exactly `silverBounds` (nothing when it
// is empty).
struct Zone {
    Rect zone;
    Rect silverBounds;
};

// One pixel: silver, or the free channel (the picture beneath, which is not silver there).
struct Probe {
    int x, y;
    bool silver;
};

struct DepletionCase {
    const char* name;
    int ugs, uds;
    std::vector<Zone> zones;
    std::vector<Probe> probes;
    std::vector<Rect> solidSilver; // every pixel silver
};

// The areas by count only: each failing check names the zone, probe or area it was looking at.
std::ostream& operator<<(std::ostream& out, const DepletionCase& c) {
    return out << "{name " << c.name << ", Ugs " << c.ugs << ", Uds " << c.uds << ", zones " << c.zones.size()
               << ", probes " << c.probes.size() << ", solidSilver " << c.solidSilver.size() << '}';
}

// The box's columns from..to and rows from..to, inclusive.
constexpr Rect Cols(int from, int to, int top = 0, int bottom = 62) {
    return {from, top, to - from + 1, bottom - top + 1};
}
constexpr Rect kNothing{};

const std::vector<DepletionCase>& Cases() {
    static const std::vector<DepletionCase> cases = {
        // Before and after any click at 0 V and 0 V the overlays add nothing.
        {"Ugs0_Uds0", 0, 0, {{Cols(0, 235), kNothing}}, {}, {}},
        // Two thin wedges to the drain end, 8 rows deep there; the drain-end ellipses cover columns 187 to
        // 191, the upper one rows 0 to 7, the lower one rows 55 to 63 (63 lies outside the box).
        {"Ugs0_Uds1",
         0,
         1,
         {{Cols(187, 235, 0, 30), Cols(187, 191, 0, 7)},
          {Cols(187, 235, 31, 62), Cols(187, 191, 55, 62)},
          {Cols(0, 235, 8, 54), kNothing},
          {Cols(0, 45), kNothing}},
         {{188, 7, true},
          {188, 55, true},
          {189, 0, true},
          {189, 62, true},
          {189, 7, true}, // the drain-end ellipses' inner rows, right of the wedges' drain edge
          {189, 8, false},
          {189, 55, true},
          {189, 54, false},
          {190, 31, false},
          {150, 3, true},
          {150, 59, true},
          {150, 7, false},
          {150, 55, false},
          {100, 31, false}},
         {}},
        // Pinch-off at the drain end: the wedges' drain corners meet on row 31 at column 197; the upper
        // drain-end ellipse covers rows 0 to 31, the lower one 31 to 63, both columns 187 to 211.
        {"Ugs2_Uds2",
         2,
         2,
         {{Cols(0, 29), kNothing},
          {Cols(212, 235), kNothing},
          {Cols(198, 235), Cols(198, 211)},
          {Cols(30, 37), Cols(30, 37)}},
         {{199, 0, true},
          {199, 31, true},
          {199, 62, true},
          {205, 31, false},
          {211, 31, false},
          {100, 31, false},
          {40, 31, false},
          {100, 10, true},
          {100, 52, true},
          {40, 14, true},
          {40, 48, true},
          {46, 15, true},
          {46, 47, true},
          {30, 8, true}, // the source-end ellipses:
                         // columns 30 to 45, rows 0 to 15
                         // and 47 to 63
          {29, 8, false},
          {37, 15, true},
          {37, 16, false},
          {30, 55, true},
          {29, 55, false},
          {37, 47, true},
          {37, 46, false}},
         {}},
        // Beyond pinch-off: the drain-end ellipses cover every row over columns 187 to 207; the free channel
        // ends in a point near column 178.
        {"Ugs0_Uds8",
         0,
         8,
         {{Cols(208, 235), kNothing}, {Cols(0, 45), kNothing}, {Cols(196, 235), Cols(196, 207)}},
         {{150, 31, false}, {100, 31, false}, {170, 31, false}, {185, 31, true}, {187, 31, true}},
         {Cols(197, 197)}},
        // The largest blocks: the drain-end ellipses cover every row over columns 187 to 222; the free
        // channel
        // ends near column 126.
        {"Ugs3_Uds8",
         3,
         8,
         {{Cols(223, 235), kNothing}, {Cols(0, 21), kNothing}, {Cols(208, 235), Cols(208, 222)}},
         {{60, 31, false}, {105, 31, false}, {140, 31, true}, {22, 10, true}},
         {Cols(204, 204)}},
        // Closed along the whole gate, from the middle of the source-end blocks (column 30) to the middle of
        // the drain-end blocks (column 203); only small notches between the rounded ends remain.
        {"Ugs4_Uds5",
         4,
         5,
         {{Cols(220, 235), kNothing},
          {Cols(0, 13), kNothing},
          {Cols(204, 235), Cols(204, 219)},
          {Cols(0, 29), Cols(14, 29)}},
         {{219, 31, false}, {212, 31, false}, {14, 31, false}},
         {Cols(30, 203)}},
    };
    return cases;
}

class DepletionPixels : public WindowTest, public ::testing::WithParamInterface<DepletionCase> {
  protected:
    void SetUp() override {
        // Up one step and back, so that 0 V and 0 V is reached by clicks too.
        DrainUp();
        DrainDown();
        ReachState(GetParam().ugs, GetParam().uds);
    }
    // The channel box's pixel, in its own coordinates.
    [[nodiscard]] TColor Local(int x, int y) const { return At(kChannelBox.x + x, kChannelBox.y + y); }
    [[nodiscard]] bool UnderDot(int x, int y) const {
        return UnderVisibleElectron(*form, kChannelBox.x + x, kChannelBox.y + y);
    }
};

TEST_P(DepletionPixels, SilverSpansWhatTheFiguresCover) {
    for (const Zone& zone : GetParam().zones) {
        Rect bounds;
        for (int y = zone.zone.y; y < zone.zone.bottom(); ++y)
            for (int x = zone.zone.x; x < zone.zone.right(); ++x)
                if (IsOverlaySilver(Frame(), x, y))
                    bounds.unite({x, y, 1, 1});
        EXPECT_EQ(bounds, zone.silverBounds) << "the overlays' silver in " << zone.zone;
    }
}

TEST_P(DepletionPixels, ProbesOfLayersAndFreeChannel) {
    for (const Probe& probe : GetParam().probes) {
        SCOPED_TRACE("local (" + std::to_string(probe.x) + ", " + std::to_string(probe.y) + ")");
        const int px = kChannelBox.x + probe.x, py = kChannelBox.y + probe.y;
        const TColor actual = Local(probe.x, probe.y);
        // Where a dot's square lies, the dot may be drawn over the layers or lie beneath a block.
        const bool dotMayShow = UnderDot(probe.x, probe.y);
        if (probe.silver) {
            EXPECT_TRUE(actual == kSilver || (dotMayShow && actual == kRed))
                << actual << " instead of silver";
        } else {
            EXPECT_NE(PictureBeneath(px, py), kSilver) << "the probe lies on the picture's own layer";
            EXPECT_TRUE(actual == PictureBeneath(px, py) || (dotMayShow && actual == kRed))
                << "the free channel is covered: " << actual;
        }
    }
}

TEST_P(DepletionPixels, SolidSilver) {
    for (const Rect& solid : GetParam().solidSilver)
        for (int y = solid.y; y < solid.bottom(); ++y)
            for (int x = solid.x; x < solid.right(); ++x) {
                const TColor actual = Local(x, y);
                ASSERT_TRUE(actual == kSilver || (UnderDot(x, y) && actual == kRed))
                    << "local (" << x << ", " << y << ") in " << solid << " is " << actual;
            }
}

// Nothing of the depletion drawing reaches outside the channel box: above and below it, beside the blocks,
// the picture shows.
TEST_P(DepletionPixels, NothingOutsideTheBoxButTheBlocks) {
    const Rect around{kChannelBox.x - 3, kChannelBox.y - 3, kChannelBox.width + 6, kChannelBox.height + 6};
    for (int y = around.y; y < around.bottom(); ++y)
        for (int x = around.x; x < around.right(); ++x) {
            if (kChannelBox.contains(x, y) || UnderVisibleElectron(*form, x, y))
                continue;
            bool inBlock = false;
            for (const TShape* block : {form->Shape1, form->Shape2, form->Shape3, form->Shape4})
                inBlock = inBlock || block->BoundsRect().contains(x, y);
            if (!inBlock) {
                ASSERT_EQ(At(x, y), PictureBeneath(x, y)) << "panel (" << x << ", " << y << ")";
            }
        }
}

INSTANTIATE_TEST_SUITE_P(Settings, DepletionPixels, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<DepletionCase>& info) { return info.param.name; });

// At 4 V the layers close the channel whatever U_DS is: the circuit picture with all its overlays looks the
// same for every U_DS, the readout aside.
TEST_F(WindowTest, AtGate4VoltsTheChannelLooksTheSameForEveryDrainVoltage) {
    ReachState(4, 0);
    const Bitmap first = Frame();
    const Rect readout = form->Label2->BoundsRect();
    for (int uds = 1; uds <= 8; ++uds) {
        DrainUp();
        for (int y = 0; y < 304; ++y)
            for (int x = 0; x < kPanel.width; ++x)
                if (!readout.contains(x, y)) {
                    ASSERT_EQ(At(x, y), first.pixel(x, y))
                        << "panel (" << x << ", " << y << ") differs between 0 V and " << uds << " V";
                }
    }
}

} // namespace
} // namespace unit_test
