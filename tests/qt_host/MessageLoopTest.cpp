// The message loop: the window opens, events run, closing the window ends the loop at any moment.
#include "QtHostFixture.h"

#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

namespace qthost_test {
namespace {

using components::TUpDown;

class MessageLoopTest : public ::testing::Test {
  protected:
    MessageLoopTest() { application.CreateForm(form); }

    // Starts the program and runs the loop, as the desktop program does; `during` runs inside it once the
    // window is shown.
    int runLoop(const std::function<void()>& during) {
        QTimer::singleShot(0, [&] {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(host.MainWindow()));
            during();
        });
        application.Run();
        return QApplication::exec();
    }

    RecordingQtHost host;
    components::TApplication application{host};
    TestForm* form = nullptr;
};

TEST_F(MessageLoopTest, ClosingTheWindowEndsTheLoopWithStatusZero) {
    bool shown = false;
    bool barsAtOpen = true;
    int status = runLoop([&] {
        shown = host.MainWindow()->isVisible();
        // From the first moment: no scroll bar that a later layout pass would take away again.
        barsAtOpen = host.MainWindow()->verticalScrollBar()->isVisible() ||
                     host.MainWindow()->horizontalScrollBar()->isVisible();
        host.MainWindow()->close();
    });
    EXPECT_TRUE(shown);
    EXPECT_FALSE(barsAtOpen);
    EXPECT_EQ(status, 0);
    ASSERT_NE(host.MainWindow(), nullptr) << "the window stays until the program goes";
    EXPECT_FALSE(host.MainWindow()->isVisible());
}

TEST_F(MessageLoopTest, ClosingTheWindowWhileAnArrowIsHeldEndsTheLoopCleanly) {
    int status = runLoop([&] {
        QWidget& view = *host.MainWindow()->viewport();
        const components::PixelScale& scale = host.MainWindow()->hostWindow().Scale();
        QTest::mousePress(&view, Qt::LeftButton, Qt::NoModifier,
                          QPoint(TestForm::kArrows.x + 8, TestForm::kArrows.y + 5) *
                              scale.unitsPerPanelPixel());
        QTest::qWait(600); // into the auto-repeat
        EXPECT_EQ(form->Arrows->PressedArrow(), TUpDown::Arrow::Up);
        host.MainWindow()->close();
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(form->Arrows->PressedArrow(), TUpDown::Arrow::None);
    EXPECT_EQ(application.Timers().Count(), 0u) << "no repeat timer left behind";
    int position = form->Arrows->Position();
    EXPECT_GE(position, 2);
    QTest::qWait(300);
    EXPECT_EQ(form->Arrows->Position(), position);
}

TEST_F(MessageLoopTest, ClosingTheWindowWhileATickIsDueEndsTheLoop) {
    int ticksAtClose = -1;
    int status = runLoop([&] {
        form->Ticker->SetEnabled(true);
        form->afterTick = [&] {
            if (form->ticks == 5) {
                ticksAtClose = form->ticks;
                host.MainWindow()->close();
            }
        };
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(ticksAtClose, 5);
    EXPECT_LE(form->ticks, 6) << "the loop ended at the close";
}

} // namespace
} // namespace qthost_test
