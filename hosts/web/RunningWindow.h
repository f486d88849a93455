#pragma once

#include "components/HostWindow.h"

namespace webhost {

// The program's window once main has started it; the page's events go to it.
components::HostWindow& RunningWindow();

} // namespace webhost
