// The program's window as assistive technology sees it through Qt's accessibility: the two up-downs as spin
// buttons with their value in volts and their range, the readouts as labels, each where it is drawn, and a
// value change announced after a click. None of it changes a pixel.
#include "PanelChecks.h"

#include "hosts/qt/DesktopHost.h"
#include "hosts/qt/FormWindow.h"

#include "components/HostWindow.h"

#include "src/JFET.h"
#include "src/Program.h"
#include "src/TransistorState.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScrollBar>
#include <QTest>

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

const Expected kGateSpin{"U_GS", QAccessible::SpinBox, {72, 57, 17, 25}, 4};
const Expected kDrainSpin{"U_DS", QAccessible::SpinBox, {272, 209, 17, 25}, 8};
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

// What the window announced: value changes and name changes of the panel's controls.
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
    else if (event->type() == QAccessible::NameChanged && event->object() == nullptr)
        heard.push_back({event->type(), event->accessibleInterface(), {}});
}

class Accessibility : public ::testing::Test {
  protected:
    void SetUp() override {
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
    void TearDown() override { m_program.reset(); }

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
    EXPECT_EQ(spin->text(QAccessible::Value), QString::number(position) + " V");
    EXPECT_EQ(spin->rect(), screenRect);
    EXPECT_FALSE(spin->state().invisible);
    EXPECT_FALSE(spin->state().focusable) << "the up-downs are no tab stops";
}

TEST_F(Accessibility, UpDownsAreSpinButtonsInVoltsWhereTheyAreDrawn) {
    checkSpinButton(find(QAccessible::SpinBox, "U_GS"), kGateSpin, 0, onScreen(kGateSpin.panelRect));
    checkSpinButton(find(QAccessible::SpinBox, "U_DS"), kDrainSpin, 0, onScreen(kDrainSpin.panelRect));
}

TEST_F(Accessibility, ReadoutsAreLabelsWithTheirTextWhereTheyAreDrawn) {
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
    }
}

TEST_F(Accessibility, PointingAtAControlFindsIt) {
    QAccessibleInterface* clientArea = QAccessible::queryAccessibleInterface(window().viewport());
    ASSERT_NE(clientArea, nullptr);
    const QPoint middle = onScreen(kDrainSpin.panelRect).center();
    QAccessibleInterface* found = clientArea->childAt(middle.x(), middle.y());
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->text(QAccessible::Name), "U_DS");
    EXPECT_EQ(found->parent(), clientArea);
    EXPECT_EQ(clientArea->child(clientArea->indexOfChild(found)), found);
}

TEST_F(Accessibility, AClickThatMovesAnUpDownIsAnnouncedAsAValueChange) {
    QAccessibleInterface* gate = find(QAccessible::SpinBox, "U_GS");
    ASSERT_NE(gate, nullptr);
    click(kGateUp);
    ASSERT_EQ(jfet::Ugs, 1);
    std::vector<Heard> values;
    bool readoutRenamed = false;
    for (const Heard& h : heard) {
        if (h.type == QAccessible::ValueChanged)
            values.push_back(h);
        readoutRenamed |=
            h.type == QAccessible::NameChanged && h.source && h.source->text(QAccessible::Name) == "1 V";
    }
    ASSERT_EQ(values.size(), 1u);
    EXPECT_EQ(values[0].source, gate);
    EXPECT_EQ(values[0].value.toInt(), 1);
    EXPECT_TRUE(readoutRenamed) << "the U_GS readout's new text is announced";
    checkSpinButton(gate, kGateSpin, 1, onScreen(kGateSpin.panelRect));
    EXPECT_NE(find(QAccessible::StaticText, "1 V"), nullptr);

    // At the lower limit the click changes nothing, and nothing is announced.
    heard.clear();
    click(kDrainDown);
    EXPECT_EQ(jfet::Uds, 0);
    for (const Heard& h : heard)
        EXPECT_NE(h.type, QAccessible::ValueChanged);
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
    EXPECT_EQ(find(QAccessible::SpinBox, "U_GS")->rect(), expected);
    EXPECT_LT(expected.x(), window().viewport()->mapToGlobal(QPoint(72, 57)).x())
        << "the panel scrolled left";
}

TEST_F(Accessibility, TheWindowShowsThePanelAsPaintedAndTheDesktopKnowsItsEntry) {
    tree(); // assistive technology has looked
    click(kGateUp);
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
