/*
 * Maps each font style to its file name and gives the font folder fixed at compile time, if one
 * was defined.
 */
#include "tools/common/FaceStyle.h"

namespace tooltext {

std::string faceFileName(FaceStyle style) {
    switch (style) {
    case FaceStyle::Regular:
        return "LiberationSans-Regular.ttf";
    case FaceStyle::Bold:
        return "LiberationSans-Bold.ttf";
    case FaceStyle::Italic:
        return "LiberationSans-Italic.ttf";
    case FaceStyle::BoldItalic:
        return "LiberationSans-BoldItalic.ttf";
    }
    // Reached only with a value that is none of the enumerators.
    return {};
}

std::filesystem::path defaultFontDirectory() {
#ifdef JFET_DEFAULT_FONT_DIR
    return JFET_DEFAULT_FONT_DIR;
#else
    return {};
#endif
}

} // namespace tooltext
