// The seven letters: black ink filling exactly their boxes, and the picture's S and D being the labels' own
// glyphs where Label4 and Label5 draw them.
#include "CircuitPictureFixture.h"

#include "resources/Resources.h"

#include <gtest/gtest.h>

#include <ostream>

namespace circuit_test {
namespace {

// Checks the lettering by reading pixels of the one picture that circuitPicture() returns. The
// first suite runs each letter of pictureLetters() through three tests, for its colours, the exact
// extent of its ink and the amount of it. Two plain tests then compare repeated letters pixel by
// pixel through expectSameInk. The last suite joins the picture to the label font: it first checks
// the glyph's metrics against the letter's box, then the pixels of the whole label cell.
class PictureLetter : public testing::TestWithParam<LetterCase> {};

TEST_P(PictureLetter, HoldsOnlyBlackInkOnItsBackground) {
    const LetterCase& letter = GetParam();
    for (int y = letter.box.top; y <= letter.box.bottom; ++y) {
        for (int x = letter.box.left; x <= letter.box.right; ++x) {
            const TColor c = circuitPicture().pixel(x, y);
            // Only two exact colours pass, so a grey from a smoothed edge fails here. The
            // background comes from the case because the letters need not stand on the same
            // colour.
            EXPECT_TRUE(c == kBlack || c == letter.background) << "(" << x << ", " << y << ") is " << c;
        }
    }
}

TEST_P(PictureLetter, InkFillsTheBoxExactly) {
    const LetterCase& letter = GetParam();
    const Box& b = letter.box;
    // Each extreme starts one past the opposite edge, so the first black pixel replaces all four.
    // A box without ink keeps these values and fails the comparisons below.
    int inkLeft = b.right + 1, inkRight = b.left - 1, inkTop = b.bottom + 1, inkBottom = b.top - 1;
    // The scan reaches two pixels beyond the box on each side. Ink that spills over widens the
    // extremes and fails, and so would any other black drawn that close to a letter.
    for (int y = b.top - 2; y <= b.bottom + 2; ++y) {
        for (int x = b.left - 2; x <= b.right + 2; ++x) {
            if (circuitPicture().pixel(x, y) != kBlack)
                continue;
            inkLeft = std::min(inkLeft, x);
            inkRight = std::max(inkRight, x);
            inkTop = std::min(inkTop, y);
            inkBottom = std::max(inkBottom, y);
        }
    }
    EXPECT_EQ(inkLeft, b.left);
    EXPECT_EQ(inkRight, b.right);
    EXPECT_EQ(inkTop, b.top);
    EXPECT_EQ(inkBottom, b.bottom);
}

TEST_P(PictureLetter, IsABoldGlyphNotASpeck) {
    const LetterCase& letter = GetParam();
    const Box& b = letter.box;
    int ink = 0;
    for (int y = b.top; y <= b.bottom; ++y)
        for (int x = b.left; x <= b.right; ++x)
            ink += circuitPicture().pixel(x, y) == kBlack;
    const int area = (b.right - b.left + 1) * (b.bottom - b.top + 1);
    // Multiplying the ink by 4 keeps both limits in whole numbers. A box of 12 by 12 has an area
    // of 144, so between 36 and 107 black pixels pass.
    EXPECT_GE(ink * 4, area) << "a bold capital inks at least a quarter of its box";
    EXPECT_LT(ink * 4, area * 3) << "and leaves its counters open";
}

INSTANTIATE_TEST_SUITE_P(All, PictureLetter, testing::ValuesIn(pictureLetters()),
                         [](const testing::TestParamInfo<LetterCase>& info) { return info.param.name; });

// The size comes from a alone and only the left and top of b are read, so both boxes must be
// equally large. Comparing blackness rather than colour lets the two letters stand on different
// backgrounds.
void expectSameInk(const Box& a, const Box& b) {
    for (int y = 0; y <= a.bottom - a.top; ++y)
        for (int x = 0; x <= a.right - a.left; ++x)
            EXPECT_EQ(circuitPicture().pixel(a.left + x, a.top + y) == kBlack,
                      circuitPicture().pixel(b.left + x, b.top + y) == kBlack)
                << "offset (" << x << ", " << y << ")";
}

TEST(PictureLetters, BothGatesShowTheSameG) {
    // A Box lists left, right, top, bottom. These two share their columns and lie 154 rows apart.
    expectSameInk({307, 318, 21, 32}, {307, 318, 175, 186});
}
TEST(PictureLetters, BothGateRegionsShowTheSameP) {
    expectSameInk({299, 307, 48, 59}, {299, 307, 149, 160});
}

struct LabelCase {
    const char* name;
    char32_t letter;
    int left, top; // the label's place on the panel
    int width;     // the auto-sized label's width, the glyph's advance
    Box glyphBox;  // where the picture's letter lies
};

// The labels' letters are capitals of plain ASCII.
std::ostream& operator<<(std::ostream& out, const LabelCase& c) {
    return out << "{name " << c.name << ", letter " << char(c.letter) << ", left " << c.left << ", top "
               << c.top << ", width " << c.width << ", glyphBox " << c.glyphBox << '}';
}

class LabelOverPicture : public testing::TestWithParam<LabelCase> {};

TEST_P(LabelOverPicture, GlyphSitsOneColumnInAndFourRowsDown) {
    const LabelCase& c = GetParam();
    const drawing::Glyph* glyph = resources::labelFont().find(c.letter);
    ASSERT_NE(glyph, nullptr);
    EXPECT_EQ(glyph->advance, c.width);
    // For the S, 160 + 1 gives column 161 and 82 + 4 gives row 86.
    EXPECT_EQ(c.left + glyph->left, c.glyphBox.left);
    EXPECT_EQ(c.top + glyph->top, c.glyphBox.top);
    // Box edges are inclusive, hence the - 1: a glyph 10 wide at offset 1 in a label at 160 ends
    // at column 170.
    EXPECT_EQ(glyph->left + glyph->width - 1 + c.left, c.glyphBox.right);
    EXPECT_EQ(glyph->top + glyph->height - 1 + c.top, c.glyphBox.bottom);
}

// Drawing the label (white, its glyph in black) over the picture changes no pixel of it.
TEST_P(LabelOverPicture, DrawingTheLabelChangesNothing) {
    const LabelCase& c = GetParam();
    const drawing::Glyph* glyph = resources::labelFont().find(c.letter);
    ASSERT_NE(glyph, nullptr);
    const int lineHeight = resources::labelFont().lineHeight;
    for (int y = 0; y < lineHeight; ++y) {
        for (int x = 0; x < glyph->advance; ++x) {
            const int gx = x - glyph->left, gy = y - glyph->top;
            // The range checks must come before the coverage lookup, since the cell is larger than
            // the glyph and gx or gy can be negative. Coverage is stored row by row, glyph->width
            // values to a row. Only full coverage counts as ink, so a partly covered pixel is
            // expected to be white.
            const bool ink = gx >= 0 && gx < glyph->width && gy >= 0 && gy < glyph->height &&
                             glyph->coverage[gy * glyph->width + gx] == 255;
            EXPECT_EQ(circuitPicture().pixel(c.left + x, c.top + y), ink ? kBlack : kWhite)
                << "label pixel (" << x << ", " << y << ")";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(SourceAndDrain, LabelOverPicture,
                         testing::Values(LabelCase{"Label4S", U'S', 160, 82, 13, {161, 170, 86, 97}},
                                         LabelCase{"Label5D", U'D', 432, 82, 15, {433, 444, 86, 97}}),
                         [](const testing::TestParamInfo<LabelCase>& info) { return info.param.name; });

} // namespace
} // namespace circuit_test
