#pragma once

#include "DrawingTypes.h"
#include "drawing/Geometry.h"

#include <string>

namespace components {

// The kinds of element the accessibility model holds; each host maps them to its platform's roles.
enum class AccessibleRole {
    Window,     // the window: its name is the caption, its description the whole state
    SpinButton, // an up-down: a value in a range, with increment and decrement actions
    Label,      // a readout: its text is what it shows
};

// One element of the accessibility model as it is now, in the language the host asked for.
struct AccessibleElement {
    AccessibleRole role = AccessibleRole::Window;
    std::string name;
    std::string description; // the window's: the whole state; empty for the others
    std::string valueText;   // a spin button's value as written ("3 V"); a label's caption
    std::string spokenValue; // a spin button's value as spoken ("3 volts"); a label's caption
    std::string rangeText;   // a spin button's limits as its value is written ("0 V – 8 V"), for a
                             // platform that tells a range only as text (Active Accessibility)
    int value = 0;           // a spin button's position, within minimum .. maximum
    int minimum = 0;
    int maximum = 0;
    int increment = 0;
    // Where it is drawn, in the client area's window units, the scroll position taken off (may lie partly
    // outside the client area when scrolled); the window's is the whole panel's.
    Rect place;
    bool focused = false; // has the keyboard focus (the window: while no control has it)
    int labelFor = -1;    // a label: the element of the spin button whose readout it is
};

// What changed, told to the host once the event that changed it is over (Host::AccessibilityChanged).
enum class AccessibleChange {
    Value,       // a spin button's value: once for every step, whatever made it (a key, a click, a held
                 // arrow's repeat, an action); its readout label changed with it
    Description, // the window's description of the whole state has a new text
    Focus,       // the keyboard focus moved to `element` (the window's element: no control has it)
};

struct AccessibleEvent {
    AccessibleChange change;
    int element; // an index into the model (AccessibilityModel::Element)
};

} // namespace components
