#include "PictureTexts.h"

#include "CaptionFitter.h"
#include "SharpTextFitter.h"

#include <algorithm>

namespace characteristics {

namespace {

using tooltext::FaceStyle;

const TextPlace kScaleTexts[] = {
    // U_DS scale, centred below the ticks
    {U"0", FaceStyle::Regular, {53, 274, 58, 283}},
    {U"1", FaceStyle::Regular, {93, 275, 96, 284}},
    {U"2", FaceStyle::Regular, {134, 274, 139, 283}},
    {U"3", FaceStyle::Regular, {174, 274, 179, 283}},
    {U"4", FaceStyle::Regular, {213, 274, 218, 283}},
    {U"5", FaceStyle::Regular, {254, 274, 259, 283}},
    {U"6", FaceStyle::Regular, {294, 274, 299, 283}},
    {U"7", FaceStyle::Regular, {334, 274, 339, 283}},
    {U"8", FaceStyle::Regular, {374, 274, 379, 283}},
    // I_D scale, right-aligned left of the major ticks
    {U"14", FaceStyle::Regular, {36, 52, 47, 61}},
    {U"12", FaceStyle::Regular, {36, 82, 47, 91}},
    {U"10", FaceStyle::Regular, {36, 112, 47, 121}},
    {U"8", FaceStyle::Regular, {42, 143, 47, 152}},
    {U"6", FaceStyle::Regular, {42, 172, 47, 181}},
    {U"4", FaceStyle::Regular, {42, 203, 47, 212}},
    {U"2", FaceStyle::Regular, {41, 232, 46, 241}},
    {U"0", FaceStyle::Regular, {41, 263, 46, 272}},
    // the curves' U_GS, right of the plateaus' ends
    {U"0", FaceStyle::Regular, {432, 30, 437, 39}},
    {U"1", FaceStyle::Regular, {431, 103, 434, 112}},
    {U"2", FaceStyle::Regular, {432, 178, 437, 187}},
    {U"3", FaceStyle::Regular, {432, 235, 437, 244}},
    {U"4", FaceStyle::Regular, {432, 255, 437, 264}},
    // I_D / mA, top left
    {U"I", FaceStyle::Italic, {4, 10, 7, 19}},
    {U"D", FaceStyle::Bold, {8, 16, 13, 23}},
    {U"/", FaceStyle::Regular, {17, 9, 20, 20}},
    {U"m", FaceStyle::Regular, {24, 13, 33, 19}},
    {U"A", FaceStyle::Regular, {35, 10, 43, 19}},
    // U_DS / V, under the right end of the U_DS axis
    {U"U", FaceStyle::Italic, {416, 276, 426, 285}},
    {U"DS", FaceStyle::Bold, {426, 283, 438, 290}},
    {U"/", FaceStyle::Regular, {442, 274, 445, 285}},
    {U"V", FaceStyle::Regular, {449, 275, 457, 284}},
    // U_GS / V, heading the curve labels
    {U"U", FaceStyle::Italic, {448, 10, 458, 19}},
    {U"GS", FaceStyle::Bold, {457, 17, 470, 24}},
    {U"/", FaceStyle::Regular, {474, 9, 477, 20}},
    {U"V", FaceStyle::Regular, {481, 10, 489, 19}},
};

const TextPlace kRegionCaptions[] = {
    {U"odporová oblast", FaceStyle::BoldItalic, {78, 14, 167, 24}},  // the resistive region
    {U"oblast saturace", FaceStyle::BoldItalic, {276, 13, 358, 20}}, // the saturation region
};

// Black ink over white: a pixel keeps the darker of what it has and what the text gives, so where two boxes
// share a column the greys stay on the rendering's levels.
void paintDarkest(drawing::Bitmap& picture, const tooltext::CoverageMask& coverage,
                  const tooltext::PixelBox& box) {
    for (int y = 0; y < coverage.height(); ++y) {
        for (int x = 0; x < coverage.width(); ++x) {
            const auto grey = std::uint8_t(255 - coverage.at(x, y));
            const drawing::TColor old = picture.pixel(box.left + x, box.top + y);
            const std::uint8_t darkest = std::min({old.red(), old.green(), old.blue(), grey});
            picture.setPixel(box.left + x, box.top + y, drawing::TColor::fromRgb(darkest, darkest, darkest));
        }
    }
}

} // namespace

std::span<const TextPlace> scaleTexts() {
    return kScaleTexts;
}

std::span<const TextPlace> regionCaptions() {
    return kRegionCaptions;
}

const tooltext::FontFace& Faces::operator[](FaceStyle style) const {
    switch (style) {
    case FaceStyle::Bold:
        return bold;
    case FaceStyle::Italic:
        return italic;
    case FaceStyle::BoldItalic:
        return boldItalic;
    case FaceStyle::Regular:
        break;
    }
    return regular;
}

void drawPictureTexts(drawing::Bitmap& picture, const Faces& faces) {
    for (const TextPlace& place : kScaleTexts)
        paintDarkest(picture, fitSharpest(faces[place.face], place.text, place.box, kScaleTextRendering),
                     place.box);
    for (const TextPlace& place : kRegionCaptions)
        paintDarkest(picture, fitCaption(faces[place.face], place.text, place.box), place.box);
}

} // namespace characteristics
