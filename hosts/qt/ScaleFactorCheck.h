#pragma once

#include <string>

namespace qthost {

// Qt takes the factor of QT_SCALE_FACTOR as it finds it: at 0 the window is never sized and the program waits
// with no window, below 0 Qt breaks inside. Checked before the application is made: the one line that says
// what is wrong with the variable's value, or "" when it is unset, empty or a number above 0.
std::string scaleFactorFault();

// The same for a given value (null for unset).
std::string scaleFactorFault(const char* value);

} // namespace qthost
