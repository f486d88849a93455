// Mouse input to the up-down control: clicks, limits, holding, and losing the mouse.
#include "QtHostFixture.h"

#include <QElapsedTimer>
#include <QTest>

namespace qthost_test {
namespace {

using components::btNext;
using components::btPrev;
using components::TUDBtnType;
using components::TUpDown;

using MouseTest = QtHostTest;

// One press and release of an arrow from a given position. An empty expectedClicks means the step
// was stopped at a limit, so OnClick must not run at all.
struct ClickCase {
    const char* name;
    int startPosition;
    bool upArrow;
    int expectedPosition;
    std::vector<TUDBtnType> expectedClicks;
};

// GoogleTest prints a failing case's parameter through this operator; without it the struct would
// appear as raw bytes.
std::ostream& operator<<(std::ostream& out, const ClickCase& c) {
    out << '{' << c.name << ", from " << c.startPosition << ", " << (c.upArrow ? "up" : "down")
        << " arrow, to " << c.expectedPosition << ", clicks [";
    for (std::size_t i = 0; i < c.expectedClicks.size(); ++i)
        out << (i ? ", " : "") << (c.expectedClicks[i] == btNext ? "btNext" : "btPrev");
    return out << "]}";
}

const ClickCase kClickCases[] = {
    {"UpFromZero", 0, true, 1, {btNext}},
    {"DownAtZero", 0, false, 0, {}},
    {"UpFromTheMiddle", 4, true, 5, {btNext}},
    {"DownFromTheMiddle", 4, false, 3, {btPrev}},
    {"UpAtTheTop", TestForm::kMax, true, TestForm::kMax, {}},
    {"DownFromTheTop", TestForm::kMax, false, TestForm::kMax - 1, {btPrev}},
};

class ArrowClickTest : public QtHostTest, public ::testing::WithParamInterface<ClickCase> {};

// Comparing the whole click list also shows that SetPosition itself reports no click:
// DownFromTheMiddle is set to 4, steps to 3 and must record exactly one btPrev.
TEST_P(ArrowClickTest, StepsThePositionAndRunsOnClickOnlyWhenItChanges) {
    const ClickCase& c = GetParam();
    form->Arrows->SetPosition(c.startPosition);
    click(c.upArrow ? upArrow() : downArrow());
    EXPECT_EQ(form->Arrows->Position(), c.expectedPosition);
    EXPECT_EQ(form->clicks, c.expectedClicks);
    EXPECT_EQ(form->Arrows->PressedArrow(), TUpDown::Arrow::None) << "let go";
    EXPECT_EQ(application.Timers().Count(), 0u) << "no repeat timer after the release";
}

// The case names become part of the test names, so they must be unique and hold only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Arrows, ArrowClickTest, ::testing::ValuesIn(kClickCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MouseTest, AClickShowsTheNewReadoutOnScreen) {
    QImage before = grabView();
    click(upArrow());
    processEventsFor(30);
    QImage after = grabView();
    QRect readout(296, 210, 8, 10); // the digit's bar, in panel pixels
    EXPECT_EQ(form->Readout->Caption(), "1");
    EXPECT_EQ(firstDifference(after, readout), "");
    // The image taken before the click must differ over the same rectangle; otherwise the check
    // above could pass without the click having redrawn anything.
    EXPECT_NE(firstDifference(before, readout), "") << "the readout's pixels changed";
}

// The arrows' rectangle is half-open: x - 1 is the last column before it, while x + width and y +
// height are already the first column and row outside.
TEST_F(MouseTest, ClicksBesideTheArrowsChangeNothing) {
    for (QPoint at :
         {QPoint(0, 0), QPoint(TestForm::kArrows.x - 1, TestForm::kArrows.y + 5),
          QPoint(TestForm::kArrows.x + TestForm::kArrows.width, TestForm::kArrows.y + 5),
          QPoint(TestForm::kArrows.x + 8, TestForm::kArrows.y + TestForm::kArrows.height), QPoint(496, 608)})
        click(at);
    EXPECT_EQ(form->Arrows->Position(), 0);
    EXPECT_TRUE(form->clicks.empty());
}

TEST_F(MouseTest, OtherButtonsDoNotPressTheArrows) {
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton})
        QTest::mouseClick(&view(), button, Qt::NoModifier, viewPointOf(upArrow()));
    EXPECT_EQ(form->Arrows->Position(), 0);
}

TEST_F(MouseTest, HoldingAnArrowRepeatsAfterAFirstDelayInSteadySteps) {
    std::vector<qint64> times;
    QElapsedTimer clock;
    // The callback captures locals by reference, so it is cleared after the release, before they
    // go out of scope.
    form->afterClick = [&] { times.push_back(clock.elapsed()); };
    clock.start();
    press(upArrow());
    processEventsFor(850);
    release(upArrow());
    form->afterClick = nullptr;

    // One step at the press, the next after the first delay, then steady steps: at 0, 500, 600, 700, 800 ms.
    ASSERT_GE(times.size(), 4u);
    // The step due at 800 ms has only 50 ms to arrive before the hold ends at 850 ms, so four
    // steps are accepted as well as five.
    ASSERT_LE(times.size(), 5u);
    EXPECT_LT(times[0], 50);
    EXPECT_GE(times[1], TUpDown::kRepeatDelayMs - 5);
    EXPECT_LT(times[1], TUpDown::kRepeatDelayMs + 60);
    // Starts at 2 because the gap between times[0] and times[1] is the longer first delay, checked
    // above.
    for (std::size_t i = 2; i < times.size(); ++i) {
        EXPECT_GE(times[i] - times[i - 1], TUpDown::kRepeatIntervalMs - 15) << "step " << i;
        EXPECT_LE(times[i] - times[i - 1], TUpDown::kRepeatIntervalMs + 30) << "step " << i;
    }
    // The position started at 0, so it equals the number of clicks only if each recorded click
    // moved it by one.
    EXPECT_EQ(form->Arrows->Position(), int(times.size()));

    // Let go, it stops.
    processEventsFor(300);
    EXPECT_EQ(form->Arrows->Position(), int(times.size()));
    EXPECT_EQ(application.Timers().Count(), 0u);
}

TEST_F(MouseTest, HoldingMovedOffTheArrowPausesTheRepeatAndMovingBackResumesIt) {
    press(upArrow());
    moveTo({0, 0});
    // Longer than the 500 ms first delay, so a repeat that was not paused would have stepped by
    // now.
    processEventsFor(750);
    EXPECT_EQ(form->Arrows->Position(), 1) << "no steps while the pointer is off the arrow";
    moveTo(upArrow());
    processEventsFor(250);
    // Only a lower bound, because the moment of the next step depends on where the timer stood
    // when the pointer came back.
    EXPECT_GE(form->Arrows->Position(), 2) << "steps again once the pointer is back";
    release(upArrow());
}

TEST_F(MouseTest, DeactivatingTheWindowLetsGoOfAHeldArrow) {
    press(upArrow());
    ASSERT_EQ(form->Arrows->PressedArrow(), TUpDown::Arrow::Up);
    QEvent deactivate(QEvent::WindowDeactivate);
    // sendEvent delivers the event before it returns, so the arrow's state can be checked on the
    // next line without running the event loop.
    QCoreApplication::sendEvent(window, &deactivate);
    EXPECT_EQ(form->Arrows->PressedArrow(), TUpDown::Arrow::None);
    processEventsFor(700);
    EXPECT_EQ(form->Arrows->Position(), 1) << "no repeat once let go";
    EXPECT_EQ(application.Timers().Count(), 0u);
    release(upArrow()); // the late release changes nothing
    EXPECT_EQ(form->Arrows->Position(), 1);
}

TEST_F(MouseTest, HidingTheWindowLetsGoOfAHeldArrow) {
    press(downArrow());
    // The press at position 0 took no step but still holds the arrow; moving to 5 gives a downward
    // repeat room to step.
    form->Arrows->SetPosition(5);
    window->hide();
    EXPECT_EQ(form->Arrows->PressedArrow(), TUpDown::Arrow::None);
    EXPECT_EQ(application.Timers().Count(), 0u);
}

} // namespace
} // namespace qthost_test
