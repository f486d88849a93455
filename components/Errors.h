#pragma once

#include <stdexcept>

namespace components {

// The platform has run out of something it needs, such as system timers.
class EOutOfResources : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

inline constexpr const char* kNotEnoughTimers = "Not enough timers available";

} // namespace components
