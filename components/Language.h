#pragma once

#include <string_view>

namespace components {

// The languages the program speaks to assistive technology in: Czech, the pictures' own language, and
// English, spoken whenever the host's language is neither.
enum class Language { English, Czech };

// The language of a tag as a host has it: a browser's BCP 47 tag ("cs", "cs-CZ", "en-GB"), a POSIX locale
// ("cs_CZ.UTF-8") or a Qt locale name ("cs_CZ"). Only the primary subtag counts, in any case; a tag that is
// neither Czech nor English, or empty, gives English.
[[nodiscard]] Language LanguageOfTag(std::string_view tag);
// The language's BCP 47 tag, as a page's lang attribute writes it ("cs", "en").
[[nodiscard]] const char* TagOfLanguage(Language language);

} // namespace components
