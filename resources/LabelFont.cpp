// Placeholder until the circuit picture tool writes the rendered glyphs: the label font's metrics without
// ink.
#include "resources/Resources.h"

namespace resources {

namespace {
constexpr components::Glyph kGlyphs[] = {
    {U'S', 13, 0, 0, 0, 0, nullptr}, {U'D', 15, 0, 0, 0, 0, nullptr}, {U'm', 15, 0, 0, 0, 0, nullptr},
    {U'A', 13, 0, 0, 0, 0, nullptr}, {U' ', 5, 0, 0, 0, 0, nullptr},  {U'V', 13, 0, 0, 0, 0, nullptr},
    {U'0', 10, 0, 0, 0, 0, nullptr}, {U'1', 10, 0, 0, 0, 0, nullptr}, {U'2', 10, 0, 0, 0, 0, nullptr},
    {U'3', 10, 0, 0, 0, 0, nullptr}, {U'4', 10, 0, 0, 0, 0, nullptr}, {U'5', 10, 0, 0, 0, 0, nullptr},
    {U'6', 10, 0, 0, 0, 0, nullptr}, {U'7', 10, 0, 0, 0, 0, nullptr}, {U'8', 10, 0, 0, 0, 0, nullptr},
    {U'9', 10, 0, 0, 0, 0, nullptr},
};
constexpr components::BitmapFont kLabelFont{20, kGlyphs};
} // namespace

const components::BitmapFont& labelFont() {
    return kLabelFont;
}

} // namespace resources
