#include "PanelAccessibility.h"

#include "components/Control.h"
#include "components/Form.h"
#include "components/HostWindow.h"
#include "components/Label.h"
#include "components/UpDown.h"

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cassert>

namespace qthost {

namespace {

// Qt's accessibility factory is one plain function for the whole process: it finds the panels here.
std::vector<PanelAccessibility*> livePanels;

PanelAccessibility* panelOf(QObject* clientArea) {
    for (PanelAccessibility* panel : livePanels)
        if (&panel->clientArea() == clientArea)
            return panel;
    return nullptr;
}

QString volts(int value) {
    return QString::number(value) + " V";
}

} // namespace

// One control, a child of the client area without a widget of its own.
class ControlAccessible : public QAccessibleInterface, public QAccessibleValueInterface {
  public:
    ControlAccessible(PanelAccessibility& panel, const components::TControl& control,
                      const AccessibleControl& about, const components::HostWindow& window)
        : m_panel(panel), m_control(control), m_about(about), m_window(window), m_lastValue(valueText()) {}

    // A change of value or text since the last call: tells assistive technology.
    void announceChange(PanelAccessibility::Announcer announce) {
        const QString value = valueText();
        if (value == m_lastValue)
            return;
        m_lastValue = value;
        if (m_about.kind == AccessibleControl::Kind::SpinButton) {
            QAccessibleValueChangeEvent event(this, currentValue());
            announce(&event);
        } else {
            QAccessibleEvent event(this, QAccessible::NameChanged);
            announce(&event);
        }
    }

    // QAccessibleInterface
    [[nodiscard]] bool isValid() const override { return true; }
    [[nodiscard]] QObject* object() const override { return nullptr; }
    [[nodiscard]] QWindow* window() const override { return m_panel.clientArea().window()->windowHandle(); }
    [[nodiscard]] QAccessibleInterface* focusChild() const override { return nullptr; }
    [[nodiscard]] QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    [[nodiscard]] QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(&m_panel.clientArea());
    }
    [[nodiscard]] QAccessibleInterface* child(int) const override { return nullptr; }
    [[nodiscard]] int childCount() const override { return 0; }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    [[nodiscard]] QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name:
            return isSpinButton() ? QString::fromUtf8(m_about.name) : valueText();
        case QAccessible::Value:
            return isSpinButton() ? valueText() : QString();
        case QAccessible::Description:
            return QString::fromUtf8(m_about.description);
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    // Where the control is drawn, in screen coordinates: its panel rectangle in the client area (scrolling
    // and scale applied), from the client area's place on the screen.
    [[nodiscard]] QRect rect() const override {
        const components::Rect client = m_window.ClientRectCovering(m_control.BoundsRect());
        const QPoint origin = m_panel.clientArea().mapToGlobal(QPoint(0, 0));
        return {origin.x() + client.x, origin.y() + client.y, client.width, client.height};
    }
    [[nodiscard]] QAccessible::Role role() const override {
        return isSpinButton() ? QAccessible::SpinBox : QAccessible::StaticText;
    }
    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = !m_control.Visible();
        // The learner sets a voltage with the arrows on screen; assistive technology reads it.
        state.readOnly = true;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface && isSpinButton())
            return static_cast<QAccessibleValueInterface*>(this);
        return nullptr;
    }

    // QAccessibleValueInterface, in volts
    [[nodiscard]] QVariant currentValue() const override { return upDown().Position(); }
    void setCurrentValue(const QVariant&) override {}
    [[nodiscard]] QVariant maximumValue() const override { return upDown().Max; }
    [[nodiscard]] QVariant minimumValue() const override { return upDown().Min; }
    [[nodiscard]] QVariant minimumStepSize() const override { return upDown().Increment; }

  private:
    [[nodiscard]] bool isSpinButton() const { return m_about.kind == AccessibleControl::Kind::SpinButton; }
    [[nodiscard]] const components::TUpDown& upDown() const {
        return static_cast<const components::TUpDown&>(m_control);
    }
    [[nodiscard]] QString valueText() const {
        if (isSpinButton())
            return volts(upDown().Position());
        return QString::fromStdString(static_cast<const components::TLabel&>(m_control).Caption());
    }

    PanelAccessibility& m_panel;
    const components::TControl& m_control;
    const AccessibleControl& m_about;
    const components::HostWindow& m_window;
    QString m_lastValue;
};

namespace {

// The client area: a widget as Qt sees it, whose children are the panel's controls.
class ClientAreaAccessible : public QAccessibleWidget {
  public:
    explicit ClientAreaAccessible(QWidget* clientArea) : QAccessibleWidget(clientArea, QAccessible::Client) {}

    [[nodiscard]] int childCount() const override {
        return QAccessibleWidget::childCount() + int(controls().size());
    }
    [[nodiscard]] QAccessibleInterface* child(int index) const override {
        const int widgets = QAccessibleWidget::childCount();
        if (index < widgets)
            return QAccessibleWidget::child(index);
        const auto& list = controls();
        return index - widgets < int(list.size()) ? list[std::size_t(index - widgets)] : nullptr;
    }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override {
        const auto& list = controls();
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i] == child)
                return QAccessibleWidget::childCount() + int(i);
        return QAccessibleWidget::indexOfChild(child);
    }
    [[nodiscard]] QAccessibleInterface* childAt(int x, int y) const override {
        for (ControlAccessible* control : controls())
            if (control->rect().contains(x, y))
                return control;
        return QAccessibleWidget::childAt(x, y);
    }

  private:
    [[nodiscard]] const std::vector<ControlAccessible*>& controls() const {
        static const std::vector<ControlAccessible*> none;
        PanelAccessibility* panel = panelOf(object());
        return panel ? panel->controls() : none;
    }
};

QAccessibleInterface* clientAreaFactory(const QString&, QObject* object) {
    if (panelOf(object))
        return new ClientAreaAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

PanelAccessibility::PanelAccessibility(QWidget& clientArea, components::TForm& form,
                                       components::HostWindow& window,
                                       std::span<const AccessibleControl> controls)
    : m_clientArea(clientArea) {
    static const bool factoryInstalled = (QAccessible::installFactory(clientAreaFactory), true);
    (void)factoryInstalled;
    for (const AccessibleControl& about : controls) {
        auto* control = dynamic_cast<const components::TControl*>(form.FindComponent(about.component));
        assert(control && "an accessible control names a control of the form");
        if (!control)
            continue;
        m_controls.push_back(new ControlAccessible(*this, *control, about, window));
        QAccessible::registerAccessibleInterface(m_controls.back());
    }
    livePanels.push_back(this);
    // Showing the window may already have made the client area a plain widget's interface; dropping it lets
    // the factory make the one with the controls at the next query.
    QAccessibleInterface* cached = QAccessible::queryAccessibleInterface(&clientArea);
    if (cached && !dynamic_cast<ClientAreaAccessible*>(cached))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(cached));
}

PanelAccessibility::~PanelAccessibility() {
    livePanels.erase(std::remove(livePanels.begin(), livePanels.end(), this), livePanels.end());
    for (ControlAccessible* control : m_controls)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(control));
}

void PanelAccessibility::announceChanges() {
    for (ControlAccessible* control : m_controls)
        control->announceChange(m_announce);
}

} // namespace qthost
