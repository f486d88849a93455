// The one rule for the panel's size and density: a desktop window's whole factor, client size and scroll
// bars for the room on its screen, and a page's fit to its container.
#include "components/ScreenFit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <tuple>

namespace components_test {
namespace {

using components::FitPage;
using components::FitWindow;
using components::ScreenFit;
using components::Size;

constexpr Size kPanel{497, 609};

struct WindowCase {
    const char* name;
    double density;
    double devicePixelsPerUnit;
    Size room; // device pixels
    int fixedFactor;
    int factor;
    Size units;
    bool scrollBars;
};

void PrintTo(const WindowCase& c, std::ostream* out) {
    *out << c.name;
}

class FitWindowTest : public ::testing::TestWithParam<WindowCase> {};

TEST_P(FitWindowTest, TakesTheLargestWholeFactorThatFitsAndUnitsThatHoldIt) {
    const WindowCase& c = GetParam();
    const ScreenFit fit = FitWindow(kPanel, c.room, c.density, c.devicePixelsPerUnit, c.fixedFactor);
    EXPECT_EQ(fit.factor, c.factor);
    EXPECT_TRUE(fit.whole());
    EXPECT_EQ(fit.units, c.units);
    EXPECT_EQ(fit.scrollBars, c.scrollBars);
}

// Rooms are screens of 1280 x 1024, 1920 x 1200 and 2560 x 1600 less a title bar and a border.
INSTANTIATE_TEST_SUITE_P(
    Screens, FitWindowTest,
    ::testing::Values(WindowCase{"Qt100On1280", 1.0, 1.0, {1270, 990}, 0, 1, {497, 609}, false},
                      // Where a logical pixel is not whole device pixels, the units hold one device pixel
                      // more than the panel, since each edge of the window is rounded: (497 + 1) / 1.25 =
                      // 398.4 and (609 + 1) / 1.25 = 488.
                      WindowCase{"Qt125On1280", 1.25, 1.25, {1270, 990}, 0, 1, {399, 488}, false},
                      WindowCase{"Qt150On1920", 1.5, 1.5, {1910, 1160}, 0, 1, {332, 407}, false},
                      // 1.75 asks for 2, but 2 x 609 rows do not fit 1160.
                      WindowCase{"Qt175On1920", 1.75, 1.75, {1910, 1160}, 0, 1, {285, 349}, false},
                      WindowCase{"Qt175On2560", 1.75, 1.75, {2550, 1560}, 0, 2, {569, 697}, false},
                      WindowCase{"Qt200On1920", 2.0, 2.0, {1910, 1160}, 0, 1, {249, 305}, false},
                      WindowCase{"Qt200On2560", 2.0, 2.0, {2550, 1560}, 0, 2, {497, 609}, false},
                      // Windows' units are device pixels.
                      WindowCase{"Win120", 1.25, 1.0, {1910, 1160}, 0, 1, {497, 609}, false},
                      WindowCase{"Win144", 1.5, 1.0, {1910, 1160}, 0, 1, {497, 609}, false},
                      WindowCase{"Win168On2560", 1.75, 1.0, {2550, 1560}, 0, 2, {994, 1218}, false},
                      WindowCase{"Win192On1920", 2.0, 1.0, {1910, 1160}, 0, 1, {497, 609}, false},
                      WindowCase{"Win288On2560", 3.0, 1.0, {2550, 1560}, 0, 2, {994, 1218}, false},
                      // Exactly the panel's size fits; a pixel less does not, and only then do bars show.
                      WindowCase{"ExactRoom", 2.0, 1.0, {994, 1218}, 0, 2, {994, 1218}, false},
                      WindowCase{"RowShort", 2.0, 1.0, {994, 1217}, 0, 1, {497, 609}, false},
                      WindowCase{"SmallScreen", 1.0, 1.0, {630, 440}, 0, 1, {497, 609}, true},
                      WindowCase{"NoRoomNoLimit", 2.0, 2.0, {0, 0}, 0, 2, {497, 609}, false},
                      // A factor the user chose is kept; it scrolls where it does not fit.
                      WindowCase{"FixedFits", 1.0, 1.0, {2550, 1560}, 2, 2, {994, 1218}, false},
                      WindowCase{"FixedTooLarge", 1.0, 1.0, {1270, 990}, 3, 3, {1491, 1827}, true}),
    [](const auto& info) { return std::string(info.param.name); });

struct PageCase {
    const char* name;
    Size container; // CSS pixels
    double ratio;   // device pixels per CSS pixel
};

void PrintTo(const PageCase& c, std::ostream* out) {
    *out << c.name << " " << c.container.width << " x " << c.container.height << " at " << c.ratio;
}

Size deviceOf(const PageCase& c) {
    return {int(std::floor(c.container.width * c.ratio + 1e-9)),
            int(std::floor(c.container.height * c.ratio + 1e-9))};
}

class FitPageTest : public ::testing::TestWithParam<std::tuple<Size, double>> {
  protected:
    [[nodiscard]] static PageCase page() { return {"", std::get<0>(GetParam()), std::get<1>(GetParam())}; }
};

// The largest scale at which the whole panel fits the container.
double largestOf(const PageCase& c) {
    const Size device = deviceOf(c);
    return std::min(double(device.width) / kPanel.width, double(device.height) / kPanel.height);
}

TEST_P(FitPageTest, FillsTheContainerNeverBeyondIt) {
    const PageCase c = page();
    const ScreenFit fit = FitPage(kPanel, deviceOf(c), c.ratio);
    EXPECT_FALSE(fit.scrollBars);
    EXPECT_LE(fit.units.width, c.container.width);
    EXPECT_LE(fit.units.height, c.container.height);
    // The units' device pixels hold the whole panel as shown.
    EXPECT_GE(fit.units.width * c.ratio + 1e-9, kPanel.width * fit.shownScale);
    EXPECT_GE(fit.units.height * c.ratio + 1e-9, kPanel.height * fit.shownScale);
    // And by less than a unit more than the panel and the pixel for rounding.
    EXPECT_LT(fit.units.width * c.ratio, kPanel.width * fit.shownScale + 1 + c.ratio);
    EXPECT_LT(fit.units.height * c.ratio, kPanel.height * fit.shownScale + 1 + c.ratio);
}

TEST_P(FitPageTest, IsWholeWhereAWholeFactorFillsWellElseScaledFromTheNextAbove) {
    const PageCase c = page();
    const ScreenFit fit = FitPage(kPanel, deviceOf(c), c.ratio);
    const double largest = largestOf(c);
    const int whole = int(std::floor(largest + 1e-9));
    if (whole >= 1 && whole >= components::kWellFilled * largest) {
        EXPECT_TRUE(fit.whole());
        EXPECT_EQ(fit.factor, whole);
    } else {
        EXPECT_FALSE(fit.whole());
        EXPECT_DOUBLE_EQ(fit.shownScale, largest);
        EXPECT_EQ(fit.factor, std::max(1, int(std::ceil(largest))));
    }
}

struct PageExample {
    PageCase page;
    int factor;
    bool whole;
    Size units;
};

void PrintTo(const PageExample& c, std::ostream* out) {
    PrintTo(c.page, out);
}

class FitPageExampleTest : public ::testing::TestWithParam<PageExample> {};

TEST_P(FitPageExampleTest, GivesTheFactorAndTheCanvasSize) {
    const PageExample& c = GetParam();
    const ScreenFit fit = FitPage(kPanel, deviceOf(c.page), c.page.ratio);
    EXPECT_EQ(fit.factor, c.factor);
    EXPECT_EQ(fit.whole(), c.whole);
    EXPECT_EQ(fit.units, c.units);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, FitPageExampleTest,
    ::testing::Values(
        // The README's iframe at its own size: 1 and 2 are whole; at 1.5, 1 fills two thirds, so 2 scaled.
        PageExample{{"IframeAt1", {497, 609}, 1.0}, 1, true, {497, 609}},
        PageExample{{"IframeAt2", {497, 609}, 2.0}, 2, true, {497, 609}},
        PageExample{{"IframeAt150", {497, 609}, 1.5}, 2, false, {497, 609}},
        // A phone at 3: 2 fills 92 % of the width, so 2 it is, 994 x 1218 device pixels.
        PageExample{{"PhoneAt3", {360, 640}, 3.0}, 2, true, {332, 406}},
        // At 1 the panel is larger than the phone: 1 scaled down to 360 CSS pixels across.
        PageExample{{"PhoneAt1", {360, 640}, 1.0}, 1, false, {360, 442}},
        // A desktop page of 1080 rows: 1 would fill 56 % of the height, so 2 scaled to 1080 rows.
        PageExample{{"DesktopAt1", {1920, 1080}, 1.0}, 2, false, {882, 1080}}),
    [](const auto& info) { return std::string(info.param.page.name); });

// The README's iframe, a phone, a tablet, a desktop page, at the densities of real screens.
INSTANTIATE_TEST_SUITE_P(
    Containers, FitPageTest,
    ::testing::Combine(::testing::Values(Size{497, 609}, Size{360, 640}, Size{768, 1024}, Size{1920, 1080},
                                         Size{700, 858}, Size{100, 100}),
                       ::testing::Values(1.0, 1.25, 1.5, 1.75, 2.0, 2.25, 2.5, 2.625, 2.75, 3.0)),
    [](const auto& info) {
        const Size size = std::get<0>(info.param);
        return std::to_string(size.width) + "x" + std::to_string(size.height) + "At" +
               std::to_string(std::lround(std::get<1>(info.param) * 1000));
    });

} // namespace
} // namespace components_test
