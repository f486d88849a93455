// What the layer hands a host to put on screen: a paint's rectangles mapped to device pixels, what a part of
// the client area shows with the form's colour beyond the panel, and the rules every host's window follows
// (the primary button only, a hidden window lets go, one error report at a time with the timers ticking).
#include "ComponentsFixture.h"

#include "components/HostWindow.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace components_test {
namespace {

using components::Button;
using components::FramePut;
using components::Rect;
using components::Showing;
using components::TUpDown;

class ShowingTest : public FormTest {
  protected:
    components::HostWindow& window() { return *app.MainWindow(); }

    // The device pixels a showing covers, each counted once, with the puts' targets checked against the
    // mapping of their sources.
    PixelMask Covered(const Showing& showing, int width, int height) {
        PixelMask mask(width, height);
        for (const FramePut& put : showing.puts) {
            EXPECT_EQ(put.target, window().DeviceRectOf(put.source));
            mask.add(put.target);
        }
        for (const Rect& fill : showing.fills)
            mask.add(fill);
        return mask;
    }
};

// Scaled by 2 and scrolled by (5, 3) units, a client area of 140 x 100 device pixels: the panel's 128 x 96
// device pixels less the scrolled-off part, and the form's colour to the right and below.
TEST_F(ShowingTest, APartOfTheClientAreaShowsThePanelScaledAndScrolledAndTheColourBeyond) {
    window().SetScreen(2.0, 1.0);
    window().LayoutScrolling({40, 40}, {0, 0});
    ASSERT_TRUE(window().SetScrollPosition(5, 3));
    const Showing showing = window().ShowingFor({0, 0, 140, 100});
    ASSERT_EQ(showing.puts.size(), 1u);
    // Device column 0 is panel column 2.5: the put starts at panel column 2, one device pixel off the area.
    EXPECT_EQ(showing.puts[0].source, (Rect{2, 1, 62, 47}));
    EXPECT_EQ(showing.puts[0].target, (Rect{-1, -1, 124, 94}));
    EXPECT_EQ(showing.fillColor, form->Color);
    PixelMask covered(140, 100);
    for (const Rect& fill : showing.fills)
        covered.add(fill);
    EXPECT_EQ(covered, PixelMask(140, 100, {{123, 0, 17, 100}, {0, 93, 140, 7}}))
        << "the fills beyond the panel";
    PixelMask all = Covered(showing, 140, 100);
    EXPECT_EQ(all, PixelMask(140, 100, {{0, 0, 140, 100}})) << "every pixel of the area shown";
}

TEST_F(ShowingTest, AnAreaWithinThePanelNeedsNoFill) {
    const Showing showing = window().ShowingFor({10, 10, 20, 20});
    EXPECT_TRUE(showing.fills.empty());
    ASSERT_EQ(showing.puts.size(), 1u);
    EXPECT_EQ(showing.puts[0].source, (Rect{10, 10, 20, 20}));
}

// A paint's areas come to the host merged and mapped, the painted areas beside them as marked.
TEST_F(ShowingTest, APaintIsPresentedMergedAndMappedToDevicePixels) {
    window().SetScreen(2.0, 1.0);
    host.puts.clear();
    host.presented.clear();
    form->ClientPanel()->MarkArea({4, 4, 2, 2});
    form->ClientPanel()->MarkArea({7, 4, 2, 2});
    form->PaintMarkedAreas();
    ASSERT_EQ(host.puts.size(), 1u) << "two areas close together are put as one";
    EXPECT_EQ(host.puts[0].source, (Rect{4, 4, 5, 2}));
    EXPECT_EQ(host.puts[0].target, (Rect{8, 8, 10, 4}));
    EXPECT_EQ(Presented(), Mask({{4, 4, 2, 2}, {7, 4, 2, 2}}));
}

struct SlackCase {
    long long slack;
    std::size_t puts;
};

std::ostream& operator<<(std::ostream& out, const SlackCase& c) {
    return out << "{slack " << c.slack << ", puts " << c.puts << '}';
}

class PutSlackTest : public ShowingTest, public ::testing::WithParamInterface<SlackCase> {};

// Two areas a pixel apart: a rectangle over both shows 2 pixels more, which a host of that slack or more
// takes.
TEST_P(PutSlackTest, TheHostsSlackDecidesWhetherTwoAreasGoAsOne) {
    window().SetPutSlack(GetParam().slack);
    host.puts.clear();
    form->ClientPanel()->MarkArea({4, 4, 2, 2});
    form->ClientPanel()->MarkArea({7, 4, 2, 2});
    form->PaintMarkedAreas();
    EXPECT_EQ(host.puts.size(), GetParam().puts);
    EXPECT_EQ(Presented(), Mask({{4, 4, 2, 2}, {7, 4, 2, 2}}));
}

INSTANTIATE_TEST_SUITE_P(Slacks, PutSlackTest,
                         ::testing::Values(SlackCase{0, 2}, SlackCase{1, 2}, SlackCase{2, 1},
                                           SlackCase{2048, 1}));

class WindowRules : public FormTest {
  protected:
    void SetUp() override {
        FormTest::SetUp();
        arrows = form->AddUpDown({40, 8, 12, 24}, 10);
    }
    components::HostWindow& window() { return *app.MainWindow(); }
    TUpDown* arrows = nullptr;
};

TEST_F(WindowRules, OnlyThePrimaryButtonPressesAnArrow) {
    window().ButtonDown(45, 10, Button::Other);
    EXPECT_FALSE(window().HoldsPointer());
    window().ButtonUp(45, 10, Button::Other);
    EXPECT_EQ(arrows->Position(), 0);
    window().ButtonDown(45, 10, Button::Primary);
    window().ButtonUp(45, 10, Button::Other) /* another button let go: still held */;
    EXPECT_TRUE(window().HoldsPointer());
    window().ButtonUp(45, 10, Button::Primary);
    EXPECT_EQ(arrows->Position(), 1);
}

TEST_F(WindowRules, AWindowHiddenWhileAnArrowIsHeldLetsGoAndStopsTheRepeat) {
    window().ButtonDown(45, 10);
    ASSERT_EQ(arrows->Position(), 1);
    window().WindowHidden();
    EXPECT_FALSE(window().HoldsPointer());
    host.Advance(3000);
    EXPECT_EQ(arrows->Position(), 1) << "the arrow repeated while the window was hidden";
}

// While a report shows, the timers tick behind it and the panel takes no input; a second report waits for
// the first to close.
TEST_F(WindowRules, OneReportAtATimeWithTheTimersTickingAndNoInput) {
    host.closeReportsAtOnce = false;
    int ticks = 0;
    form->AddTimer(20, [&](components::TObject*) { ++ticks; })->SetEnabled(true);
    app.ShowException("first");
    app.ShowException("second");
    EXPECT_EQ(host.errors, (std::vector<std::string>{"first"}));
    EXPECT_TRUE(window().ReportShowing());
    host.Advance(100);
    EXPECT_EQ(ticks, 5) << "the timer stood still behind the report";
    window().ButtonDown(45, 10);
    EXPECT_EQ(arrows->Position(), 0) << "a press reached the panel behind the report";
    window().ReportClosed();
    EXPECT_EQ(host.errors, (std::vector<std::string>{"first", "second"}));
    window().ReportClosed();
    EXPECT_FALSE(window().ReportShowing());
    window().ButtonDown(45, 10);
    EXPECT_EQ(arrows->Position(), 1);
    window().ButtonUp(45, 10);
}

} // namespace
} // namespace components_test
