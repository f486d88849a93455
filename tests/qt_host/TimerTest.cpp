// System timers: their pace, a tick that changes the timers, a refused timer and the error report.
#include "QtHostFixture.h"

#include "components/Errors.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace qthost_test {
namespace {

using components::TUpDown;

using TimerTest = QtHostTest;

TEST_F(TimerTest, ATwentyMillisecondTimerTicksFiftyTimesASecond) {
    std::vector<qint64> tickTimes;
    QElapsedTimer clock;
    form->afterTick = [&] { tickTimes.push_back(clock.elapsed()); };
    clock.start();
    form->Ticker->SetEnabled(true);
    processEventsFor(1000);
    form->Ticker->SetEnabled(false);

    // A generous band, so a busy machine does not fail the test; a coarse timer (10 ms slack or more) would
    // give far fewer ticks.
    EXPECT_GE(tickTimes.size(), 40u);
    EXPECT_LE(tickTimes.size(), 55u);
    ASSERT_FALSE(tickTimes.empty());
    EXPECT_GE(tickTimes.front(), 19) << "the first tick comes one full interval after the start";
    EXPECT_EQ(application.Timers().Count(), 0u);
}

TEST_F(TimerTest, ATickMayRepaceAndStopItsOwnTimer) {
    form->afterTick = [&] {
        if (form->ticks == 1)
            form->Ticker->SetInterval(30); // stops the ticking timer and starts another
        if (form->ticks == 3)
            form->Ticker->SetEnabled(false);
    };
    form->Ticker->SetEnabled(true);
    processEventsFor(200);
    EXPECT_EQ(form->ticks, 3);
    EXPECT_EQ(application.Timers().Count(), 0u);
    processEventsFor(100);
    EXPECT_EQ(form->ticks, 3) << "no tick after the timer was switched off";
}

TEST_F(TimerTest, ARefusedTimerIsReportedAndTheProgramGoesOn) {
    // The click switches the timer on, as the program's arrows do.
    form->afterClick = [&] { form->Ticker->SetEnabled(form->Arrows->Position() > 0); };
    host.refuseTimers = true;
    press(upArrow());
    ASSERT_EQ(host.errors.size(), 1u);
    EXPECT_EQ(host.errors[0], "Not enough timers available");
    EXPECT_EQ(host.errorParents[0], window) << "the report belongs to the window";
    EXPECT_EQ(form->Arrows->PressedArrow(), TUpDown::Arrow::None) << "the report takes the mouse";
    EXPECT_FALSE(form->Ticker->Enabled());
    release(upArrow());
    EXPECT_EQ(form->Arrows->Position(), 1);

    host.refuseTimers = false;
    click(upArrow());
    EXPECT_EQ(form->Arrows->Position(), 2);
    EXPECT_TRUE(form->Ticker->IsTicking());
    EXPECT_EQ(host.errors.size(), 1u);
}

// The real report: a critical message box over the window, with the message as given.
TEST(QtHostErrorReport, IsACriticalMessageBoxOverTheWindowWithTheMessageAsGiven) {
    qthost::QtHost host;
    components::TApplication application(host);
    TestForm* form = nullptr;
    application.CreateForm(form);
    application.Run();
    qthost::FormWindow& window = *host.MainWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QWidget* parent = nullptr;
    // Looks for the box from inside its own event loop, reads it and closes it, so nothing blocks.
    QTimer finder;
    finder.setInterval(10);
    QObject::connect(&finder, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        text = box->text();
        title = box->windowTitle();
        icon = box->icon();
        parent = box->parentWidget();
        box->done(QMessageBox::Ok);
    });
    finder.start();
    QElapsedTimer clock;
    clock.start();
    host.ShowError("JFET", components::kNotEnoughTimers);
    finder.stop();

    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_EQ(text.toStdString(), "Not enough timers available");
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_EQ(title.toStdString(), "JFET");
    EXPECT_EQ(parent, &window);
}

} // namespace
} // namespace qthost_test
