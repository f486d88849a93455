/*
 * Numbers the form's controls as accessible elements, describes them on request and turns a
 * platform's actions into events on the form. The lists of spin buttons and readouts are rebuilt
 * from the form at each call, and both directions of the numbering, componentOf and ElementOf,
 * rest on them, so an index holds only while those controls stay the same. The model itself keeps
 * just the language and the description last told, which Tell compares to decide whether a changed
 * value also changed the description.
 */
#include "AccessibilityModel.h"

#include "Form.h"
#include "HostWindow.h"
#include "Label.h"
#include "UpDown.h"

#include <algorithm>

namespace components {

// The description as it stands when the window opens is the one the first change is measured against.
AccessibilityModel::AccessibilityModel(TForm& form, const HostWindow& window)
    : m_form(form), m_window(window), m_toldDescription(Description()) {}

void AccessibilityModel::SetLanguageTag(std::string_view tag) {
    SetLanguage(LanguageOfTag(tag));
}

// A platform reads the texts anew in the new language; only a change of state is told as a change.
void AccessibilityModel::SetLanguage(Language language) {
    m_language = language;
    // Takes the new language's text as the baseline; otherwise the next value change would be
    // measured against the former language's words.
    m_toldDescription = Description();
}

// Tab stops of other kinds are left out, so a place in this list need not be the control's place
// among the tab stops.
std::vector<TUpDown*> AccessibilityModel::spinButtons() const {
    std::vector<TUpDown*> spins;
    for (TWinControl* stop : m_form.TabStops())
        if (auto* upDown = stop->AsUpDown())
            spins.push_back(upDown);
    return spins;
}

std::vector<TLabel*> AccessibilityModel::readouts() const {
    std::vector<TLabel*> labels;
    if (!m_form.ClientPanel())
        return labels;
    // The spin buttons form the outer loop to give the labels their order. A spin button with two
    // labels adds both in a row and one without adds none, so the two lists need not match place
    // by place.
    for (const TUpDown* spin : spinButtons())
        for (TControl* control : m_form.ClientPanel()->Controls())
            if (auto* label = control->AsLabel(); label && label->FocusControl == spin)
                labels.push_back(label);
    return labels;
}

int AccessibilityModel::ElementCount() const {
    return 1 + int(spinButtons().size() + readouts().size());
}

// With two spin buttons and two labels, index 3 gives label 3 - 1 - 2 = 0, the first label. Index
// 0, a negative one or 5 gives nullptr, which Element takes as the window.
TComponent* AccessibilityModel::componentOf(int index) const {
    const std::vector<TUpDown*> spins = spinButtons();
    if (index >= 1 && index <= int(spins.size()))
        return spins[std::size_t(index - 1)];
    const std::vector<TLabel*> labels = readouts();
    const int label = index - 1 - int(spins.size());
    if (label >= 0 && label < int(labels.size()))
        return labels[std::size_t(label)];
    return nullptr;
}

// A null component means the window, not a failed search; this is how an absent focus maps to
// element 0.
int AccessibilityModel::ElementOf(const TComponent* component) const {
    if (component == nullptr)
        return kWindow;
    for (int index = 1; index < ElementCount(); ++index)
        if (componentOf(index) == component)
            return index;
    return kNoElement;
}

std::string AccessibilityModel::Description() const {
    // With no catalogue the text stays empty, so Tell finds no new description to report.
    return m_form.Texts ? m_form.Texts->Description(m_language) : std::string();
}

namespace {

std::string nameOf(const TForm& form, const TComponent& component, Language language) {
    return form.Texts ? form.Texts->Name(&component, language) : component.Name();
}

std::string valueTextOf(const TForm& form, const TUpDown& spin, int value, Language language) {
    return form.Texts ? form.Texts->ValueText(spin, value, language) : std::to_string(value);
}

// Without a catalogue there is no range in words: a platform reads it from the numbers.
std::string rangeTextOf(const TForm& form, const TUpDown& spin, Language language) {
    return form.Texts ? form.Texts->RangeText(spin, spin.Min, spin.Max, language) : std::string();
}

std::string spokenValueOf(const TForm& form, const TUpDown& spin, Language language) {
    return form.Texts ? form.Texts->SpokenValue(spin, spin.Position(), language)
                      : std::to_string(spin.Position());
}

} // namespace

AccessibleElement AccessibilityModel::Element(int index) const {
    AccessibleElement element;
    const TComponent* component = componentOf(index);
    if (const auto* spin = component ? component->AsUpDown() : nullptr) {
        element.role = AccessibleRole::SpinButton;
        element.name = nameOf(m_form, *spin, m_language);
        element.valueText = valueTextOf(m_form, *spin, spin->Position(), m_language);
        element.rangeText = rangeTextOf(m_form, *spin, m_language);
        element.spokenValue = spokenValueOf(m_form, *spin, m_language);
        element.value = spin->Position();
        element.minimum = spin->Min;
        element.maximum = spin->Max;
        element.increment = spin->Increment;
        element.place = m_window.ClientRectCovering(spin->BoundsRect());
        element.focused = m_form.FocusedControl() == spin;
    } else if (const auto* label = component ? component->AsLabel() : nullptr) {
        // A readout reads as what it shows; it is spoken as its spin button's value.
        element.role = AccessibleRole::Label;
        element.name = label->Caption();
        element.valueText = label->Caption();
        const auto* spin = label->FocusControl ? label->FocusControl->AsUpDown() : nullptr;
        element.spokenValue = spin ? spokenValueOf(m_form, *spin, m_language) : label->Caption();
        element.place = m_window.ClientRectCovering(label->BoundsRect());
        // Readouts are found through their FocusControl, so this is the index of a listed spin
        // button.
        element.labelFor = ElementOf(label->FocusControl);
    } else {
        element.role = AccessibleRole::Window;
        element.name = m_form.Texts ? m_form.Texts->Name(nullptr, m_language) : m_form.Caption;
        element.description = Description();
        if (const TPanel* panel = m_form.ClientPanel())
            element.place = m_window.ClientRectCovering(panel->BoundsRect());
        element.focused = m_form.FocusedControl() == nullptr;
    }
    return element;
}

std::vector<int> AccessibilityModel::LabelsOf(int element) const {
    std::vector<int> labels;
    for (int index = 1; index < ElementCount(); ++index)
        if (const AccessibleElement label = Element(index);
            label.role == AccessibleRole::Label && label.labelFor == element)
            labels.push_back(index);
    return labels;
}

int AccessibilityModel::FocusedElement() const {
    const int element = ElementOf(m_form.FocusedControl());
    // A focused control that is no element, such as a tab stop of another kind, is reported as the
    // window.
    return element == kNoElement ? kWindow : element;
}

int AccessibilityModel::ElementAt(double x, double y) const {
    for (int index = 1; index < ElementCount(); ++index) {
        const Rect place = Element(index).place;
        // The right and bottom edges are excluded, so a point on an edge shared by two elements
        // belongs to one. Where places overlap the lowest index wins, a spin button before a
        // label.
        if (x >= place.x && x < place.right() && y >= place.y && y < place.bottom())
            return index;
    }
    return kWindow;
}

namespace {

// True means the click was made, not that the value changed. The window, labels and indices out of
// range have no spin button and are refused.
bool clickArrow(TForm& form, TComponent* component, TUpDown::Arrow arrow, bool reportShowing) {
    auto* spin = component ? component->AsUpDown() : nullptr;
    if (!spin || reportShowing)
        return false;
    form.RunEvent([&] { spin->Click(arrow); });
    return true;
}

} // namespace

bool AccessibilityModel::Increment(int element) {
    return clickArrow(m_form, componentOf(element), TUpDown::Arrow::Up, m_window.ReportShowing());
}

bool AccessibilityModel::Decrement(int element) {
    return clickArrow(m_form, componentOf(element), TUpDown::Arrow::Down, m_window.ReportShowing());
}

bool AccessibilityModel::Focus(int element, bool byKeyboard) {
    TComponent* component = componentOf(element);
    auto* spin = component ? component->AsUpDown() : nullptr;
    // Labels and indices out of range are refused here. The window and kNoElement pass with a null
    // spin, which clears the focus below.
    if (!spin && element != kWindow && element != kNoElement)
        return false;
    m_form.RunEvent([&] {
        m_form.SetFocusedControl(spin);
        if (byKeyboard)
            m_form.KeyboardUsed();
    });
    return true;
}

void AccessibilityModel::Tell(Host& host, AccessibleChange change, const TComponent* about) {
    const int element = ElementOf(about);
    if (element == kNoElement)
        return;
    host.AccessibilityChanged({change, element});
    if (change != AccessibleChange::Value)
        return;
    std::string description = Description();
    if (description == m_toldDescription)
        return;
    // Stored before the host is told, so a Tell made from within that call already compares with
    // the new text.
    m_toldDescription = std::move(description);
    host.AccessibilityChanged({AccessibleChange::Description, kWindow});
}

} // namespace components
