// The labels' font: the widths the layout gives its captions, and glyphs that stay inside their cells.
#include "resources/Resources.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using drawing::BitmapFont;
using drawing::Glyph;

const BitmapFont& font() {
    return resources::labelFont();
}

// Sixteen codes, the space among them. The number of glyphs is compared with this string's length,
// so a code must not appear twice.
const std::u32string kAllCodes = U"SDmA V0123456789";

// Test names may hold letters, digits and underscores, so the space needs a word. Small letters
// get a suffix, which turns m into mSmall and keeps it apart from a capital by more than its case.
std::string nameOf(char32_t code) {
    if (code == U' ')
        return "Space";
    return std::string(1, char(code)) + (code >= U'a' && code <= U'z' ? "Small" : "");
}

TEST(LabelFont, LineIs20RowsHigh) {
    EXPECT_EQ(font().lineHeight, 20);
}

// Count and lookup belong together: the count alone would accept a wrong glyph, the lookup alone a
// surplus one.
TEST(LabelFont, HasExactlyTheGlyphsTheLabelsNeed) {
    EXPECT_EQ(font().glyphs.size(), kAllCodes.size());
    for (char32_t code : kAllCodes)
        EXPECT_NE(font().find(code), nullptr) << nameOf(code);
}

// A caption as the form shows it, with the width its label must come out at.
struct CaptionCase {
    const char* name;
    std::u32string caption;
    int width; // the auto-sized label's width in the layout
};

// PrintToString is needed because a char32_t string has no output operator for this stream.
std::ostream& operator<<(std::ostream& out, const CaptionCase& c) {
    return out << "{name " << c.name << ", caption " << testing::PrintToString(c.caption) << ", width "
               << c.width << '}';
}

// Adds up the advances, as the width of a caption on one line. The check for a missing glyph is an
// EXPECT because a fatal assertion can't be used in a function that returns a value; the glyph
// then counts as 0 and the sum goes on.
int captionWidth(const std::u32string& caption) {
    int width = 0;
    for (char32_t code : caption) {
        const Glyph* glyph = font().find(code);
        EXPECT_NE(glyph, nullptr);
        width += glyph ? glyph->advance : 0;
    }
    return width;
}

class LabelCaption : public testing::TestWithParam<CaptionCase> {};

TEST_P(LabelCaption, IsAsWideAsItsLabel) {
    EXPECT_EQ(captionWidth(GetParam().caption), GetParam().width);
}

// The caption's ink stays inside the label's rectangle, its width by the line height.
TEST_P(LabelCaption, InkStaysInsideTheLabel) {
    // Follows the pen through the caption: a glyph's ink starts at pen + left, and the pen then
    // moves on by the advance.
    const CaptionCase& c = GetParam();
    int pen = 0;
    for (char32_t code : c.caption) {
        const Glyph* glyph = font().find(code);
        ASSERT_NE(glyph, nullptr);
        // A glyph without columns has no ink to place, but the pen still has to move past it.
        if (glyph->width > 0) {
            EXPECT_GE(pen + glyph->left, 0);
            EXPECT_LE(pen + glyph->left + glyph->width, c.width);
            EXPECT_GE(glyph->top, 0);
            EXPECT_LE(glyph->top + glyph->height, font().lineHeight);
        }
        pen += glyph->advance;
    }
}

// The nine voltage captions share the width 28, which they can only do if the digits 0 to 8 have
// equal advances.
INSTANTIATE_TEST_SUITE_P(Layout, LabelCaption,
                         testing::Values(CaptionCase{"Source", U"S", 13}, CaptionCase{"Drain", U"D", 15},
                                         CaptionCase{"Milliampere", U"mA", 28},
                                         CaptionCase{"Volts0", U"0 V", 28}, CaptionCase{"Volts1", U"1 V", 28},
                                         CaptionCase{"Volts2", U"2 V", 28}, CaptionCase{"Volts3", U"3 V", 28},
                                         CaptionCase{"Volts4", U"4 V", 28}, CaptionCase{"Volts5", U"5 V", 28},
                                         CaptionCase{"Volts6", U"6 V", 28}, CaptionCase{"Volts7", U"7 V", 28},
                                         CaptionCase{"Volts8", U"8 V", 28}),
                         [](const testing::TestParamInfo<CaptionCase>& info) { return info.param.name; });

// Keeps a voltage label from changing its width when its digit changes; 0 serves as the yardstick
// for the other nine.
TEST(LabelFont, AllDigitsShareOneAdvance) {
    const int advance = font().find(U'0')->advance;
    for (char32_t digit = U'1'; digit <= U'9'; ++digit)
        EXPECT_EQ(font().find(digit)->advance, advance) << nameOf(digit);
}

class LabelGlyph : public testing::TestWithParam<char32_t> {
  protected:
    const Glyph& glyph() const { return *font().find(GetParam()); }
    // The coverage holds one byte per pixel, row by row, with the glyph's own width as the row
    // length.
    std::uint8_t at(int x, int y) const { return glyph().coverage[y * glyph().width + x]; }
};

// Stricter than the caption test: ink inside its own advance cannot run into the next glyph,
// whatever the caption is.
TEST_P(LabelGlyph, LiesWithinItsAdvanceAndTheLine) {
    EXPECT_GE(glyph().left, 0);
    EXPECT_LE(glyph().left + glyph().width, glyph().advance);
    EXPECT_GE(glyph().top, 0);
    EXPECT_LE(glyph().top + glyph().height, font().lineHeight);
}

// The values in between would be smoothed edges. The cast to int in the message prints the value
// as a number, not as a character.
TEST_P(LabelGlyph, IsMonochrome) {
    for (int y = 0; y < glyph().height; ++y)
        for (int x = 0; x < glyph().width; ++x)
            EXPECT_TRUE(at(x, y) == 0 || at(x, y) == 255)
                << "(" << x << ", " << y << ") is " << int(at(x, y));
}

INSTANTIATE_TEST_SUITE_P(All, LabelGlyph, testing::ValuesIn(kAllCodes.begin(), kAllCodes.end()),
                         [](const testing::TestParamInfo<char32_t>& info) { return nameOf(info.param); });

// A fixture of its own lets the ink test run over a different list of codes, without the space,
// which has no ink to touch an edge.
class InkedLabelGlyph : public LabelGlyph {};

// The box is the inked box: each of its four edges carries ink, so left and top place the ink itself.
TEST_P(InkedLabelGlyph, InkTouchesAllFourSidesOfItsBox) {
    // These stop the test before the loops, since an empty box has no last column or row to read.
    ASSERT_GT(glyph().width, 0);
    ASSERT_GT(glyph().height, 0);
    ASSERT_NE(glyph().coverage, nullptr);
    // One inked pixel is enough for an edge, so each flag gathers its whole row or column. A box
    // with an empty margin leaves a flag false, and the ink would then sit further in than left
    // and top say.
    bool left = false, right = false, top = false, bottom = false;
    for (int y = 0; y < glyph().height; ++y) {
        left |= at(0, y) != 0;
        right |= at(glyph().width - 1, y) != 0;
    }
    for (int x = 0; x < glyph().width; ++x) {
        top |= at(x, 0) != 0;
        bottom |= at(x, glyph().height - 1) != 0;
    }
    EXPECT_TRUE(left && right && top && bottom);
}

// The same codes as kAllCodes without the space; a new inked glyph has to be added to both.
const std::u32string kInkedCodes = U"SDmAV0123456789";
INSTANTIATE_TEST_SUITE_P(AllButSpace, InkedLabelGlyph,
                         testing::ValuesIn(kInkedCodes.begin(), kInkedCodes.end()),
                         [](const testing::TestParamInfo<char32_t>& info) { return nameOf(info.param); });

// Twelve rows from row 4 are rows 4-15, so these characters stand on a common baseline.
TEST(LabelFont, CapitalsAndDigitsAre12RowsHighFromRow4) {
    for (char32_t code : std::u32string(U"SDAV0123456789")) {
        EXPECT_EQ(font().find(code)->top, 4) << nameOf(code);
        EXPECT_EQ(font().find(code)->height, 12) << nameOf(code);
    }
}

// The limits are multiplied out to stay in whole numbers: height * 4 >= 24 means at least 6 rows,
// and height * 6 <= 60 means at most 10.
TEST(LabelFont, SmallMSharesTheBaselineWithAnXHeightInProportion) {
    const Glyph& m = *font().find(U'm');
    EXPECT_EQ(m.top + m.height, 16) << "the capitals' baseline, under row 15";
    EXPECT_GE(m.height * 4, 12 * 2) << "at least half the cap height";
    EXPECT_LE(m.height * 6, 12 * 5) << "at most five sixths of it";
}

// If the space has an empty box the loop doesn't run and its coverage isn't read. The advance must
// still be positive, or the digit and the V of a caption would move together.
TEST(LabelFont, SpaceHasNoInk) {
    const Glyph& space = *font().find(U' ');
    for (int i = 0; i < space.width * space.height; ++i)
        EXPECT_EQ(space.coverage[i], 0);
    EXPECT_GT(space.advance, 0);
}

// A glyph's expected ink box, with left counted from the pen and top from the line's first row.
struct PlacedGlyphCase {
    const char* name;
    char32_t code;
    int left, top, width, height;
};

std::ostream& operator<<(std::ostream& out, const PlacedGlyphCase& c) {
    return out << "{name " << c.name << ", code " << nameOf(c.code) << ", left " << c.left << ", top "
               << c.top << ", width " << c.width << ", height " << c.height << '}';
}

class PictureLetterGlyph : public testing::TestWithParam<PlacedGlyphCase> {};

// The picture's S (161-170 / 86-97) and D (433-444 / 86-97) relative to Label4 at (160, 82) and Label5 at
// (432, 82).
TEST_P(PictureLetterGlyph, HasThePicturesBox) {
    const PlacedGlyphCase& c = GetParam();
    const Glyph& glyph = *font().find(c.code);
    EXPECT_EQ(glyph.left, c.left);
    EXPECT_EQ(glyph.top, c.top);
    EXPECT_EQ(glyph.width, c.width);
    EXPECT_EQ(glyph.height, c.height);
}

// For S, left is 161 - 160 = 1 and top 86 - 82 = 4; columns 161-170 make a width of 10 and rows
// 86-97 a height of 12. For D, left is 433 - 432 = 1 and columns 433-444 make 12. Moving a label
// or a letter in the picture changes these numbers.
INSTANTIATE_TEST_SUITE_P(SourceAndDrain, PictureLetterGlyph,
                         testing::Values(PlacedGlyphCase{"S", U'S', 1, 4, 10, 12},
                                         PlacedGlyphCase{"D", U'D', 1, 4, 12, 12}),
                         [](const testing::TestParamInfo<PlacedGlyphCase>& info) { return info.param.name; });

} // namespace
