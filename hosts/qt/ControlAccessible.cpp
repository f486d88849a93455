#include "ControlAccessible.h"

#include "PanelAccessibility.h"

#include "components/AccessibilityModel.h"

#include <QWidget>
#include <QWindow>

namespace qthost {

using components::AccessibleElement;
using components::AccessibleRole;

ControlAccessible::ControlAccessible(const PanelAccessibility& panel, int element)
    : m_panel(panel), m_element(element) {}

AccessibleElement ControlAccessible::about() const {
    return m_panel.model().Element(m_element);
}

bool ControlAccessible::isSpinButton() const {
    return about().role == AccessibleRole::SpinButton;
}

QWindow* ControlAccessible::window() const {
    return m_panel.clientArea().window()->windowHandle();
}

QAccessibleInterface* ControlAccessible::parent() const {
    return QAccessible::queryAccessibleInterface(&m_panel.clientArea());
}

// A spin button's value is told as spoken ("3 volts"), the way a screen reader reads it out; a label's name
// is what it shows. A spin button is described by the whole state it sets, the window's description: a
// screen reader speaks the focused control's description (Orca after its name and value, and again when
// asked where the focus is), so the learner hears the region and the drain current at the control itself.
QString ControlAccessible::text(QAccessible::Text t) const {
    const AccessibleElement element = about();
    const bool spin = element.role == AccessibleRole::SpinButton;
    switch (t) {
    case QAccessible::Name:
        return QString::fromStdString(element.name);
    case QAccessible::Value:
        return spin ? QString::fromStdString(element.spokenValue) : QString();
    case QAccessible::Description:
        return spin ? QString::fromStdString(m_panel.model().Description()) : QString();
    default:
        return {};
    }
}

// The model's place is in the client area's units: from the client area's place on the screen.
QRect ControlAccessible::rect() const {
    const components::Rect place = about().place;
    const QPoint origin = m_panel.clientArea().mapToGlobal(QPoint(0, 0));
    return {origin.x() + place.x, origin.y() + place.y, place.width, place.height};
}

QAccessible::Role ControlAccessible::role() const {
    return isSpinButton() ? QAccessible::SpinBox : QAccessible::StaticText;
}

QAccessible::State ControlAccessible::state() const {
    const AccessibleElement element = about();
    QAccessible::State state;
    state.focusable = element.role == AccessibleRole::SpinButton;
    state.focused = element.focused && element.role == AccessibleRole::SpinButton;
    state.readOnly = element.role == AccessibleRole::Label;
    return state;
}

// A spin button controls its readout, which shows its value: the readout is not the spin button's label
// (its name is), or a screen reader would speak the readout ("0 V") before the name at every focus.
QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
ControlAccessible::relations(QAccessible::Relation match) const {
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> related;
    const AccessibleElement element = about();
    if (element.role == AccessibleRole::Label && (match & QAccessible::Controller)) {
        if (ControlAccessible* spin = m_panel.elementInterface(element.labelFor))
            related.append({spin, QAccessible::Controller});
    }
    if (element.role == AccessibleRole::SpinButton && (match & QAccessible::Controlled)) {
        for (const int index : m_panel.model().LabelsOf(m_element))
            if (ControlAccessible* readout = m_panel.elementInterface(index))
                related.append({readout, QAccessible::Controlled});
    }
    return related;
}

void* ControlAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (!isSpinButton())
        return nullptr;
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface*>(this);
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface*>(this);
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return nullptr;
}

QVariant ControlAccessible::currentValue() const {
    return about().value;
}

// Step by step towards the value asked for, each step a click, until it is reached or a limit holds.
void ControlAccessible::setCurrentValue(const QVariant& value) {
    const int target = value.toInt();
    components::AccessibilityModel& model = m_panel.model();
    for (int guard = about().maximum - about().minimum; guard >= 0; --guard) {
        const int now = about().value;
        if (now == target || !(now < target ? model.Increment(m_element) : model.Decrement(m_element)))
            return;
        if (about().value == now)
            return; // at a limit
    }
}

QString ControlAccessible::text(int startOffset, int endOffset) const {
    return text(QAccessible::Value).mid(startOffset, endOffset - startOffset);
}

int ControlAccessible::characterCount() const {
    return int(text(QAccessible::Value).size());
}

QVariant ControlAccessible::maximumValue() const {
    return about().maximum;
}

QVariant ControlAccessible::minimumValue() const {
    return about().minimum;
}

QVariant ControlAccessible::minimumStepSize() const {
    return about().increment;
}

QStringList ControlAccessible::actionNames() const {
    return {increaseAction(), decreaseAction(), setFocusAction()};
}

void ControlAccessible::doAction(const QString& actionName) {
    components::AccessibilityModel& model = m_panel.model();
    if (actionName == increaseAction())
        model.Increment(m_element);
    else if (actionName == decreaseAction())
        model.Decrement(m_element);
    else if (actionName == setFocusAction())
        model.Focus(m_element);
}

} // namespace qthost
