// Scrolling the same on every host: lines, pages, the wheel's turns of any size with the remainder kept, and
// the keys, always within the bars' reach.
#include "components/Scrolling.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace components_test {
namespace {

using components::Key;
using components::ScrollGeometry;
using components::Scrolling;

// A 497 x 609 panel in a 300 x 300 client with 17-unit bars.
ScrollGeometry BothBars() {
    // The last two numbers are the reach of each bar, the panel less the viewport: 497 - 283 = 214
    // across and 609 - 283 = 326 down. The viewport is the 300-unit client less one 17-unit bar
    // each way.
    return {true, true, {283, 283}, {497, 609}, 214, 326};
}
ScrollGeometry OnlyHorizontal() {
    // Without a vertical bar the viewport keeps the full width of 300, so the reach across is 497
    // - 300 = 197. The height of 200 fits into 283, which leaves nothing to scroll down.
    return {true, false, {300, 283}, {497, 200}, 197, 0};
}

struct WheelCase {
    // Becomes the end of the test's name, so it must be unique within the suite and hold just
    // letters, digits or underscores.
    const char* name;
    ScrollGeometry geometry;
    std::vector<std::pair<int, int>> turns; // right, down, in 1/120 of a notch
    components::TPoint expected;
    int linesPerNotch = components::kLinesPerNotch; // the system's setting
};

// GoogleTest finds this through the type's own namespace; without it a failing case would be
// printed as raw bytes.
void PrintTo(const WheelCase& c, std::ostream* out) {
    *out << c.name;
}

class Wheel : public ::testing::TestWithParam<WheelCase> {};

TEST_P(Wheel, MovesByTheSystemsLinesANotchKeepingWhatIsLeftOfALine) {
    Scrolling scrolling;
    scrolling.SetGeometry(GetParam().geometry);
    // Cases with the default leave SetWheelStep uncalled, so they also check that a new Scrolling
    // starts out with kLinesPerNotch.
    if (GetParam().linesPerNotch != components::kLinesPerNotch)
        scrolling.SetWheelStep(GetParam().linesPerNotch);
    // Each turn is a call of its own, so small turns add up to a line only if the rest is carried
    // from call to call.
    for (const auto& [right, down] : GetParam().turns)
        scrolling.Wheel(right, down);
    EXPECT_EQ(scrolling.Position(), GetParam().expected);
}

std::vector<std::pair<int, int>> Times(int count, std::pair<int, int> turn) {
    return std::vector<std::pair<int, int>>(std::size_t(count), turn);
}

// At 3 lines a notch a line takes 120 / 3 = 40 parts and moves 20 units. Sideways, 120 + 60 = 180
// parts are four lines and a half: 80 units, with 20 parts waiting. At 5 lines a line takes 24
// parts, so 60 parts give two whole lines, 40 units. A page is the viewport's 283, cut to the
// reach of 214 when it goes sideways.
INSTANTIATE_TEST_SUITE_P(
    Turns, Wheel,
    ::testing::Values(
        WheelCase{"OneNotchDown", BothBars(), {{0, 120}}, {0, 60}},
        // A precision touchpad's small steps: twelve of a quarter notch make three notches.
        WheelCase{"TwelveQuarterNotches", BothBars(), Times(12, {0, 30}), {0, 180}},
        WheelCase{"ThirtyNineTinyStepsMakeNoLine", BothBars(), Times(39, {0, 1}), {0, 0}},
        WheelCase{"FortyTinyStepsMakeALine", BothBars(), Times(40, {0, 1}), {0, 20}},
        WheelCase{"BackUpStopsAtTheTop", BothBars(), {{0, 120}, {0, -600}}, {0, 0}},
        WheelCase{"DownStopsAtTheBottom", BothBars(), Times(10, {0, 120}), {0, 326}},
        WheelCase{"Sideways", BothBars(), {{120, 0}, {60, 0}}, {80, 0}},
        // Where only the horizontal bar shows, the ordinary wheel scrolls sideways.
        WheelCase{"DownMovesSidewaysWithOnlyTheHorizontalBar", OnlyHorizontal(), {{0, 120}}, {60, 0}},
        WheelCase{"NoBarsNoScrolling", ScrollGeometry{}, {{0, 120}, {120, 0}}, {0, 0}},
        // The system's setting of lines a notch, or a page.
        WheelCase{"OneLineANotch", BothBars(), {{0, 120}}, {0, 20}, 1},
        WheelCase{"FiveLinesANotch", BothBars(), {{0, 120}, {60, 0}}, {40, 100}, 5},
        WheelCase{"ThirdsOfANotchOfOneLine", BothBars(), Times(3, {0, 40}), {0, 20}, 1},
        WheelCase{"TwoThirdsOfANotchOfOneLineWait", BothBars(), Times(2, {0, 40}), {0, 0}, 1},
        WheelCase{"NoLinesANotchNoScrolling", BothBars(), {{0, 120}, {120, 0}}, {0, 0}, 0},
        WheelCase{"APageANotch", BothBars(), {{0, 120}}, {0, 283}, components::kWheelPage},
        WheelCase{"APageANotchSideways", BothBars(), {{120, 0}}, {214, 0}, components::kWheelPage},
        WheelCase{"HalfANotchOfAPageWaits", BothBars(), {{0, 60}}, {0, 0}, components::kWheelPage},
        WheelCase{
            "TwoHalvesOfANotchMakeAPage", BothBars(), Times(2, {0, 60}), {0, 283}, components::kWheelPage}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Scrolling, ANewWheelStepDropsWhatWasLeftOfAStep) {
    Scrolling scrolling;
    scrolling.SetGeometry(BothBars());
    scrolling.Wheel(0, 30); // three quarters of a line waiting
    scrolling.SetWheelStep(1);
    // Had the earlier 30 parts been kept, 30 + 90 would make the 120 parts of a line here and the
    // position would be 20 already.
    scrolling.Wheel(0, 90); // three quarters of a line of one line a notch
    EXPECT_EQ(scrolling.Position(), (components::TPoint{0, 0}));
    scrolling.Wheel(0, 30);
    EXPECT_EQ(scrolling.Position(), (components::TPoint{0, 20}));
}

TEST(Scrolling, ARemainderInOneDirectionIsDroppedWhenTheWheelTurnsBack) {
    Scrolling scrolling;
    scrolling.SetGeometry(BothBars());
    scrolling.Wheel(0, 120);
    scrolling.Wheel(0, 30); // three quarters of a line waiting
    // A turn of -30 falls short of a line's 40 parts, so the 60 units of the first notch stand.
    // Rounding down instead of towards zero would scroll up to 40.
    scrolling.Wheel(0, -30);
    EXPECT_EQ(scrolling.Position(), (components::TPoint{0, 60}))
        << "the turn back cancels, it does not scroll up";
}

struct KeyCase {
    const char* name;
    std::vector<Key> keys;
    components::TPoint expected;
};

void PrintTo(const KeyCase& c, std::ostream* out) {
    *out << c.name;
}

class Keys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(Keys, ScrollByLinesPagesAndToTheEnds) {
    Scrolling scrolling;
    scrolling.SetGeometry(BothBars());
    // A key counts as taken even when it moves nothing, as Up does at the top.
    for (Key key : GetParam().keys)
        EXPECT_TRUE(scrolling.Key(key)) << "a scrolling key was not taken";
    EXPECT_EQ(scrolling.Position(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Presses, Keys,
    ::testing::Values(KeyCase{"DownALine", {Key::Down}, {0, 20}},
                      KeyCase{"RightALine", {Key::Right}, {20, 0}},
                      KeyCase{"PageDownAViewport", {Key::PageDown}, {0, 283}},
                      KeyCase{"PageDownTwiceStopsAtTheBottom", {Key::PageDown, Key::PageDown}, {0, 326}},
                      KeyCase{"EndThenHome", {Key::End, Key::Home}, {0, 0}},
                      KeyCase{"End", {Key::End}, {0, 326}}, KeyCase{"UpAtTheTopStays", {Key::Up}, {0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Scrolling, KeysAreNotTakenWhereNoBarShows) {
    Scrolling scrolling;
    // No geometry has been set, so no bar shows and the key is left for others to handle.
    EXPECT_FALSE(scrolling.Key(Key::Down));
    EXPECT_EQ(scrolling.Position(), (components::TPoint{0, 0}));
}

TEST(Scrolling, ANewGeometryClampsThePosition) {
    Scrolling scrolling;
    scrolling.SetGeometry(BothBars());
    scrolling.ScrollTo(200, 300);
    // The ranges of 0 and 100 are what clamps (200, 300) to (0, 100); the position moves without a
    // call of ScrollTo.
    scrolling.SetGeometry({false, true, {480, 283}, {497, 609}, 0, 100});
    EXPECT_EQ(scrolling.Position(), (components::TPoint{0, 100}));
    // The target is clamped to (0, 100), where the position is already, and false says that
    // nothing moved.
    EXPECT_FALSE(scrolling.ScrollTo(-5, 500)) << "already as far as it reaches";
}

} // namespace
} // namespace components_test
