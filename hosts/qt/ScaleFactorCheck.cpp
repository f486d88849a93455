/*
 * Parses the variable's text as one complete number and returns an empty string when it is
 * acceptable, else a message.
 */
#include "ScaleFactorCheck.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace qthost {

namespace {

constexpr const char* kVariable = "QT_SCALE_FACTOR";

// Qt reads the number with the spaces around it.
std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\n\r\f\v");
    // Text of spaces alone ends up empty, which from_chars rejects, so it is a fault although an
    // unset or empty value is not.
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\n\r\f\v") - first + 1);
}

} // namespace

std::string scaleFactorFault(const char* value) {
    if (value == nullptr || *value == '\0')
        return {};
    std::string_view text = trimmed(value);
    if (text.starts_with('+')) // which Qt takes, and from_chars does not
        text.remove_prefix(1);
    double factor = 0;
    const char* end = text.data() + text.size();
    const auto [stop, fault] = std::from_chars(text.data(), end, factor);
    // from_chars stops quietly before trailing text, as in "2x", and accepts "inf" and "nan",
    // hence the extra conditions.
    if (fault == std::errc() && stop == end && std::isfinite(factor) && factor > 0)
        return {};
    return std::string(kVariable) + " must be a number above 0, not \"" + value + "\"";
}

std::string scaleFactorFault() {
    return scaleFactorFault(std::getenv(kVariable));
}

} // namespace qthost
