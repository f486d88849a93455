#pragma once

// What the Windows tests need to ask an IAccessible as a screen reader does: the child id a call takes,
// and its texts in UTF-8.
#include <windows.h>

#include <oleauto.h>

#include <string>

namespace testing_support {

// The VARIANT that names child `id` (CHILDID_SELF, 0: the object's own element).
inline VARIANT Child(long id) {
    VARIANT child;
    VariantInit(&child);
    child.vt = VT_I4;
    child.lVal = id;
    return child;
}

// A wide text in UTF-8; nothing for none.
inline std::string Utf8(const wchar_t* text) {
    if (text == nullptr)
        return {};
    const int length = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string out(std::size_t(length > 0 ? length - 1 : 0), '\0');
    if (length > 1)
        WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), length, nullptr, nullptr);
    return out;
}

} // namespace testing_support
