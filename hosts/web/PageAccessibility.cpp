// The page's side of the accessibility model: what the page's elements for assistive technology read (the
// model's elements, their texts and places, in the browser's language) and do (the focus), and the
// model's changes passed on to them (accessibility.js). The keys come through jfet_web_key.
#include "WebHost.h"

#include <emscripten/emscripten.h>

#include <array>
#include <string>

namespace {

EM_JS(void, jfet_page_accessibility_open, (), { Module.jfetAccess.open(); });
EM_JS(void, jfet_page_accessibility_changed, (int change, int element),
      { Module.jfetAccess.changed(change, element); });
// The browser's language, navigator.language, as a BCP 47 tag ("cs-CZ"); a longer one is cut, which keeps
// its primary subtag. A tag is ASCII: any other character is written as '?', which no tag holds, and so
// the script needs no encoder of UTF-8 (0.14 kB gzipped).
EM_JS(void, jfet_page_language, (char* tag, int size), {
    var language = navigator.language || "";
    for (var i = 0; i < language.length && i < size - 1; ++i)
        HEAPU8[tag + i] = language.charCodeAt(i) < 128 ? language.charCodeAt(i) : 63;
    HEAPU8[tag + i] = 0;
});

// What the page last read, valid until its next read.
std::array<int, 8> fields;
std::string text;

components::AccessibilityModel* Model() {
    components::HostWindow* window = webhost::PageHost().Window();
    return window != nullptr ? &window->Accessibility() : nullptr;
}

} // namespace

namespace webhost {

void TellLanguage(components::HostWindow& window) {
    std::array<char, 64> tag{};
    jfet_page_language(tag.data(), int(tag.size()));
    window.Accessibility().SetLanguageTag(tag.data());
}

void OpenAccessibleElements() {
    jfet_page_accessibility_open();
}

// The change and the element by their numbers: AccessibleChange's order (Value, Description, Focus).
void WebHost::AccessibilityChanged(const components::AccessibleEvent& event) {
    jfet_page_accessibility_changed(int(event.change), event.element);
}

} // namespace webhost

extern "C" {

EMSCRIPTEN_KEEPALIVE int jfet_web_access_count() {
    const components::AccessibilityModel* model = Model();
    return model != nullptr ? model->ElementCount() : 0;
}

// An element's numbers, in this order: its role (AccessibleRole: Window, SpinButton, Label), value, minimum,
// maximum and place (x, y, width, height in window units).
EMSCRIPTEN_KEEPALIVE const int* jfet_web_access_element(int index) {
    fields.fill(0);
    if (const components::AccessibilityModel* model = Model()) {
        const components::AccessibleElement element = model->Element(index);
        fields = {int(element.role), element.value,   element.minimum,     element.maximum,
                  element.place.x,   element.place.y, element.place.width, element.place.height};
    }
    return fields.data();
}

// One of an element's texts: 0 its name, 1 its value as written, 2 as spoken, 3 its description.
EMSCRIPTEN_KEEPALIVE const char* jfet_web_access_text(int index, int which) {
    text.clear();
    if (const components::AccessibilityModel* model = Model()) {
        const components::AccessibleElement element = model->Element(index);
        const std::string* texts[] = {&element.name, &element.valueText, &element.spokenValue,
                                      &element.description};
        if (which >= 0 && which < int(std::size(texts)))
            text = *texts[which];
    }
    return text.c_str();
}

// The language the model speaks, as the page's lang attribute writes it.
EMSCRIPTEN_KEEPALIVE const char* jfet_web_access_language() {
    const components::AccessibilityModel* model = Model();
    return components::TagOfLanguage(model != nullptr ? model->GetLanguage() : components::Language::English);
}

EMSCRIPTEN_KEEPALIVE int jfet_web_access_focused() {
    const components::AccessibilityModel* model = Model();
    return model != nullptr ? model->FocusedElement() : components::AccessibilityModel::kWindow;
}

// The page moved its focus: onto an element, or off the panel with -1; `byKeyboard` when a key moved it.
EMSCRIPTEN_KEEPALIVE void jfet_web_access_focus(int element, int byKeyboard) {
    if (components::AccessibilityModel* model = Model())
        model->Focus(element, byKeyboard != 0);
}

} // extern "C"
