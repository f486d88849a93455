// The whole scale factor for a screen's device pixel ratio, and the mappings between panel and view.
#include "components/PixelScale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

namespace components_test {
namespace {

using components::PixelScale;
using components::Rect;
using components::Size;
using components::TPoint;

struct FactorCase {
    double devicePixelRatio;
    int factor;
};

void PrintTo(const FactorCase& c, std::ostream* out) {
    *out << "ratio " << c.devicePixelRatio << " -> factor " << c.factor;
}

class WholeFactorTest : public ::testing::TestWithParam<FactorCase> {};

TEST_P(WholeFactorTest, RoundsDownExceptWithinAQuarterBelowTheNextWholeNumber) {
    EXPECT_EQ(PixelScale::FactorForDensity(GetParam().devicePixelRatio), GetParam().factor);
}

INSTANTIATE_TEST_SUITE_P(Ratios, WholeFactorTest,
                         ::testing::Values(FactorCase{1.0, 1}, FactorCase{1.25, 1}, FactorCase{1.5, 1},
                                           FactorCase{1.74, 1}, FactorCase{1.75, 2}, FactorCase{2.0, 2},
                                           FactorCase{2.5, 2}, FactorCase{2.75, 3}, FactorCase{3.0, 3},
                                           FactorCase{0.5, 1}, FactorCase{0.0, 1}, FactorCase{-2.0, 1}),
                         [](const auto& info) {
                             // In hundredths: Ratio125 is 1.25.
                             long hundredths = std::lround(info.param.devicePixelRatio * 100);
                             return (hundredths < 0 ? "RatioMinus" : "Ratio") +
                                    std::to_string(std::labs(hundredths));
                         });

TEST(PixelScale, AtRatioOneEverythingIsTheIdentity) {
    PixelScale scale = PixelScale::ForDensity(1.0, 1.0);
    EXPECT_EQ(scale.unitsSize({497, 609}), (Size{497, 609}));
    EXPECT_EQ(scale.unitsRectCovering({272, 209, 17, 25}), (Rect{272, 209, 17, 25}));
    EXPECT_EQ(scale.unitsRectInside({272, 209, 17, 25}), (Rect{272, 209, 17, 25}));
    EXPECT_EQ(scale.panelRectCovering({272, 209, 17, 25}), (Rect{272, 209, 17, 25}));
    EXPECT_EQ(scale.panelPointAt(272.9, 209.0), (TPoint{272, 209}));
    EXPECT_EQ(scale.unitsRectCovering({}), Rect{});
}

TEST(PixelScale, AtRatioTwoAPanelPixelIsOneLogicalPixel) {
    PixelScale scale = PixelScale::ForDensity(2.0, 2.0);
    EXPECT_EQ(scale.factor, 2);
    EXPECT_EQ(scale.unitsSize({497, 609}), (Size{497, 609}));
    EXPECT_EQ(scale.unitsRectCovering({10, 20, 3, 4}), (Rect{10, 20, 3, 4}));
    EXPECT_EQ(scale.panelPointAt(10.75, 20.25), (TPoint{10, 20}));
}

TEST(PixelScale, AtRatioOneAndAHalfPanelPixelsStayDevicePixelsAndRectanglesRoundOutward) {
    PixelScale scale = PixelScale::ForDensity(1.5, 1.5);
    EXPECT_EQ(scale.factor, 1);
    EXPECT_EQ(scale.unitsSize({497, 609}), (Size{332, 406})); // 331.33 and 406 logical units
    // Panel columns 1 .. 3 lie at logical 0.67 .. 2.67: covered by 0 .. 2, fully inside only 1 .. 1.
    EXPECT_EQ(scale.unitsRectCovering({1, 0, 3, 3}), (Rect{0, 0, 3, 2}));
    EXPECT_EQ(scale.unitsRectInside({1, 0, 3, 3}), (Rect{1, 0, 1, 2}));
    // Logical 1 .. 2 is device 1.5 .. 4.5: panel pixels 1 .. 4.
    EXPECT_EQ(scale.panelRectCovering({1, 0, 2, 2}), (Rect{1, 0, 4, 3}));
    // The same device pixels, and back: device 1 .. 5 is logical 0.67 .. 3.33, covered by 0 .. 4.
    EXPECT_EQ(scale.deviceRectCovering({1, 0, 2, 2}), (Rect{1, 0, 4, 3}));
    EXPECT_EQ(scale.unitsRectCoveringDevice({1, 0, 4, 3}), (Rect{0, 0, 4, 2}));
    EXPECT_EQ(scale.panelPointAt(2.0, 0.7), (TPoint{3, 1}));
}

// Whether the exact rectangle of window units [left, right) x [top, bottom) lies in `r`, up to a hair.
bool holds(const Rect& r, double left, double top, double right, double bottom) {
    constexpr double hair = 1e-6;
    return r.x <= left + hair && r.y <= top + hair && r.right() >= right - hair &&
           r.bottom() >= bottom - hair;
}

TEST(PixelScale, CoveringRectanglesContainTheExactOnesAtEveryRatio) {
    for (double dpr : {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0}) {
        PixelScale scale = PixelScale::ForDensity(dpr, dpr);
        const double k = scale.unitsPerPanelPixel();
        for (Rect panel :
             {Rect{0, 0, 1, 1}, Rect{7, 11, 5, 5}, Rect{272, 209, 17, 25}, Rect{0, 0, 497, 609}}) {
            const double left = panel.x * k, top = panel.y * k, right = panel.right() * k,
                         bottom = panel.bottom() * k;
            const Rect covering = scale.unitsRectCovering(panel);
            EXPECT_TRUE(holds(covering, left, top, right, bottom)) << "ratio " << dpr;
            const Rect inside = scale.unitsRectInside(panel);
            EXPECT_TRUE(inside.isEmpty() ||
                        (inside.x >= left - 1e-6 && inside.y >= top - 1e-6 &&
                         inside.right() <= right + 1e-6 && inside.bottom() <= bottom + 1e-6))
                << "ratio " << dpr;
            const Rect back = scale.panelRectCovering(covering);
            EXPECT_EQ(back.intersected(panel), panel) << "ratio " << dpr;
            // The panel pixel under the middle of the top-left pixel is that pixel.
            EXPECT_EQ(scale.panelPointAt(left + k / 2, top + k / 2), (TPoint{panel.x, panel.y}))
                << "ratio " << dpr;
        }
    }
}

// Below one device pixel per unit (a desktop scaled down) the panel still gets whole device pixels: one
// panel pixel is two units at a ratio of 0.5.
TEST(PixelScale, BelowRatioOneAPanelPixelIsNeverLessThanADevicePixel) {
    PixelScale scale = PixelScale::ForDensity(0.5, 0.5);
    EXPECT_EQ(scale.factor, 1);
    EXPECT_EQ(scale.unitsSize({497, 609}), (Size{994, 1218}));
    EXPECT_EQ(scale.unitsRectCovering({10, 20, 3, 4}), (Rect{20, 40, 6, 8}));
    EXPECT_EQ(scale.panelPointAt(21.9, 41.0), (TPoint{10, 20}));
}

} // namespace
} // namespace components_test
