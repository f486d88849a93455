#pragma once

#include <filesystem>
#include <string>

namespace tooltext {

// The four styles of the sans-serif family the pictures are lettered in.
enum class FaceStyle { Regular, Bold, Italic, BoldItalic };

// The font file of a style, for example "LiberationSans-Bold.ttf".
[[nodiscard]] std::string faceFileName(FaceStyle style);

// The folder in which the build found the family's files; empty when the build found none, and then a tool
// must be told where the fonts are.
[[nodiscard]] std::filesystem::path defaultFontDirectory();

} // namespace tooltext
