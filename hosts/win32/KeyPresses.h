#pragma once

#include <windows.h>

#include "components/Keyboard.h"

#include <optional>

namespace win32host {

// The press a WM_KEYDOWN or WM_SYSKEYDOWN stands for, as the layer knows keys (components/Keyboard.h):
// the virtual key, the message's flags (bit 30: the key was down already, a repeat of the system's; bit
// 29: Alt held) and whether Shift is held. Nothing for a key the layer does not know, and for any key with
// Alt held: those are the system's (Alt+F4, Alt+Space, the menu).
[[nodiscard]] std::optional<components::KeyPress> KeyPressOf(WPARAM virtualKey, LPARAM flags, bool shiftHeld);

} // namespace win32host
