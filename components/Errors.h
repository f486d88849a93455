#pragma once

namespace components {

// The platform's message when the system has no timer left for the program.
inline constexpr const char* kNotEnoughTimers = "Not enough timers available";

} // namespace components
