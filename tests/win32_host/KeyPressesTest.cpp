// The keys of WM_KEYDOWN and WM_SYSKEYDOWN as the layer's presses: each key the layer knows, Shift and the
// system's repeat flag carried over, Alt's combinations and every other key left to the system.
#include "hosts/win32/KeyPresses.h"

#include <gtest/gtest.h>

namespace {

using components::Key;

constexpr LPARAM kRepeat = LPARAM(1) << 30; // the key was down before this message
constexpr LPARAM kAlt = LPARAM(1) << 29;
constexpr LPARAM kOnePress = 1; // a repeat count of one, as every message carries

struct KnownKey {
    WPARAM virtualKey;
    Key key;
};

constexpr KnownKey kKnown[] = {{VK_UP, Key::Up},        {VK_DOWN, Key::Down},    {VK_LEFT, Key::Left},
                               {VK_RIGHT, Key::Right},  {VK_PRIOR, Key::PageUp}, {VK_NEXT, Key::PageDown},
                               {VK_HOME, Key::Home},    {VK_END, Key::End},      {VK_TAB, Key::Tab},
                               {VK_ESCAPE, Key::Escape}};

TEST(KeyPresses, EachKnownKeyIsItsPressWithShiftAndRepeatAsFlagged) {
    for (const KnownKey& known : kKnown) {
        for (const bool shift : {false, true}) {
            for (const bool repeat : {false, true}) {
                const auto press =
                    win32host::KeyPressOf(known.virtualKey, kOnePress | (repeat ? kRepeat : 0), shift);
                ASSERT_TRUE(press.has_value()) << known.virtualKey;
                EXPECT_EQ(press->key, known.key) << known.virtualKey;
                EXPECT_EQ(press->shift, shift) << known.virtualKey;
                EXPECT_EQ(press->repeat, repeat) << known.virtualKey;
            }
        }
    }
}

TEST(KeyPresses, AltCombinationsAreTheSystems) {
    for (const KnownKey& known : kKnown)
        EXPECT_FALSE(win32host::KeyPressOf(known.virtualKey, kOnePress | kAlt, false).has_value())
            << known.virtualKey;
}

TEST(KeyPresses, OtherKeysAreNotTheLayers) {
    for (const WPARAM other : {WPARAM(VK_F4), WPARAM(VK_RETURN), WPARAM(VK_SPACE), WPARAM('A'),
                               WPARAM(VK_SHIFT), WPARAM(VK_MENU), WPARAM(VK_F10), WPARAM(VK_NUMPAD8)})
        EXPECT_FALSE(win32host::KeyPressOf(other, kOnePress, false).has_value()) << other;
}

} // namespace
