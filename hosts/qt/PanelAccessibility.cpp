#include "PanelAccessibility.h"

#include "ControlAccessible.h"
#include "PanelView.h"

#include "components/Control.h"
#include "components/Form.h"

#include <QAccessibleWidget>
#include <QWidget>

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

// The client area: a widget as Qt sees it, whose children are the panel's controls.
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

  private:
    [[nodiscard]] const std::vector<ControlAccessible*>& controls() const {
        static const std::vector<ControlAccessible*> none;
        PanelAccessibility* panel = panelOf(object());
        return panel ? panel->controls() : none;
    }
};

// Every panel view is a client area with the panel's controls as children: made so from its first question,
// also before the view has its panel, whose controls are looked up at each question.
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

PanelAccessibility::PanelAccessibility(QWidget& clientArea, components::TForm& form,
                                       components::HostWindow& window,
                                       std::span<const AccessibleControl> controls)
    : m_clientArea(clientArea), m_form(form), m_window(window), m_about(controls) {
    InstallFactory();
    livePanels.push_back(this);
}

const std::vector<ControlAccessible*>& PanelAccessibility::controls() const {
    if (m_controlsMade)
        return m_controls;
    m_controlsMade = true;
    for (const AccessibleControl& about : m_about) {
        auto* control = dynamic_cast<const components::TControl*>(m_form.FindComponent(about.component));
        assert(control && "an accessible control names a control of the form");
        if (!control)
            continue;
        m_controls.push_back(new ControlAccessible(*this, *control, about, m_window));
        QAccessible::registerAccessibleInterface(m_controls.back());
    }
    return m_controls;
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
