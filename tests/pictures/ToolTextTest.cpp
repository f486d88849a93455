// The picture tools' text library: texts fitted exactly into boxes, coverage quantised, ink painted.
#include "tools/common/FontFace.h"
#include "tools/common/TextFitter.h"
#include "tools/common/TextPainter.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <stdexcept>

namespace {

using drawing::Bitmap;
using drawing::TColor;
using tooltext::CoverageMask;
using tooltext::FaceStyle;
using tooltext::FontFace;
using tooltext::PixelBox;
using tooltext::Rendering;

// Exercises the text library from single coverage values up to painted bitmaps. Rendering decides
// which coverage values are allowed, fitText and FontFace::render produce a CoverageMask under
// that rule, and paintCoverage and drawTextInBox put ink on a Bitmap. Tests that need real fonts
// build on WithFonts, which skips them before they call face(), and face() keeps the opened fonts
// for the whole run. The remaining tests use hand-made values and run without fonts.
constexpr TColor kWhite = drawing::clWhite;
constexpr TColor kBlack = drawing::clBlack;

// Opens each style on first use and keeps it for later tests. The returned pointer stays valid as
// more styles are added, because std::map does not move its elements. Without a font directory the
// result is null, and the tests dereference it unchecked, so a caller must derive from WithFonts.
const FontFace* face(FaceStyle style) {
    static std::map<FaceStyle, FontFace> faces;
    if (tooltext::defaultFontDirectory().empty())
        return nullptr;
    auto found = faces.find(style);
    // The lookup comes first so that a font is opened only when its style is not yet stored. If
    // opening throws, nothing is stored and the next call tries again.
    if (found == faces.end())
        found = faces.emplace(style, FontFace::open(style, tooltext::defaultFontDirectory())).first;
    return &found->second;
}

// Tests that need the fonts are skipped when the build found none.
class WithFonts : public testing::Test {
  protected:
    void SetUp() override {
        // A skip in SetUp keeps the test body from running at all, which is what makes
        // dereferencing face() valid there.
        if (tooltext::defaultFontDirectory().empty())
            GTEST_SKIP() << "the build found no Liberation Sans";
    }
};

// greyLevels counts the values strictly between 0 and 255. With 14 of them there are 15 steps of
// 17, so the allowed values are 0, 17, 34 and so on up to 255.
struct QuantiseCase {
    const char* name;
    int greyLevels; // 0: monochrome
    int coverage;
    int expected;
};

std::ostream& operator<<(std::ostream& out, const QuantiseCase& c) {
    return out << "{name " << c.name << ", greyLevels " << c.greyLevels << ", coverage " << c.coverage
               << ", expected " << c.expected << '}';
}

class Quantise : public testing::TestWithParam<QuantiseCase> {};

TEST_P(Quantise, RoundsToTheNearestAllowedValue) {
    const QuantiseCase& c = GetParam();
    const Rendering rendering =
        c.greyLevels == 0 ? Rendering::monochrome() : Rendering::antiAliased(c.greyLevels);
    // The cast to int makes a failure print a number instead of a character.
    EXPECT_EQ(int(rendering.quantise(std::uint8_t(c.coverage))), c.expected);
}

// The cases sit on both sides of the rounding points. With steps of 17, coverage 8 is below half a
// step and gives 0, while 9 gives 17; 128 is 7.53 steps and becomes 8 * 17 = 136. One grey level
// has steps of 127.5, so 100 rounds to the middle value, stored as 128. Monochrome switches
// between 127 and 128.
INSTANTIATE_TEST_SUITE_P(
    Levels, Quantise,
    testing::Values(QuantiseCase{"MonoNone", 0, 0, 0}, QuantiseCase{"MonoJustBelowHalf", 0, 127, 0},
                    QuantiseCase{"MonoHalf", 0, 128, 255}, QuantiseCase{"MonoFull", 0, 255, 255},
                    QuantiseCase{"Grey14None", 14, 0, 0}, QuantiseCase{"Grey14BelowFirstHalfStep", 14, 8, 0},
                    QuantiseCase{"Grey14FirstStep", 14, 9, 17}, QuantiseCase{"Grey14Middle", 14, 128, 136},
                    QuantiseCase{"Grey14NearlyFull", 14, 247, 255}, QuantiseCase{"Grey14Full", 14, 255, 255},
                    QuantiseCase{"Grey1Half", 1, 100, 128}),
    [](const testing::TestParamInfo<QuantiseCase>& info) { return info.param.name; });

TEST(CoverageMask, InkBoxIsTheSmallestBoxAroundTheInk) {
    CoverageMask mask(6, 5);
    EXPECT_FALSE(mask.inkBox().has_value());
    mask.set(4, 1, 10);
    // Two pixels at opposite corners fix the box: columns 1 to 4 and rows 1 to 3, both ends
    // included. The faint value 10 must count as ink just as 255 does.
    mask.set(1, 3, 255);
    ASSERT_TRUE(mask.inkBox().has_value());
    EXPECT_EQ(*mask.inkBox(), (PixelBox{1, 1, 4, 3}));
    const CoverageMask cropped = mask.cropped(*mask.inkBox());
    EXPECT_EQ(cropped.width(), 4);
    EXPECT_EQ(cropped.height(), 3);
    // Cropping shifts the origin to the box's corner (1, 1), so the pixel from (4, 1) is now at
    // (3, 0) and the one from (1, 3) at (0, 2).
    EXPECT_EQ(cropped.at(3, 0), 10);
    EXPECT_EQ(cropped.at(0, 2), 255);
    // The value 10 is neither 0 nor 255, which is enough to make the mask not monochrome.
    EXPECT_FALSE(cropped.isMonochrome());
}

const char* nameOf(FaceStyle style) {
    switch (style) {
    case FaceStyle::Regular:
        return "Regular";
    case FaceStyle::Bold:
        return "Bold";
    case FaceStyle::Italic:
        return "Italic";
    case FaceStyle::BoldItalic:
        return "BoldItalic";
    }
    // Reached only by a value that is none of the four enumerators. Having no default case lets
    // compilers warn when a new style is not handled.
    return "?";
}

struct FitCase {
    const char* name;
    FaceStyle style;
    std::u32string text;
    int width, height;
    int greyLevels; // 0: monochrome
};

std::ostream& operator<<(std::ostream& out, const FitCase& c) {
    return out << "{name " << c.name << ", style " << nameOf(c.style) << ", text "
               << testing::PrintToString(c.text) << ", width " << c.width << ", height " << c.height
               << ", greyLevels " << c.greyLevels << '}';
}

// WithFonts already derives from testing::Test, so the parameter comes from WithParamInterface
// alone. TestWithParam would bring in a second testing::Test base.
class FitText : public WithFonts, public testing::WithParamInterface<FitCase> {};

TEST_P(FitText, InkFillsTheBoxExactly) {
    const FitCase& c = GetParam();
    const Rendering rendering =
        c.greyLevels == 0 ? Rendering::monochrome() : Rendering::antiAliased(c.greyLevels);
    const tooltext::FittedText fitted =
        tooltext::fitText(*face(c.style), c.text, c.width, c.height, rendering);
    ASSERT_EQ(fitted.coverage.width(), c.width);
    ASSERT_EQ(fitted.coverage.height(), c.height);
    ASSERT_TRUE(fitted.coverage.inkBox().has_value());
    // The right size alone would also fit a mask with blank margins. This demands ink in the first
    // and last row and column; for a 12 by 12 box the inclusive corners are (0, 0) and (11, 11).
    EXPECT_EQ(*fitted.coverage.inkBox(), (PixelBox{0, 0, c.width - 1, c.height - 1}));
}

TEST_P(FitText, UsesOnlyTheRenderingsCoverageValues) {
    const FitCase& c = GetParam();
    const Rendering rendering =
        c.greyLevels == 0 ? Rendering::monochrome() : Rendering::antiAliased(c.greyLevels);
    const CoverageMask coverage =
        tooltext::fitText(*face(c.style), c.text, c.width, c.height, rendering).coverage;
    bool anyGrey = false;
    for (std::uint8_t value : coverage.values()) {
        // An allowed value is one that quantising leaves unchanged. With 14 grey levels 136 stays
        // 136, but 130 would become 136 and fail.
        EXPECT_EQ(rendering.quantise(value), value) << int(value) << " is not an allowed level";
        anyGrey |= value != 0 && value != 255;
    }
    // The equality works both ways: a monochrome text with a grey fails, and so does an
    // anti-aliased text that has none.
    EXPECT_EQ(anyGrey, !rendering.isMonochrome()) << "anti-aliased text has greys, monochrome text none";
}

// Width and height are those of the ink, not of a line of text, so they depend on the letters: the
// small m is 7 rows high and the capital U 10.
INSTANTIATE_TEST_SUITE_P(Texts, FitText,
                         testing::Values(FitCase{"BoldCapitalG", FaceStyle::Bold, U"G", 12, 12, 0},
                                         FitCase{"BoldCapitalN", FaceStyle::Bold, U"N", 10, 12, 0},
                                         FitCase{"BoldCapitalP", FaceStyle::Bold, U"P", 9, 12, 0},
                                         FitCase{"RegularTwoDigits", FaceStyle::Regular, U"14", 12, 10, 14},
                                         FitCase{"RegularNarrowDigit", FaceStyle::Regular, U"1", 4, 10, 14},
                                         FitCase{"ItalicCapital", FaceStyle::Italic, U"U", 11, 10, 14},
                                         FitCase{"BoldSubscript", FaceStyle::Bold, U"DS", 13, 8, 14},
                                         FitCase{"RegularSlash", FaceStyle::Regular, U"/", 4, 12, 14},
                                         FitCase{"RegularSmallM", FaceStyle::Regular, U"m", 10, 7, 14},
                                         FitCase{"BoldItalicCaption", FaceStyle::BoldItalic,
                                                 U"oblast saturace", 83, 8, 0},
                                         FitCase{"BoldItalicAccentAndDescender", FaceStyle::BoldItalic,
                                                 U"odporov\u00e1 oblast", 90, 11, 0}),
                         [](const testing::TestParamInfo<FitCase>& info) { return info.param.name; });

TEST_F(WithFonts, TextWithoutInkCannotBeFitted) {
    // A space leaves no ink to stretch to the box, so the call must throw rather than return an
    // empty mask.
    EXPECT_THROW((void)tooltext::fitText(*face(FaceStyle::Bold), U" ", 5, 5, Rendering::monochrome()),
                 std::runtime_error);
}

TEST(FontFace, MissingFileIsAnError) {
    // Needs no installed font, so it is a plain TEST and runs even where the WithFonts tests are
    // skipped.
    EXPECT_THROW((void)FontFace::open("no-such-font-file.ttf"), std::runtime_error);
}

TEST_F(WithFonts, LaysTwoLettersSideBySide) {
    const tooltext::PixelScale scale{17 * 64, 17 * 64};
    const CoverageMask one =
        face(FaceStyle::Bold)->render(U"I", scale, Rendering::monochrome(), tooltext::Hinting::Native);
    const CoverageMask two =
        face(FaceStyle::Bold)->render(U"II", scale, Rendering::monochrome(), tooltext::Hinting::Native);
    EXPECT_EQ(two.height(), one.height());
    // Stems that touched would give exactly twice the width, so the strict comparison demands at
    // least one column between them.
    EXPECT_GT(two.width(), 2 * one.width()) << "the two stems stand apart";
}

// Everything outside the box is a guard that must stay white.
TEST_F(WithFonts, DrawTextInBoxInksExactlyTheBoxAndNothingElse) {
    Bitmap bitmap(40, 30, kWhite);
    // A PixelBox lists left, top, right, bottom with inclusive edges, so this box is 12 by 12
    // pixels.
    const PixelBox box{5, 6, 16, 17};
    tooltext::drawTextInBox(bitmap, *face(FaceStyle::Bold), U"G", box, kBlack, Rendering::monochrome());
    // These starting values lie outside the 40 by 30 bitmap. Any ink replaces them, and a bitmap
    // left blank fails the final comparison.
    int left = 99, right = -1, top = 99, bottom = -1;
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            const TColor c = bitmap.pixel(x, y);
            // ASSERT stops at the first wrong colour, where EXPECT could report hundreds of
            // pixels.
            ASSERT_TRUE(c == kWhite || c == kBlack) << "(" << x << ", " << y << ")";
            if (c != kBlack)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    EXPECT_EQ((PixelBox{left, top, right, bottom}), box);
}

TEST(PaintCoverage, BlendsFromTheBitmapsColourTowardsTheInk) {
    const TColor teal = TColor::fromRgb(83, 172, 146);
    Bitmap bitmap(5, 3, teal);
    CoverageMask mask(3, 1);
    mask.set(1, 0, 136);
    mask.set(2, 0, 255);
    // The mask's corner goes to (1, 1), so its three columns land on bitmap columns 1 to 3 of row
    // 1.
    tooltext::paintCoverage(bitmap, mask, 1, 1, kBlack);
    EXPECT_EQ(bitmap.pixel(1, 1), teal) << "no coverage leaves the pixel alone";
    // Each channel keeps 119 of 255 parts of the teal: 83 becomes 38.7, 172 becomes 80.3 and 146
    // becomes 68.1, each rounded to the nearest whole number.
    EXPECT_EQ(bitmap.pixel(2, 1), TColor::fromRgb(39, 80, 68)) << "136 of 255 towards black";
    EXPECT_EQ(bitmap.pixel(3, 1), kBlack) << "full coverage is the ink";
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            if (y != 1 || x < 1 || x > 3) {
                EXPECT_EQ(bitmap.pixel(x, y), teal) << "guard pixel (" << x << ", " << y << ")";
            }
}

} // namespace
