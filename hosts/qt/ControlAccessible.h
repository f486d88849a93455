#pragma once

#include "PanelAccessibility.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QString>

namespace components {
class HostWindow;
class TControl;
class TLabel;
class TUpDown;
} // namespace components

namespace qthost {

// One control of the panel, a child of the client area without a widget of its own: a spin button with its
// value in volts and its range, or a label with its text, at the rectangle where it is drawn on screen.
class ControlAccessible : public QAccessibleInterface, public QAccessibleValueInterface {
  public:
    ControlAccessible(const PanelAccessibility& panel, const components::TControl& control,
                      const AccessibleControl& about, const components::HostWindow& window);

    // A change of value or text since the last call: tells assistive technology.
    void announceChange(PanelAccessibility::Announcer announce);

    // QAccessibleInterface
    [[nodiscard]] bool isValid() const override { return true; }
    [[nodiscard]] QObject* object() const override { return nullptr; }
    [[nodiscard]] QWindow* window() const override;
    [[nodiscard]] QAccessibleInterface* focusChild() const override { return nullptr; }
    [[nodiscard]] QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    [[nodiscard]] QAccessibleInterface* parent() const override;
    [[nodiscard]] QAccessibleInterface* child(int) const override { return nullptr; }
    [[nodiscard]] int childCount() const override { return 0; }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    [[nodiscard]] QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    [[nodiscard]] QRect rect() const override;
    [[nodiscard]] QAccessible::Role role() const override;
    [[nodiscard]] QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleValueInterface, in volts; the value is for reading (the learner sets it with the arrows).
    [[nodiscard]] QVariant currentValue() const override;
    void setCurrentValue(const QVariant&) override {}
    [[nodiscard]] QVariant maximumValue() const override;
    [[nodiscard]] QVariant minimumValue() const override;
    [[nodiscard]] QVariant minimumStepSize() const override;

  private:
    [[nodiscard]] bool isSpinButton() const { return m_about.kind == AccessibleControl::Kind::SpinButton; }
    [[nodiscard]] const components::TUpDown& upDown() const;
    [[nodiscard]] QString valueText() const;

    const PanelAccessibility& m_panel;
    const components::TControl& m_control;
    const AccessibleControl& m_about;
    const components::HostWindow& m_window;
    QString m_lastValue;
};

} // namespace qthost
