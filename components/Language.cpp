#include "Language.h"

#include <cctype>

namespace components {

// The primary subtag runs up to the first '-', '_', '.' or '@' (BCP 47 and POSIX locales alike).
Language LanguageOfTag(std::string_view tag) {
    const std::size_t end = tag.find_first_of("-_.@");
    const std::string_view primary = tag.substr(0, end);
    if (primary.size() != 2)
        return Language::English;
    const auto lower = [](char c) { return char(std::tolower(static_cast<unsigned char>(c))); };
    return lower(primary[0]) == 'c' && lower(primary[1]) == 's' ? Language::Czech : Language::English;
}

const char* TagOfLanguage(Language language) {
    return language == Language::Czech ? "cs" : "en";
}

} // namespace components
