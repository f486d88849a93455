// End to end: the real program in its Qt window, started as the desktop program starts it.
#include "PanelChecks.h"

#include "hosts/qt/DesktopProgram.h"
#include "hosts/qt/FormWindow.h"
#include "hosts/qt/QtHost.h"

#include "components/HostWindow.h"

#include "src/JFET.h"
#include "src/Program.h"
#include "src/TransistorState.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

namespace qthost_test {
namespace {

using components::clWhite;

// Panel rectangles of the two readouts' text and of the two arrows' halves.
const QRect kGateReadout(96, 58, 28, 20);
const QRect kDrainReadout(296, 210, 28, 20);
const QPoint kDrainUp(272 + 8, 209 + 5);
const QPoint kDrainDown(272 + 8, 209 + 19);
const QPoint kGateUp(72 + 8, 57 + 5);
const QPoint kGateDown(72 + 8, 57 + 19);

// What the program looks like from outside: its window, its view and the frame the view shows.
struct Program {
    qthost::QtHost& host;

    [[nodiscard]] qthost::FormWindow& window() const { return *host.MainWindow(); }
    [[nodiscard]] QWidget& view() const { return *window().viewport(); }
    [[nodiscard]] const components::PixelScale& scale() const { return window().hostWindow().Scale(); }
    [[nodiscard]] jfet::TForm1& form() const { return *jfet::Form1; }
    [[nodiscard]] QImage shot() const {
        return view().grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    [[nodiscard]] std::string differenceOnScreen(const QRect& panelArea) const {
        return firstDifference(form().Frame(), shot(), scale().factor, panelArea);
    }
    // What the window last sent to the screen, in its backing store: the ticks' areas as they were drawn
    // there, not a paint done afresh for the shot.
    [[nodiscard]] std::string differenceOfWhatWasSent(const QRect& panelArea) const {
        const QImage* store = backingStoreImage(window());
        if (store == nullptr)
            return "the backing store is not an image";
        const QImage sent = store->convertToFormat(QImage::Format_RGB32);
        return firstDifference(form().Frame(), sent, scale().factor, panelArea);
    }
    [[nodiscard]] QImage frameAt(const QRect& panelArea) const {
        QImage whole(reinterpret_cast<const uchar*>(form().Frame().data()), form().Frame().width(),
                     form().Frame().height(), form().Frame().bytesPerLine(), QImage::Format_RGB32);
        return whole.copy(panelArea);
    }
    void click(QPoint panelPixel) const {
        QTest::mouseClick(&view(), Qt::LeftButton, Qt::NoModifier, viewPointOf(scale(), panelPixel));
    }
};

void checkStartState(const Program& program) {
    EXPECT_EQ(program.window().windowTitle().toStdString(), "JFET");
    EXPECT_FALSE(program.window().horizontalScrollBar()->isVisible());
    EXPECT_FALSE(program.window().verticalScrollBar()->isVisible());

    EXPECT_EQ(jfet::Ugs, 0);
    EXPECT_EQ(jfet::Uds, 0);
    EXPECT_EQ(program.form().Label1->Caption(), "0 V");
    EXPECT_EQ(program.form().Label2->Caption(), "0 V");
    EXPECT_FALSE(program.form().Timer1->IsTicking()) << "nothing moves at start";
    EXPECT_FALSE(isPlain(program.form().Frame(), kGateReadout, clWhite)) << "the U_GS readout shows";
    EXPECT_FALSE(isPlain(program.form().Frame(), kDrainReadout, clWhite)) << "the U_DS readout shows";
    EXPECT_EQ(program.differenceOnScreen({0, 0, 497, 609}), "") << "the window shows the panel as painted";
}

void checkClicks(const Program& program) {
    QImage drainBefore = program.frameAt(kDrainReadout);

    // At the lower limit nothing changes.
    program.click(kDrainDown);
    EXPECT_EQ(program.form().UpDown2->Position(), 0);
    EXPECT_EQ(jfet::Uds, 0);
    EXPECT_EQ(program.frameAt(kDrainReadout), drainBefore);
    EXPECT_FALSE(program.form().Timer1->IsTicking());

    // A step up shows 1 V and sets the electrons going.
    program.click(kDrainUp);
    EXPECT_EQ(program.form().UpDown2->Position(), 1);
    EXPECT_EQ(jfet::Uds, 1);
    EXPECT_EQ(program.form().Label2->Caption(), "1 V");
    EXPECT_NE(program.frameAt(kDrainReadout), drainBefore) << "the U_DS readout changed";
    EXPECT_EQ(program.differenceOnScreen(kDrainReadout), "");
    EXPECT_TRUE(program.form().Timer1->IsTicking());
    EXPECT_EQ(program.form().Timer1->Interval(), 75);

    // Up to the gate's upper limit, and once more: the last click changes nothing.
    for (int volts = 1; volts <= 4; ++volts)
        program.click(kGateUp);
    EXPECT_EQ(jfet::Ugs, 4);
    QImage gateAtTop = program.frameAt(kGateReadout);
    program.click(kGateUp);
    EXPECT_EQ(program.form().UpDown1->Position(), 4);
    EXPECT_EQ(jfet::Ugs, 4);
    EXPECT_EQ(program.form().Label1->Caption(), "4 V");
    EXPECT_EQ(program.frameAt(kGateReadout), gateAtTop);
    EXPECT_EQ(program.differenceOnScreen({0, 0, 497, 609}), "");
}

// The transistor's state is program-wide: each run starts it at 0, as the program's start does.
void resetTransistorState() {
    jfet::Ugs = jfet::Uds = jfet::Pinched = jfet::ChannelOpen = 0;
}

TEST(Program, OpensInTheStartStateAnswersTheArrowsAndEndsWhenClosed) {
    resetTransistorState();
    qthost::QtHost host;
    Program program{host};
    bool checked = false;
    QTimer::singleShot(0, [&] {
        // Whatever the checks find, the window closes, so the loop ends.
        struct CloseAtEnd {
            qthost::QtHost& host;
            ~CloseAtEnd() { host.MainWindow()->close(); }
        } closeAtEnd{host};
        ASSERT_NE(host.MainWindow(), nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(host.MainWindow()));
        ASSERT_NE(jfet::Form1, nullptr);
        checkStartState(program);
        checkClicks(program);
        // The channel open again: a few ticks of the electrons, then the close comes while the timer runs.
        for (int volts = 4; volts > 0; --volts)
            program.click(kGateDown);
        ASSERT_TRUE(program.form().Timer1->IsTicking());
        QTest::qWait(300);
        EXPECT_EQ(program.differenceOnScreen({0, 0, 497, 609}), "");
        EXPECT_EQ(program.differenceOfWhatWasSent({0, 0, 497, 609}), "") << "the ticks reached the screen";
        checked = true;
    });
    EXPECT_EQ(qthost::RunUntilClosed(host), 0);
    EXPECT_TRUE(checked);
    EXPECT_EQ(host.MainWindow(), nullptr) << "the window goes with the program";
    EXPECT_EQ(jfet::Form1, nullptr);
}

// At the largest current (U_GS 0 V, U_DS 4 V and more) the timer's interval is 20 ms: the electrons move 50
// pixels a second in the real window, one pixel a tick.
TEST(Program, AtTheFastestPaceTheElectronsMoveFiftyPixelsASecond) {
    resetTransistorState();
    qthost::QtHost host;
    Program program{host};
    int moved = -1;
    QTimer::singleShot(0, [&] {
        struct CloseAtEnd {
            qthost::QtHost& host;
            ~CloseAtEnd() { host.MainWindow()->close(); }
        } closeAtEnd{host};
        ASSERT_TRUE(QTest::qWaitForWindowExposed(host.MainWindow()));
        for (int volts = 1; volts <= 4; ++volts)
            program.click(kDrainUp);
        ASSERT_EQ(program.form().Timer1->Interval(), 20);
        const components::TShape& electron = *program.form().Electrons[8];
        const int before = electron.Left();
        QElapsedTimer clock;
        clock.start();
        QTest::qWait(1000);
        const double seconds = double(clock.elapsed()) / 1000.0;
        // A lap from Left 184 to 415 and back is 232 pixels, more than a second's drift.
        const int pixels = (electron.Left() - before + 232) % 232;
        moved = int(pixels / seconds + 0.5);
    });
    EXPECT_EQ(qthost::RunUntilClosed(host), 0);
    EXPECT_GE(moved, 40) << "pixels a second";
    EXPECT_LE(moved, 55) << "pixels a second";
}

} // namespace
} // namespace qthost_test
