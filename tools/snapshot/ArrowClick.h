#pragma once

#include "src/JFET.h"

#include <string_view>

namespace snapshot {

// A click step of the snapshot tools: "gs+" and "gs-" click the U_GS up-down's upper and lower arrow,
// "ds+" and "ds-" the U_DS up-down's. Returns false, clicking nothing, for any other step.
bool ClickStep(jfet::TForm1& form, std::string_view step);

} // namespace snapshot
