// The whole scale factor for a screen's device pixel ratio, and the mappings between panel and view.
#include "hosts/qt/PixelScale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

namespace qthost_test {
namespace {

using qthost::PixelScale;

struct FactorCase {
    double devicePixelRatio;
    int factor;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter, in place
// of a dump of the struct's bytes.
void PrintTo(const FactorCase& c, std::ostream* out) {
    *out << "ratio " << c.devicePixelRatio << " -> factor " << c.factor;
}

class WholeFactorTest : public ::testing::TestWithParam<FactorCase> {};

TEST_P(WholeFactorTest, RoundsDownExceptWithinAQuarterBelowTheNextWholeNumber) {
    EXPECT_EQ(PixelScale::forDevicePixelRatio(GetParam().devicePixelRatio).factor, GetParam().factor);
}

// The pairs sit on both sides of the switch: 1.74 stays at 1 while 1.75 goes to 2, and 2.5 stays
// at 2 while 2.75 goes to 3. Ratios below 1, zero and negative ones included, must still give
// factor 1.
INSTANTIATE_TEST_SUITE_P(Ratios, WholeFactorTest,
                         ::testing::Values(FactorCase{1.0, 1}, FactorCase{1.25, 1}, FactorCase{1.5, 1},
                                           FactorCase{1.74, 1}, FactorCase{1.75, 2}, FactorCase{2.0, 2},
                                           FactorCase{2.5, 2}, FactorCase{2.75, 3}, FactorCase{3.0, 3},
                                           FactorCase{0.5, 1}, FactorCase{0.0, 1}, FactorCase{-2.0, 1}),
                         [](const auto& info) {
                             // In hundredths: Ratio125 is 1.25.
                             long hundredths = std::lround(info.param.devicePixelRatio * 100);
                             // GoogleTest wants parameter names that are unique and hold no minus
                             // sign or decimal point, so the sign becomes a word and -2.0 is named
                             // RatioMinus200.
                             return (hundredths < 0 ? "RatioMinus" : "Ratio") +
                                    std::to_string(std::labs(hundredths));
                         });

TEST(PixelScale, AtRatioOneEverythingIsTheIdentity) {
    PixelScale scale = PixelScale::forDevicePixelRatio(1.0);
    EXPECT_EQ(scale.logicalSize({497, 609}), QSize(497, 609));
    EXPECT_EQ(scale.logicalRectCovering({272, 209, 17, 25}), QRect(272, 209, 17, 25));
    EXPECT_EQ(scale.logicalRectInside({272, 209, 17, 25}), QRect(272, 209, 17, 25));
    EXPECT_EQ(scale.panelRectCovering({272, 209, 17, 25}), QRect(272, 209, 17, 25));
    // A fraction of a pixel is dropped, not rounded: 272.9 is still in column 272.
    EXPECT_EQ(scale.panelPointAt({272.9, 209.0}), QPoint(272, 209));
    // An empty panel rectangle has to stay empty and must not grow to a covering pixel.
    EXPECT_EQ(scale.logicalRectCovering({}), QRect());
}

// Factor 2 draws each panel pixel as 2 device pixels, and ratio 2 packs 2 device pixels into a
// logical unit, so the two cancel out.
TEST(PixelScale, AtRatioTwoAPanelPixelIsOneLogicalPixel) {
    PixelScale scale = PixelScale::forDevicePixelRatio(2.0);
    EXPECT_EQ(scale.factor, 2);
    EXPECT_EQ(scale.logicalSize({497, 609}), QSize(497, 609));
    EXPECT_EQ(scale.logicalRectCovering({10, 20, 3, 4}), QRect(10, 20, 3, 4));
    EXPECT_EQ(scale.panelPointAt({10.75, 20.25}), QPoint(10, 20));
}

TEST(PixelScale, AtRatioOneAndAHalfPanelPixelsStayDevicePixelsAndRectanglesRoundOutward) {
    PixelScale scale = PixelScale::forDevicePixelRatio(1.5);
    EXPECT_EQ(scale.factor, 1);
    EXPECT_EQ(scale.logicalSize({497, 609}), QSize(332, 406)); // 331.33 and 406 logical units
    // Panel columns 1 .. 3 lie at logical 0.67 .. 2.67: covered by 0 .. 2, fully inside only 1 .. 1.
    EXPECT_EQ(scale.logicalRectCovering({1, 0, 3, 3}), QRect(0, 0, 3, 2));
    // Only the width shrinks: the three rows span logical 0 to 2 exactly, so the height is 2
    // whether rounded outward or inward.
    EXPECT_EQ(scale.logicalRectInside({1, 0, 3, 3}), QRect(1, 0, 1, 2));
    // Logical 1 .. 2 is device 1.5 .. 4.5: panel pixels 1 .. 4.
    EXPECT_EQ(scale.panelRectCovering({1, 0, 2, 2}), QRect(1, 0, 4, 3));
    // 2.0 * 1.5 = 3.0 and 0.7 * 1.5 = 1.05, each rounded down.
    EXPECT_EQ(scale.panelPointAt({2.0, 0.7}), QPoint(3, 1));
}

TEST(PixelScale, CoveringRectanglesContainTheExactOnesAtEveryRatio) {
    for (double dpr : {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0}) {
        PixelScale scale = PixelScale::forDevicePixelRatio(dpr);
        for (QRect panel :
             {QRect(0, 0, 1, 1), QRect(7, 11, 5, 5), QRect(272, 209, 17, 25), QRect(0, 0, 497, 609)}) {
            // Exact up to the rounding of the products: a hair smaller and a hair larger.
            QRectF exact = scale.logicalRectF(panel);
            QRectF exactLess = exact.adjusted(1e-6, 1e-6, -1e-6, -1e-6);
            QRectF exactMore = exact.adjusted(-1e-6, -1e-6, 1e-6, 1e-6);
            // At ratio 1.25 and factor 1, columns 7 to 11 span logical 5.6 to 9.6: the covering
            // rectangle runs from 5 to 10, the inside one from 6 to 9.
            QRect covering = scale.logicalRectCovering({panel.x(), panel.y(), panel.width(), panel.height()});
            EXPECT_TRUE(QRectF(covering).contains(exactLess)) << "ratio " << dpr;
            QRect inside = scale.logicalRectInside(panel);
            // Empty is a valid answer here: at ratio 1.25 the single pixel is 0.8 units wide and
            // holds no whole unit.
            EXPECT_TRUE(inside.isEmpty() || exactMore.contains(QRectF(inside))) << "ratio " << dpr;
            // The way back may grow but must not lose a pixel: logical 5 to 10 is device 6.25 to
            // 12.5, so columns 6 to 12, which contain 7 to 11.
            EXPECT_TRUE(scale.panelRectCovering(covering).contains(panel)) << "ratio " << dpr;
            // The panel pixel under the middle of each corner pixel is that pixel.
            QPointF middle = scale.logicalRectF({panel.topLeft(), QSize(1, 1)}).center();
            EXPECT_EQ(scale.panelPointAt(middle), panel.topLeft()) << "ratio " << dpr;
        }
    }
}

} // namespace
} // namespace qthost_test
