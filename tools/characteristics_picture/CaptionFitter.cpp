/*
 * Searches font sizes until a caption's rendering has exactly the box's width and height and its
 * letters have their prescribed rows. fitCaption walks through candidate heights found from the
 * letter x; for each one, fitWidth tries widths around a guess and, at each width, the sub-pixel
 * shifts. The whole line is measured first, and only a line that fits has its letters rendered one
 * by one and held against captionLetterHeight. The first match is returned, so the order of the
 * candidates decides the result.
 */
#include "CaptionFitter.h"

#include "tools/common/SizeSearch.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace characteristics {

namespace {

using tooltext::CoverageMask;
using tooltext::FontFace;
using tooltext::Hinting;
using tooltext::PixelScale;
using tooltext::Rendering;

// A letter in none of these three lists, other than t, is held to the bare x-height of six rows.
constexpr std::u32string_view kAscenderLetters = U"bdfhkl";
constexpr std::u32string_view kDescenderLetters = U"gpqy";
constexpr std::u32string_view kAccentedLetters = U"áéíóúý";

bool rowHasInk(const CoverageMask& mask, int row) {
    for (int x = 0; x < mask.width(); ++x)
        if (mask.at(x, row) != 0)
            return true;
    return false;
}

// Every letter as high as the lettering wants it; an accent apart from its letter by the gap.
bool lettersHaveTheirHeights(const FontFace& face, std::u32string_view text, PixelScale scale, int shiftX64) {
    for (char32_t letter : text) {
        if (letter == U' ')
            continue;
        // Each letter is rendered with the line's own scale and shift, since another shift could
        // put its ink on other pixels.
        const CoverageMask mask = face.render(std::u32string_view(&letter, 1), scale, Rendering::monochrome(),
                                              Hinting::Native, shiftX64);
        const LetterHeight wanted = captionLetterHeight(letter);
        if (mask.height() < wanted.minRows || mask.height() > wanted.maxRows)
            return false;
        // The height check above has fixed the mask at 2 + 1 + 6 = 9 rows, so rows 0 to 2 exist: 0
        // and 1 must hold ink, 2 must be blank.
        if (wanted.accented) {
            for (int row = 0; row < kCaptionAccentHeight; ++row)
                if (!rowHasInk(mask, row))
                    return false;
            for (int row = kCaptionAccentHeight; row < kCaptionAccentHeight + kCaptionAccentGap; ++row)
                if (rowHasInk(mask, row))
                    return false;
        }
    }
    return true;
}

std::optional<CoverageMask> fitWidth(const FontFace& face, std::u32string_view text,
                                     const tooltext::PixelBox& box, int y64, int guessX64) {
    for (int x64 : tooltext::sizesAround(guessX64)) {
        // Shifts are in 64ths of a pixel; 64 would be a whole pixel.
        for (int shiftX64 = 0; shiftX64 < 64; ++shiftX64) {
            CoverageMask mask =
                face.render(text, {x64, y64}, Rendering::monochrome(), Hinting::Native, shiftX64);
            if (mask.width() == box.width() && mask.height() == box.height() &&
                lettersHaveTheirHeights(face, text, {x64, y64}, shiftX64))
                return mask;
        }
    }
    return std::nullopt;
}

} // namespace

LetterHeight captionLetterHeight(char32_t letter) {
    constexpr int accented = kCaptionAccentHeight + kCaptionAccentGap + kCaptionXHeight;
    constexpr int descending = kCaptionXHeight + kCaptionDescender;
    if (kAccentedLetters.find(letter) != std::u32string_view::npos)
        return {accented, accented, true};
    if (kAscenderLetters.find(letter) != std::u32string_view::npos)
        return {kCaptionAscender, kCaptionAscender, false};
    if (letter == U't')
        return {kCaptionXHeight + 1, kCaptionAscender, false};
    if (kDescenderLetters.find(letter) != std::u32string_view::npos)
        return {descending, descending, false};
    return {kCaptionXHeight, kCaptionXHeight, false};
}

CoverageMask fitCaption(const FontFace& face, std::u32string_view text, const tooltext::PixelBox& box) {
    // The x-height and the box's width give the first guesses.
    const tooltext::EmExtent lineExtent = face.outlineExtent(text);
    const tooltext::EmExtent xExtent = face.outlineExtent(U"x");
    const int guessX64 = tooltext::guessSize64(box.width(), lineExtent.width);
    // The search starts from two height guesses, one from the line's width and one from the
    // x-height. The width guess stays the centre of fitWidth's search at every height.
    tooltext::HeightSearch xHeights(face, U"x", kCaptionXHeight,
                                    {guessX64, tooltext::guessSize64(kCaptionXHeight, xExtent.height)},
                                    Rendering::monochrome(), Hinting::Native);
    while (const std::optional<int> y64 = xHeights.next())
        if (auto mask = fitWidth(face, text, box, *y64, guessX64))
            return std::move(*mask);
    throw std::runtime_error("no size letters a caption into its box with the lettering's heights");
}

} // namespace characteristics
