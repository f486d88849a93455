#pragma once

#include <QAccessible>
#include <QString>

#include <span>
#include <vector>

class QWidget;

namespace components {
class HostWindow;
class TForm;
} // namespace components

namespace qthost {

// A control of the panel that assistive technology is told of.
struct AccessibleControl {
    enum class Kind {
        SpinButton, // an up-down: its position is a value in volts, its range Min to Max
        Label,      // a readout: its caption is its text
    };
    const char* component; // the component's name in the form
    Kind kind;
    const char* name;        // for a spin button, the name read out; a label's name is its caption
    const char* description; // what it is for
};

class ControlAccessible;

// The panel's controls as children of the window's client area in Qt's accessibility (AT-SPI on Linux): spin
// buttons with their value and range, labels with their text, each at the rectangle it is drawn in on
// screen. It draws nothing and takes no input. The layer tells no one of a change, so whoever presents the
// panel's pixels calls announceChanges() after each paint, which tells assistive technology of every value
// and text that changed since.
class PanelAccessibility {
  public:
    // Makes Qt ask here about every panel view. Before a view shows, so that Qt never takes it for a plain
    // widget; the constructor makes sure of it too.
    static void InstallFactory();

    PanelAccessibility(QWidget& clientArea, components::TForm& form, components::HostWindow& window,
                       std::span<const AccessibleControl> controls);
    ~PanelAccessibility();
    PanelAccessibility(const PanelAccessibility&) = delete;
    PanelAccessibility& operator=(const PanelAccessibility&) = delete;

    void announceChanges();

    // Where the announcements go: Qt's accessibility, which hands them to assistive technology while one
    // listens and drops them otherwise. Tests listen here.
    using Announcer = void (*)(QAccessibleEvent* event);
    void announceThrough(Announcer announce) { m_announce = announce; }

    [[nodiscard]] QWidget& clientArea() const { return m_clientArea; }
    // The controls' interfaces, made at the first question: a program that no assistive technology asks
    // about makes none, and reads none of the code behind them.
    [[nodiscard]] const std::vector<ControlAccessible*>& controls() const;

  private:
    QWidget& m_clientArea;
    components::TForm& m_form;
    components::HostWindow& m_window;
    std::span<const AccessibleControl> m_about;
    Announcer m_announce = &QAccessible::updateAccessibility;
    // Registered with Qt's accessibility cache, which owns them; deleted through it. Made on demand.
    mutable std::vector<ControlAccessible*> m_controls;
    mutable bool m_controlsMade = false; // also when a control named is missing and left out
};

} // namespace qthost
