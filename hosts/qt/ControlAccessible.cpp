#include "ControlAccessible.h"

#include "components/Control.h"
#include "components/HostWindow.h"
#include "components/Label.h"
#include "components/UpDown.h"

#include <QWidget>
#include <QWindow>

namespace qthost {

ControlAccessible::ControlAccessible(const PanelAccessibility& panel, const components::TControl& control,
                                     const AccessibleControl& about, const components::HostWindow& window)
    : m_panel(panel), m_control(control), m_about(about), m_window(window), m_lastValue(valueText()) {}

void ControlAccessible::announceChange(PanelAccessibility::Announcer announce) {
    const QString value = valueText();
    if (value == m_lastValue)
        return;
    m_lastValue = value;
    if (isSpinButton()) {
        QAccessibleValueChangeEvent event(this, currentValue());
        announce(&event);
    } else {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        announce(&event);
    }
}

QWindow* ControlAccessible::window() const {
    return m_panel.clientArea().window()->windowHandle();
}

QAccessibleInterface* ControlAccessible::parent() const {
    return QAccessible::queryAccessibleInterface(&m_panel.clientArea());
}

QString ControlAccessible::text(QAccessible::Text t) const {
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

// Where the control is drawn, in screen coordinates: its panel rectangle in the client area (scrolling and
// scale applied), from the client area's place on the screen.
QRect ControlAccessible::rect() const {
    const components::Rect client = m_window.ClientRectCovering(m_control.BoundsRect());
    const QPoint origin = m_panel.clientArea().mapToGlobal(QPoint(0, 0));
    return {origin.x() + client.x, origin.y() + client.y, client.width, client.height};
}

QAccessible::Role ControlAccessible::role() const {
    return isSpinButton() ? QAccessible::SpinBox : QAccessible::StaticText;
}

QAccessible::State ControlAccessible::state() const {
    QAccessible::State state;
    state.invisible = !m_control.Visible();
    state.readOnly = true;
    return state;
}

void* ControlAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::ValueInterface && isSpinButton())
        return static_cast<QAccessibleValueInterface*>(this);
    return nullptr;
}

QVariant ControlAccessible::currentValue() const {
    return upDown().Position();
}

QVariant ControlAccessible::maximumValue() const {
    return upDown().Max;
}

QVariant ControlAccessible::minimumValue() const {
    return upDown().Min;
}

QVariant ControlAccessible::minimumStepSize() const {
    return upDown().Increment;
}

const components::TUpDown& ControlAccessible::upDown() const {
    return static_cast<const components::TUpDown&>(m_control);
}

QString ControlAccessible::valueText() const {
    if (isSpinButton())
        return QString::number(upDown().Position()) + " V";
    return QString::fromStdString(static_cast<const components::TLabel&>(m_control).Caption());
}

} // namespace qthost
