// The program's window as assistive technology sees it through Qt's accessibility, from the layer's model:
// the two up-downs as spin buttons with their value in volts, their range and actions, the readouts as labels
// that the spin buttons control, each where it is drawn, the whole state as the description of the window and
// of each spin button, in the system locale's language; a step heard as one value change and one description
// change of each element described, whether a click, a key or an action made it; the keyboard's focus. None
// of it changes a pixel.
#include "PanelChecks.h"

#include "hosts/qt/DesktopHost.h"
#include "hosts/qt/FormWindow.h"
#include "hosts/qt/PanelAccessibility.h"

#include "components/HostWindow.h"

#include "src/JFET.h"
#include "src/Program.h"
#include "src/TransistorState.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleTextInterface>
#include <QAccessibleValueInterface>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QScrollBar>
#include <QTest>

#include <map>
#include <string>
#include <vector>

namespace qthost_test {
namespace {

struct Expected {
    const char* name;
    QAccessible::Role role;
    QRect panelRect;
    int maximum; // spin buttons only
};

const Expected kGateSpin{"Gate-source voltage U GS", QAccessible::SpinBox, {72, 57, 17, 25}, 4};
const Expected kDrainSpin{"Drain-source voltage U DS", QAccessible::SpinBox, {272, 209, 17, 25}, 8};
const QPoint kGateUp(72 + 8, 57 + 5);
const QPoint kDrainDown(272 + 8, 209 + 19);

// Every accessible object below `root`, depth first.
void collect(QAccessibleInterface* root, std::vector<QAccessibleInterface*>& into) {
    for (int i = 0; i < root->childCount(); ++i)
        if (QAccessibleInterface* child = root->child(i)) {
            into.push_back(child);
            collect(child, into);
        }
}

// What the window announced: value changes, description changes and the focus.
struct Heard {
    QAccessible::Event type;
    QAccessibleInterface* source;
    QVariant value;
};
std::vector<Heard> heard;
void listen(QAccessibleEvent* event) {
    if (event->type() == QAccessible::ValueChanged)
        heard.push_back({event->type(), event->accessibleInterface(),
                         static_cast<QAccessibleValueChangeEvent*>(event)->value()});
    else if (event->type() == QAccessible::DescriptionChanged || event->type() == QAccessible::Focus)
        heard.push_back({event->type(), event->accessibleInterface(), {}});
}

class Accessibility : public ::testing::Test {
  protected:
    void SetUp() override { start(QLocale(QLocale::English, QLocale::UnitedKingdom)); }
    // The program started in a system locale of this language.
    void start(const QLocale& locale) {
        m_program.reset();
        QLocale::setDefault(locale);
        jfet::Ugs = jfet::Uds = jfet::Pinched = jfet::ChannelOpen = 0;
        m_program = jfet::Program::Start(m_host);
        ASSERT_NE(m_host.MainWindow(), nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_host.MainWindow()));
        // Qt hands announcements on only while assistive technology listens, which needs the desktop's
        // accessibility bus; the test listens where the window hands them to Qt.
        ASSERT_NE(m_host.Accessibility(), nullptr);
        m_host.Accessibility()->announceThrough(listen);
        heard.clear();
    }
    void TearDown() override {
        m_program.reset();
        QLocale::setDefault(QLocale::system());
    }

    [[nodiscard]] qthost::FormWindow& window() const { return *m_host.MainWindow(); }
    [[nodiscard]] const components::PixelScale& scale() const { return window().hostWindow().Scale(); }

    std::vector<QAccessibleInterface*> tree() const {
        std::vector<QAccessibleInterface*> all;
        collect(QAccessible::queryAccessibleInterface(&window()), all);
        return all;
    }
    QAccessibleInterface* find(QAccessible::Role role, const QString& name) const {
        for (QAccessibleInterface* node : tree())
            if (node->role() == role && node->text(QAccessible::Name) == name)
                return node;
        return nullptr;
    }
    // Where a panel rectangle is on the screen: scaled to window units, scrolled, from the client area's
    // top-left on the screen.
    QRect onScreen(const QRect& panelRect) const {
        const double units = scale().unitsPerPanelPixel();
        const QPoint scroll(window().horizontalScrollBar()->value(), window().verticalScrollBar()->value());
        const QPoint origin = window().viewport()->mapToGlobal(QPoint(0, 0)) - scroll;
        return {origin + QPoint(int(panelRect.x() * units), int(panelRect.y() * units)),
                QSize(int(std::ceil(panelRect.width() * units)), int(std::ceil(panelRect.height() * units)))};
    }
    void click(QPoint panelPixel) const {
        const QPoint scroll(window().horizontalScrollBar()->value(), window().verticalScrollBar()->value());
        QTest::mouseClick(window().viewport(), Qt::LeftButton, Qt::NoModifier,
                          viewPointOf(scale(), panelPixel) - scroll);
    }

    qthost::DesktopHost m_host{0};
    std::unique_ptr<jfet::Program> m_program;
};

void checkSpinButton(QAccessibleInterface* spin, const Expected& expected, int position, QRect screenRect) {
    ASSERT_NE(spin, nullptr) << expected.name;
    SCOPED_TRACE(expected.name);
    QAccessibleValueInterface* value = spin->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->currentValue().toInt(), position);
    EXPECT_EQ(value->minimumValue().toInt(), 0);
    EXPECT_EQ(value->maximumValue().toInt(), expected.maximum);
    EXPECT_EQ(value->minimumStepSize().toInt(), 1);
    EXPECT_EQ(spin->text(QAccessible::Value),
              QString::number(position) + (position == 1 ? " volt" : " volts"));
    QAccessibleTextInterface* text = spin->textInterface();
    ASSERT_NE(text, nullptr) << "a screen reader reads a spin button's text as its value";
    EXPECT_EQ(text->text(0, text->characterCount()), spin->text(QAccessible::Value));
    EXPECT_EQ(spin->rect(), screenRect);
    EXPECT_FALSE(spin->state().invisible);
    EXPECT_TRUE(spin->state().focusable) << "the up-downs are tab stops";
    QAccessibleActionInterface* actions = spin->actionInterface();
    ASSERT_NE(actions, nullptr);
    EXPECT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::increaseAction()));
    EXPECT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::decreaseAction()));
}

TEST_F(Accessibility, UpDownsAreSpinButtonsInVoltsWhereTheyAreDrawn) {
    checkSpinButton(find(QAccessible::SpinBox, kGateSpin.name), kGateSpin, 0, onScreen(kGateSpin.panelRect));
    checkSpinButton(find(QAccessible::SpinBox, kDrainSpin.name), kDrainSpin, 0,
                    onScreen(kDrainSpin.panelRect));
}

TEST_F(Accessibility, ReadoutsAreLabelsWhereTheyAreDrawnControlledByTheirSpinButtons) {
    const jfet::TForm1& form = *jfet::Form1;
    int labels = 0;
    for (QAccessibleInterface* node : tree())
        labels += node->role() == QAccessible::StaticText;
    EXPECT_EQ(labels, 2) << "the two readouts";
    for (const components::TLabel* label : {form.Label1, form.Label2}) {
        const components::Rect& bounds = label->BoundsRect();
        QAccessibleInterface* readout = nullptr;
        for (QAccessibleInterface* node : tree())
            if (node->role() == QAccessible::StaticText &&
                node->rect() == onScreen({bounds.x, bounds.y, bounds.width, bounds.height}))
                readout = node;
        ASSERT_NE(readout, nullptr) << "a label at " << bounds;
        EXPECT_EQ(readout->text(QAccessible::Name), "0 V");
        const auto controllers = readout->relations(QAccessible::Controller);
        ASSERT_EQ(controllers.size(), 1);
        QAccessibleInterface* spin = controllers[0].first;
        EXPECT_EQ(spin->role(), QAccessible::SpinBox) << "a readout shows its spin button's value";
        EXPECT_EQ(spin->relations(QAccessible::Controlled).value(0).first, readout);
        // A label relation would have a screen reader speak "0 V" before the spin button's name.
        EXPECT_TRUE(readout->relations(QAccessible::Labelled).isEmpty());
        EXPECT_TRUE(spin->relations(QAccessible::Label).isEmpty());
    }
}

// The whole state describes the window and each spin button, whose description a screen reader reads out
// where it is focused.
TEST_F(Accessibility, TheWindowAndEachSpinButtonAreDescribedByTheWholeState) {
    QAccessibleInterface* clientArea = QAccessible::queryAccessibleInterface(window().viewport());
    ASSERT_NE(clientArea, nullptr);
    EXPECT_EQ(clientArea->text(QAccessible::Name), "JFET");
    const auto expectDescribedAs = [&](const QString& state) {
        EXPECT_EQ(clientArea->text(QAccessible::Description), state);
        for (const Expected* spin : {&kGateSpin, &kDrainSpin})
            EXPECT_EQ(find(QAccessible::SpinBox, spin->name)->text(QAccessible::Description), state)
                << spin->name;
    };
    expectDescribedAs(
        "Ohmic region: the channel is open. U GS 0 volts, U DS 0 volts, drain current 0.0 milliamperes.");
    click(kGateUp);
    click(kGateUp);
    expectDescribedAs(
        "Ohmic region: the channel is open. U GS 2 volts, U DS 0 volts, drain current 0.0 milliamperes.");
    for (QAccessibleInterface* node : tree()) {
        if (node->role() == QAccessible::StaticText) {
            EXPECT_EQ(node->text(QAccessible::Description), "") << "a readout is described by nothing";
        }
    }
}

TEST_F(Accessibility, InACzechLocaleEverythingIsCzech) {
    start(QLocale(QLocale::Czech, QLocale::CzechRepublic));
    QAccessibleInterface* gate = find(QAccessible::SpinBox, "Napětí hradlo–emitor U GS");
    ASSERT_NE(gate, nullptr);
    EXPECT_EQ(gate->text(QAccessible::Value), "0 voltů");
    click(kGateUp);
    EXPECT_EQ(gate->text(QAccessible::Value), "1 volt");
    QAccessibleInterface* clientArea = QAccessible::queryAccessibleInterface(window().viewport());
    const QString described =
        "Odporová oblast: kanál je otevřený. U GS 1 volt, U DS 0 voltů, proud kolektoru 0,0 miliampéru.";
    EXPECT_EQ(clientArea->text(QAccessible::Description), described);
    EXPECT_EQ(gate->text(QAccessible::Description), described);
    EXPECT_NE(find(QAccessible::SpinBox, "Napětí kolektor–emitor U DS"), nullptr);
}

TEST_F(Accessibility, PointingAtAControlFindsIt) {
    QAccessibleInterface* clientArea = QAccessible::queryAccessibleInterface(window().viewport());
    ASSERT_NE(clientArea, nullptr);
    const QPoint middle = onScreen(kDrainSpin.panelRect).center();
    QAccessibleInterface* found = clientArea->childAt(middle.x(), middle.y());
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->text(QAccessible::Name), kDrainSpin.name);
    EXPECT_EQ(found->parent(), clientArea);
    EXPECT_EQ(clientArea->child(clientArea->indexOfChild(found)), found);
}

// One step, one value change of that spin button and one change of the description of each element it
// describes: the window and both spin buttons.
void expectOneStepHeard(QAccessibleInterface* spin, QAccessibleInterface* clientArea, int value,
                        QAccessibleInterface* otherSpin) {
    int values = 0;
    std::map<QAccessibleInterface*, int> descriptions;
    for (const Heard& h : heard) {
        if (h.type == QAccessible::ValueChanged) {
            ++values;
            EXPECT_EQ(h.source, spin);
            EXPECT_EQ(h.value.toInt(), value);
        }
        if (h.type == QAccessible::DescriptionChanged)
            ++descriptions[h.source];
    }
    EXPECT_EQ(values, 1);
    const std::map<QAccessibleInterface*, int> once{{clientArea, 1}, {spin, 1}, {otherSpin, 1}};
    EXPECT_EQ(descriptions, once);
}

TEST_F(Accessibility, AStepByClickKeyOrActionIsHeardOnce) {
    QAccessibleInterface* gate = find(QAccessible::SpinBox, kGateSpin.name);
    QAccessibleInterface* drain = find(QAccessible::SpinBox, kDrainSpin.name);
    QAccessibleInterface* clientArea = QAccessible::queryAccessibleInterface(window().viewport());
    ASSERT_NE(gate, nullptr);
    ASSERT_NE(drain, nullptr);

    click(kGateUp);
    ASSERT_EQ(jfet::Ugs, 1);
    expectOneStepHeard(gate, clientArea, 1, drain);
    checkSpinButton(gate, kGateSpin, 1, onScreen(kGateSpin.panelRect));
    EXPECT_NE(find(QAccessible::StaticText, "1 V"), nullptr);

    heard.clear();
    QTest::keyClick(window().viewport(), Qt::Key_Up); // the click left U_GS focused
    ASSERT_EQ(jfet::Ugs, 2);
    expectOneStepHeard(gate, clientArea, 2, drain);

    heard.clear();
    drain->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
    ASSERT_EQ(jfet::Uds, 1);
    expectOneStepHeard(drain, clientArea, 1, gate);

    heard.clear();
    drain->valueInterface()->setCurrentValue(4);
    ASSERT_EQ(jfet::Uds, 4);
    EXPECT_EQ(heard.size(), 12u) << "a value set is three steps, each heard";

    // At the lower limit the click changes nothing, and nothing is announced.
    heard.clear();
    click(kDrainDown);
    click(kDrainDown);
    click(kDrainDown);
    click(kDrainDown);
    heard.clear();
    click(kDrainDown);
    EXPECT_EQ(jfet::Uds, 0);
    for (const Heard& h : heard)
        EXPECT_NE(h.type, QAccessible::ValueChanged);
}

// Tab moves the focus through the window's keys, in TabOrder (U_DS first), and assistive technology hears it;
// Escape leaves none focused. The window's pixels show the layer's ring meanwhile, as its frame has it.
TEST_F(Accessibility, TheKeyboardFocusIsTheModelsAndIsHeard) {
    QAccessibleInterface* gate = find(QAccessible::SpinBox, kGateSpin.name);
    QAccessibleInterface* drain = find(QAccessible::SpinBox, kDrainSpin.name);
    QAccessibleInterface* clientArea = QAccessible::queryAccessibleInterface(window().viewport());
    ASSERT_NE(gate, nullptr);
    EXPECT_FALSE(gate->state().focused);
    EXPECT_FALSE(drain->state().focused);

    QTest::keyClick(window().viewport(), Qt::Key_Tab);
    EXPECT_TRUE(drain->state().focused);
    EXPECT_EQ(clientArea->focusChild(), drain);
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.back().type, QAccessible::Focus);
    EXPECT_EQ(heard.back().source, drain);

    QTest::keyClick(window().viewport(), Qt::Key_Tab);
    EXPECT_TRUE(gate->state().focused);
    QTest::keyClick(window().viewport(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(drain->state().focused);
    ASSERT_TRUE(jfet::Form1->FocusRingShown());
    QTest::keyClick(window().viewport(), Qt::Key_End);
    EXPECT_EQ(jfet::Uds, 8);
    QTest::keyClick(window().viewport(), Qt::Key_Escape);
    EXPECT_FALSE(drain->state().focused);
    EXPECT_EQ(heard.back().source, clientArea) << "the focus went back to the window";

    // A held key: the system's repeats step once each.
    QTest::keyClick(window().viewport(), Qt::Key_Tab);
    QTest::keyClick(window().viewport(), Qt::Key_Tab);
    QTest::keyPress(window().viewport(), Qt::Key_Up);
    for (int repeat = 0; repeat < 2; ++repeat) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier, QString(), /*autorep=*/true);
        QApplication::sendEvent(window().viewport(), &press);
    }
    QTest::keyRelease(window().viewport(), Qt::Key_Up);
    EXPECT_EQ(jfet::Ugs, 3);
}

TEST_F(Accessibility, RectanglesFollowTheScrolledPanel) {
    window().resize(300, 300);
    QApplication::processEvents();
    ASSERT_TRUE(window().verticalScrollBar()->isVisible());
    window().horizontalScrollBar()->setValue(40);
    window().verticalScrollBar()->setValue(30);
    QApplication::processEvents();
    const QRect expected = onScreen(kGateSpin.panelRect);
    EXPECT_EQ(expected.topLeft(),
              onScreen({0, 0, 1, 1}).topLeft() +
                  QPoint(int(72 * scale().unitsPerPanelPixel()), int(57 * scale().unitsPerPanelPixel())));
    EXPECT_EQ(find(QAccessible::SpinBox, kGateSpin.name)->rect(), expected);
    EXPECT_LT(expected.x(), window().viewport()->mapToGlobal(QPoint(72, 57)).x())
        << "the panel scrolled left";
}

TEST_F(Accessibility, TheWindowShowsThePanelAsPaintedAndTheDesktopKnowsItsEntry) {
    tree(); // assistive technology has looked
    click(kGateUp);
    QTest::keyClick(window().viewport(), Qt::Key_Tab); // the ring shows, as the frame has it
    ASSERT_TRUE(jfet::Form1->FocusRingShown());
    const QImage shot = window().grab(window().viewArea()).toImage().convertToFormat(QImage::Format_RGB32);
    // The part of the panel the window shows whole (a small screen shrinks the window).
    const double units = scale().unitsPerPanelPixel();
    const QRect shown = QRect(0, 0, 497, 609)
                            .intersected({0, 0, int(window().viewArea().width() / units),
                                          int(window().viewArea().height() / units)});
    EXPECT_EQ(firstDifference(jfet::Form1->Frame(), shot, scale().factor, shown), "");
    // The window names the desktop entry that is installed, and the entry's icon by the same name.
    qthost::IdentifyApplication();
    QFile entry(JFET_DESKTOP_ENTRY);
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly | QIODevice::Text)) << JFET_DESKTOP_ENTRY;
    EXPECT_EQ(QGuiApplication::desktopFileName() + ".desktop", QFileInfo(entry).fileName());
    EXPECT_TRUE(QString::fromUtf8(entry.readAll())
                    .split('\n')
                    .contains("Icon=" + QGuiApplication::desktopFileName()));
}

} // namespace
} // namespace qthost_test
