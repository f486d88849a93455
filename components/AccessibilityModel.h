#pragma once

#include "Accessible.h"
#include "Language.h"

#include <string>
#include <string_view>
#include <vector>

namespace components {

class Host;
class HostWindow;
class TComponent;
class TForm;
class TLabel;
class TUpDown;
class TWinControl;

// The window as assistive technology sees it, the same on every host: element 0 is the window, then the
// spin buttons in the layout's TabOrder, then the readout labels (labels with a FocusControl) in the order of
// their spin buttons. Its texts come from the form's catalogue (TForm::Texts) in the language the host
// chose. A host maps the elements to its platform (Qt's accessibility, IAccessible, ARIA elements), reads
// them whenever its platform asks, passes the platform's actions back here, and forwards each
// Host::AccessibilityChanged to its platform as an event.
class AccessibilityModel {
  public:
    static constexpr int kWindow = 0;
    static constexpr int kNoElement = -1;

    AccessibilityModel(TForm& form, const HostWindow& window);

    // The host's language tag (the system's locale, the browser's navigator.language): see LanguageOfTag.
    void SetLanguageTag(std::string_view tag);
    void SetLanguage(Language language);
    [[nodiscard]] Language GetLanguage() const { return m_language; }

    [[nodiscard]] int ElementCount() const;
    // The element as it is now; an index out of range gives the window.
    [[nodiscard]] AccessibleElement Element(int index) const;
    // The window's description: the whole state, in the chosen language.
    [[nodiscard]] std::string Description() const;
    // The readouts that label a spin button (the elements whose labelFor it is), in the model's order.
    [[nodiscard]] std::vector<int> LabelsOf(int element) const;
    // The element with the keyboard focus; kWindow while no control has it.
    [[nodiscard]] int FocusedElement() const;
    // The topmost element at a point of the client area (window units): a spin button, a label, else the
    // window.
    [[nodiscard]] int ElementAt(double x, double y) const;

    // The platform's actions. Increment and Decrement are each exactly one click on that spin button's upper
    // or lower arrow: the same handler, frames and limits, and one Value event when the value changed.
    // Each returns whether the element could do it (a spin button; not while the error report shows).
    bool Increment(int element);
    bool Decrement(int element);
    // The platform moved the keyboard focus (a page's element focused, a screen reader's focus request):
    // to a spin button, or to none with kWindow or kNoElement. Shows no focus ring by itself, but for a
    // move `byKeyboard` (the platform's own Tab between a page's elements, which the layer never sees),
    // which counts as the keyboard's use, as the layer's own Tab does.
    bool Focus(int element, bool byKeyboard = false);

    // The layer's side: which element stands for a component (the window for nullptr, kNoElement for a
    // component that is none of them).
    [[nodiscard]] int ElementOf(const TComponent* component) const;
    // Tells the host of a change the form noted; a value's change is followed by the description's, when its
    // text is new.
    void Tell(Host& host, AccessibleChange change, const TComponent* about);

  private:
    [[nodiscard]] std::vector<TUpDown*> spinButtons() const;
    [[nodiscard]] std::vector<TLabel*> readouts() const;
    [[nodiscard]] TComponent* componentOf(int index) const;

    TForm& m_form;
    const HostWindow& m_window;
    Language m_language = Language::English;
    std::string m_toldDescription; // the description as the host last heard of it, or as it opened
};

} // namespace components
