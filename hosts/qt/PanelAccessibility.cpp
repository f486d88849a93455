#include "PanelAccessibility.h"

#include "ControlAccessible.h"
#include "PanelView.h"

#include "components/AccessibilityModel.h"
#include "components/HostWindow.h"

#include <QAccessibleWidget>
#include <QWidget>

#include <algorithm>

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

// The client area: a widget as Qt sees it, the model's window, whose children are the model's elements.
class ClientAreaAccessible : public QAccessibleWidget {
  public:
    // A window that is its own client area is told as a window.
    explicit ClientAreaAccessible(QWidget* clientArea)
        : QAccessibleWidget(clientArea, clientArea->isWindow() ? QAccessible::Window : QAccessible::Client) {}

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
    [[nodiscard]] QAccessibleInterface* focusChild() const override {
        if (PanelAccessibility* panel = panelOf(object()))
            if (ControlAccessible* focused = panel->elementInterface(panel->model().FocusedElement()))
                return focused;
        return QAccessibleWidget::focusChild();
    }
    // The window's name and the whole state as its description come from the model.
    [[nodiscard]] QString text(QAccessible::Text t) const override {
        PanelAccessibility* panel = panelOf(object());
        if (!panel || (t != QAccessible::Name && t != QAccessible::Description))
            return QAccessibleWidget::text(t);
        const components::AccessibleElement window =
            panel->model().Element(components::AccessibilityModel::kWindow);
        return QString::fromStdString(t == QAccessible::Name ? window.name : window.description);
    }

  private:
    [[nodiscard]] const std::vector<ControlAccessible*>& controls() const {
        static const std::vector<ControlAccessible*> none;
        PanelAccessibility* panel = panelOf(object());
        return panel ? panel->controls() : none;
    }
};

// Every panel view is a client area with the model's elements as children: made so from its first question,
// also before the view has its panel.
QAccessibleInterface* clientAreaFactory(const QString&, QObject* object) {
    if (auto* view = dynamic_cast<PanelView*>(object))
        return new ClientAreaAccessible(view);
    return nullptr;
}

} // namespace

void PanelAccessibility::InstallFactory() {
    static const bool installed = (QAccessible::installFactory(clientAreaFactory), true);
    (void)installed;
}

PanelAccessibility::PanelAccessibility(QWidget& clientArea, components::HostWindow& window)
    : m_clientArea(clientArea), m_window(window) {
    InstallFactory();
    livePanels.push_back(this);
}

PanelAccessibility::~PanelAccessibility() {
    livePanels.erase(std::remove(livePanels.begin(), livePanels.end(), this), livePanels.end());
    for (ControlAccessible* control : m_controls)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(control));
}

components::AccessibilityModel& PanelAccessibility::model() const {
    return m_window.Accessibility();
}

const std::vector<ControlAccessible*>& PanelAccessibility::controls() const {
    if (m_controlsMade)
        return m_controls;
    m_controlsMade = true;
    for (int element = 1; element < model().ElementCount(); ++element) {
        m_controls.push_back(new ControlAccessible(*this, element));
        QAccessible::registerAccessibleInterface(m_controls.back());
    }
    return m_controls;
}

ControlAccessible* PanelAccessibility::elementInterface(int element) const {
    const auto& list = controls();
    return element >= 1 && element <= int(list.size()) ? list[std::size_t(element - 1)] : nullptr;
}

QAccessibleInterface* PanelAccessibility::interfaceOf(int element) const {
    if (element == components::AccessibilityModel::kWindow)
        return QAccessible::queryAccessibleInterface(&m_clientArea);
    return elementInterface(element);
}

// The window's description is also each spin button's (ControlAccessible::text): each is told it changed, so
// that no reader keeps the old text it holds of it.
void PanelAccessibility::tellDescription(QAccessibleInterface& window) {
    QAccessibleEvent windowChange(&window, QAccessible::DescriptionChanged);
    m_announce(&windowChange);
    for (ControlAccessible* control : controls())
        if (control->role() == QAccessible::SpinBox) {
            QAccessibleEvent change(control, QAccessible::DescriptionChanged);
            m_announce(&change);
        }
}

void PanelAccessibility::tell(const components::AccessibleEvent& event) {
    // While no assistive technology listens, Qt drops the events: nothing need be made for them.
    if (m_announce == &QAccessible::updateAccessibility && !QAccessible::isActive())
        return;
    QAccessibleInterface* source = interfaceOf(event.element);
    if (source == nullptr)
        return;
    switch (event.change) {
    case components::AccessibleChange::Value: {
        QAccessibleValueChangeEvent change(source, model().Element(event.element).value);
        m_announce(&change);
        break;
    }
    case components::AccessibleChange::Description:
        tellDescription(*source);
        break;
    case components::AccessibleChange::Focus: {
        QAccessibleEvent change(source, QAccessible::Focus);
        m_announce(&change);
        break;
    }
    }
}

} // namespace qthost
