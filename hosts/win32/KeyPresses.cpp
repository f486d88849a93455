/*
 * Translates a key message into the layer's key press through a fixed table; an empty result makes
 * the window pass the message on to the system.
 */
#include "KeyPresses.h"

namespace win32host {

namespace {

constexpr LPARAM kAltHeld = LPARAM(1) << 29;
constexpr LPARAM kWasDown = LPARAM(1) << 30;

} // namespace

std::optional<components::KeyPress> KeyPressOf(WPARAM virtualKey, LPARAM flags, bool shiftHeld) {
    using components::Key;
    static constexpr struct {
        WPARAM virtualKey;
        Key key;
    } kKeys[] = {{VK_UP, Key::Up},        {VK_DOWN, Key::Down},    {VK_LEFT, Key::Left},
                 {VK_RIGHT, Key::Right},  {VK_PRIOR, Key::PageUp}, {VK_NEXT, Key::PageDown},
                 {VK_HOME, Key::Home},    {VK_END, Key::End},      {VK_TAB, Key::Tab},
                 {VK_ESCAPE, Key::Escape}};
    // Tested before the table, since Alt+Escape or Alt+Up would otherwise match a listed key.
    if (flags & kAltHeld)
        return std::nullopt;
    // Holding Shift+Tab gives Key::Tab, shifted, with bit 30 marking every press after the first
    // as repeated.
    for (const auto& entry : kKeys)
        if (entry.virtualKey == virtualKey)
            return components::KeyPress(entry.key).Shifted(shiftHeld).Repeated((flags & kWasDown) != 0);
    return std::nullopt;
}

} // namespace win32host
