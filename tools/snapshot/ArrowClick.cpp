/*
 * Turns text steps into input: ClickStep into a click on one of the form's up-downs, KeyStep into
 * a key press on the window. Both check the whole step before acting and return false with nothing
 * done when it isn't theirs, so a caller can try one after the other.
 */
#include "ArrowClick.h"

#include "hosts/headless/SimulatedMouse.h"

#include <optional>

namespace snapshot {

bool ClickStep(jfet::TForm1& form, std::string_view step) {
    // The length comes first because the indexing after it needs three characters.
    if (step.size() != 3 || (step[0] != 'g' && step[0] != 'd') || step[1] != 's' ||
        (step[2] != '+' && step[2] != '-'))
        return false;
    using Arrow = components::TUpDown::Arrow;
    headless::ClickArrow(form, step[0] == 'g' ? *form.UpDown1 : *form.UpDown2,
                         step[2] == '+' ? Arrow::Up : Arrow::Down);
    return true;
}

} // namespace snapshot

namespace {

// Names match whole and with their case: "up" or an empty name gives nothing.
std::optional<components::Key> KeyNamed(std::string_view name) {
    using components::Key;
    static constexpr struct {
        std::string_view name;
        Key key;
    } kNames[] = {{"Up", Key::Up},        {"Down", Key::Down},     {"Left", Key::Left},
                  {"Right", Key::Right},  {"PageUp", Key::PageUp}, {"PageDown", Key::PageDown},
                  {"Home", Key::Home},    {"End", Key::End},       {"Tab", Key::Tab},
                  {"Escape", Key::Escape}};
    for (const auto& entry : kNames)
        if (entry.name == name)
            return entry.key;
    return std::nullopt;
}

} // namespace

namespace snapshot {

bool KeyStep(components::HostWindow& window, std::string_view step) {
    constexpr std::string_view kKey = "key:", kShift = "shift+";
    if (!step.starts_with(kKey))
        return false;
    step.remove_prefix(kKey.size());
    // Looked for only right after "key:", so "key:shift+Tab" leaves "Tab" to look up with Shift
    // held.
    const bool shift = step.starts_with(kShift);
    if (shift)
        step.remove_prefix(kShift.size());
    const std::optional<components::Key> key = KeyNamed(step);
    if (!key)
        return false;
    window.KeyDown(components::KeyPress(*key).Shifted(shift));
    return true;
}

} // namespace snapshot
