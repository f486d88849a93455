/*
 * Blends a coverage mask into a bitmap channel by channel; drawTextInBox first has the text fitted
 * to the box, so a failed fit throws before a pixel has changed.
 */
#include "tools/common/TextPainter.h"

namespace tooltext {

namespace {

std::uint8_t blend(std::uint8_t background, std::uint8_t ink, std::uint8_t coverage) {
    // Adding 127 rounds to the nearest value: background 200, ink 100 and coverage 85 give 42627 /
    // 255 = 167, where cutting off would give 166.
    return std::uint8_t((background * (255 - coverage) + ink * coverage + 127) / 255);
}

} // namespace

void paintCoverage(drawing::Bitmap& bitmap, const CoverageMask& mask, int left, int top,
                   drawing::TColor ink) {
    for (int y = 0; y < mask.height(); ++y) {
        for (int x = 0; x < mask.width(); ++x) {
            const std::uint8_t coverage = mask.at(x, y);
            if (coverage == 0)
                continue;
            const drawing::TColor old = bitmap.pixel(left + x, top + y);
            bitmap.setPixel(left + x, top + y,
                            drawing::TColor::fromRgb(blend(old.red(), ink.red(), coverage),
                                                     blend(old.green(), ink.green(), coverage),
                                                     blend(old.blue(), ink.blue(), coverage)));
        }
    }
}

FittedText drawTextInBox(drawing::Bitmap& bitmap, const FontFace& face, std::u32string_view text,
                         const PixelBox& box, drawing::TColor ink, Rendering rendering, Hinting preferred) {
    FittedText fitted = fitText(face, text, box.width(), box.height(), rendering, preferred);
    // The fitted mask is exactly as large as the box, so the top-left corner is enough to place
    // it.
    paintCoverage(bitmap, fitted.coverage, box.left, box.top, ink);
    return fitted;
}

} // namespace tooltext
