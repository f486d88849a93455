#pragma once

#include "components/Accessible.h"

#include <QAccessible>

#include <vector>

class QWidget;

namespace components {
class AccessibilityModel;
class HostWindow;
} // namespace components

namespace qthost {

class ControlAccessible;

// The layer's accessibility model in Qt's accessibility (AT-SPI on Linux): the client area is the model's
// window, with its name and the whole state as its description, and the model's other elements are its
// children (spin buttons with value, range and actions, described by the whole state too; readout labels,
// which the spin buttons control), each at the rectangle it is drawn in on screen. It draws nothing and takes
// no input; the model's changes become Qt's events (tell).
class PanelAccessibility {
  public:
    // Makes Qt ask here about every panel view. Before a view shows, so that Qt never takes it for a plain
    // widget; the constructor makes sure of it too.
    static void InstallFactory();

    PanelAccessibility(QWidget& clientArea, components::HostWindow& window);
    ~PanelAccessibility();
    PanelAccessibility(const PanelAccessibility&) = delete;
    PanelAccessibility& operator=(const PanelAccessibility&) = delete;

    // A change the layer told (Host::AccessibilityChanged): a value change, the description changed, or the
    // focus, as Qt's event. Nothing is made for it while no assistive technology listens.
    void tell(const components::AccessibleEvent& event);

    // Where the events go: Qt's accessibility, which hands them to assistive technology while one listens and
    // drops them otherwise. Tests listen here.
    using Announcer = void (*)(QAccessibleEvent* event);
    void announceThrough(Announcer announce) { m_announce = announce; }

    [[nodiscard]] QWidget& clientArea() const { return m_clientArea; }
    [[nodiscard]] components::AccessibilityModel& model() const;
    // The interfaces of the model's elements below the window, made at the first question: a program that no
    // assistive technology asks about makes none.
    [[nodiscard]] const std::vector<ControlAccessible*>& controls() const;
    // The interface of a model element below the window; nullptr for the window and for none.
    [[nodiscard]] ControlAccessible* elementInterface(int element) const;
    // The interface of a model element, the window's being the client area's.
    [[nodiscard]] QAccessibleInterface* interfaceOf(int element) const;

  private:
    void tellDescription(QAccessibleInterface& window);

    QWidget& m_clientArea;
    components::HostWindow& m_window;
    Announcer m_announce = &QAccessible::updateAccessibility;
    // Registered with Qt's accessibility cache, which owns them; deleted through it. Made on demand.
    mutable std::vector<ControlAccessible*> m_controls;
    mutable bool m_controlsMade = false;
};

} // namespace qthost
