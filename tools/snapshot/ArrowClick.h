#pragma once

#include "components/HostWindow.h"
#include "src/JFET.h"

#include <string_view>

namespace snapshot {

// A click step of the snapshot tools: "gs+" and "gs-" click the U_GS up-down's upper and lower arrow,
// "ds+" and "ds-" the U_DS up-down's. Returns false, clicking nothing, for any other step.
bool ClickStep(jfet::TForm1& form, std::string_view step);

// A key step: "key:NAME" presses the key NAME (Up, Down, Left, Right, PageUp, PageDown, Home, End, Tab,
// Escape) on the window, "key:shift+Tab" with Shift held, as a host hands the press to the layer. Returns
// false, pressing nothing, for any other step.
bool KeyStep(components::HostWindow& window, std::string_view step);

} // namespace snapshot
