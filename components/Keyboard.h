#pragma once

namespace components {

// The keys the layer answers, whatever the platform calls them. A host passes these and no others; any other
// key is the host's own (a shortcut, the system menu).
enum class Key { Up, Down, Left, Right, PageUp, PageDown, Home, End, Tab, Escape };

// One press of a key as the host's platform reports it. A key held down arrives as its first press and then
// as the system's repeats, at the system's key-repeat rate, each flagged `repeat`: the layer steps once for
// every press, so a held key steps at that rate and the layer keeps no key timer of its own.
struct KeyPress {
    constexpr KeyPress(components::Key pressed) : key(pressed) {} // NOLINT: a plain key is a press of it

    // Shift held with the key (Shift+Tab moves focus backwards).
    [[nodiscard]] constexpr KeyPress Shifted(bool held = true) const {
        KeyPress press = *this;
        press.shift = held;
        return press;
    }
    // The system's repeat of a key held down.
    [[nodiscard]] constexpr KeyPress Repeated(bool repeated = true) const {
        KeyPress press = *this;
        press.repeat = repeated;
        return press;
    }

    components::Key key;
    bool shift = false;
    bool repeat = false;
};

} // namespace components
