// The texts: every glyph's ink fills its box exactly; digits and axis titles anti-aliased, the region
// captions monochrome with the lettering the picture gives them.
#include "CharacteristicsPictureFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

namespace characteristics_test {
namespace {

// Looks only at the columns of the box, so ink of a neighbouring text on the same row does not
// count.
bool rowHasInk(const Box& box, int y) {
    for (int x = box.left; x <= box.right; ++x)
        if (isInk(x, y))
            return true;
    return false;
}

bool columnHasInk(const Box& box, int x) {
    for (int y = box.top; y <= box.bottom; ++y)
        if (isInk(x, y))
            return true;
    return false;
}

// Tells whether ink at a pixel around a text may belong to something else, namely the plot or
// another text whose box reaches into the ring.
bool inOtherBoxOrPlot(const TextBox& self, int x, int y) {
    if (kPlotArea.contains(x, y))
        return true;
    for (const TextBox& text : textBoxes())
        if (&text != &self && text.box.contains(x, y))
            return true;
    return false;
}

class Text : public ::testing::TestWithParam<TextBox> {};

// Together with the next test this fixes the box exactly: a box that is too large has a side
// without ink, and one that is too small leaves ink in the ring around it.
TEST_P(Text, InkTouchesAllFourSidesOfTheBox) {
    const Box& box = GetParam().box;
    EXPECT_TRUE(rowHasInk(box, box.top)) << "top";
    EXPECT_TRUE(rowHasInk(box, box.bottom)) << "bottom";
    EXPECT_TRUE(columnHasInk(box, box.left)) << "left";
    EXPECT_TRUE(columnHasInk(box, box.right)) << "right";
}

TEST_P(Text, NoInkJustOutsideTheBox) {
    const TextBox& text = GetParam();
    // The box grown by one pixel on every side; 78, 14, 167, 24 becomes 77, 13, 168, 25.
    const Box ring{text.box.left - 1, text.box.top - 1, text.box.right + 1, text.box.bottom + 1};
    for (int y = ring.top; y <= ring.bottom; ++y) {
        for (int x = ring.left; x <= ring.right; ++x) {
            if (text.box.contains(x, y) || inOtherBoxOrPlot(text, x, y))
                continue;
            EXPECT_TRUE(isWhite(x, y)) << "(" << x << ", " << y << ")";
        }
    }
}

// Black ink: the darkest pixels of an anti-aliased glyph are within three grey levels of black (a stem that
// straddles two columns would leave only mid-greys); a caption is black and white only.
TEST_P(Text, IsBlackAndAntiAliasedOnlyWhereItShouldBe) {
    // Three grey steps of 17 above black.
    constexpr int kDarkestAllowed = 51;
    const TextBox& text = GetParam();
    // Starting darkest at 255, the highest channel value, lets the first pixel replace it. The two
    // counters add up bools, one per matching pixel.
    int darkest = 255, black = 0, grey = 0;
    for (int y = text.box.top; y <= text.box.bottom; ++y) {
        for (int x = text.box.left; x <= text.box.right; ++x) {
            darkest = std::min(darkest, int(at(x, y).red()));
            black += isBlack(x, y);
            grey += isGrey(at(x, y));
        }
    }
    // A smooth text must have some grey and at least one nearly black pixel, but need not reach
    // pure black. A caption must have pure black and no grey at all.
    if (text.antiAliased) {
        EXPECT_GT(grey, 0);
        EXPECT_LE(darkest, kDarkestAllowed);
    } else {
        EXPECT_GT(black, 0);
        EXPECT_EQ(grey, 0) << "a caption is not anti-aliased";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryGlyph, Text, ::testing::ValuesIn(textBoxes()),
                         [](const ::testing::TestParamInfo<TextBox>& info) {
                             // Characters that a test name may not contain become underscores. The
                             // cast matters because isalnum is undefined for negative char values,
                             // which non-ASCII letters can produce.
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c)
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             // The index keeps names unique when two texts share a name or become
                             // equal once their characters are replaced.
                             return name + "_" + std::to_string(info.index);
                         });

// The curve labels are the tick labels' digits.
struct SameDigit {
    const char* name;
    Box curveLabel;
    Box tickLabel;
};

std::ostream& operator<<(std::ostream& out, const SameDigit& d) {
    return out << "{name " << d.name << ", curveLabel " << d.curveLabel << ", tickLabel " << d.tickLabel
               << '}';
}

class CurveLabel : public ::testing::TestWithParam<SameDigit> {};

TEST_P(CurveLabel, IsTheTickLabelsDigitPixelForPixel) {
    const SameDigit& digit = GetParam();
    // The loops take their bounds from the curve label alone, so boxes of different size would
    // compare the wrong pixels; hence ASSERT. Edges are inclusive: for the zero both differences
    // are 5, which means six columns.
    ASSERT_EQ(digit.curveLabel.right - digit.curveLabel.left, digit.tickLabel.right - digit.tickLabel.left);
    ASSERT_EQ(digit.curveLabel.bottom - digit.curveLabel.top, digit.tickLabel.bottom - digit.tickLabel.top);
    for (int dy = 0; dy <= digit.curveLabel.bottom - digit.curveLabel.top; ++dy)
        for (int dx = 0; dx <= digit.curveLabel.right - digit.curveLabel.left; ++dx)
            EXPECT_EQ(at(digit.curveLabel.left + dx, digit.curveLabel.top + dy),
                      at(digit.tickLabel.left + dx, digit.tickLabel.top + dy))
                << "(" << dx << ", " << dy << ") in the box";
}

// Digits need not share one size or row, as pixels are compared by their offset within each box.
// The one is four columns wide and its tick label starts on row 275, while the others are six wide
// and start on row 274.
INSTANTIATE_TEST_SUITE_P(Digits, CurveLabel,
                         ::testing::Values(SameDigit{"zero", {432, 30, 437, 39}, {53, 274, 58, 283}},
                                           SameDigit{"one", {431, 103, 434, 112}, {93, 275, 96, 284}},
                                           SameDigit{"two", {432, 178, 437, 187}, {134, 274, 139, 283}},
                                           SameDigit{"three", {432, 235, 437, 244}, {174, 274, 179, 283}},
                                           SameDigit{"four", {432, 255, 437, 264}, {213, 274, 218, 283}}),
                         [](const ::testing::TestParamInfo<SameDigit>& info) {
                             return std::string(info.param.name);
                         });

// The columns of a row that hold ink, within a box.
std::vector<int> inkColumns(const Box& box, int y) {
    std::vector<int> columns;
    for (int x = box.left; x <= box.right; ++x)
        if (isInk(x, y))
            columns.push_back(x);
    return columns;
}

bool contiguous(const std::vector<int>& columns) {
    // Relies on columns in ascending order without repeats, as inkColumns returns them: 5, 6, 7
    // gives 7 - 5 + 1 = 3. An empty list counts as not contiguous, and testing that first keeps
    // front() and back() valid.
    return !columns.empty() && columns.back() - columns.front() + 1 == int(columns.size());
}

// "odporová oblast": the acute accent on rows 14-15, the descender of "p" down to row 24, letter bodies on
// rows 17-22 and ascenders from row 15.
const Box kResistiveCaption{78, 14, 167, 24};

TEST(ResistiveCaption, TheAccentAloneReachesRow14AndStandsOneRowAboveItsLetter) {
    const std::vector<int> accent = inkColumns(kResistiveCaption, 14);
    // Also fails when the row is blank, which protects the front() and back() calls below.
    ASSERT_TRUE(contiguous(accent));
    EXPECT_LE(accent.size(), 3u);
    bool letterBelow = false;
    // Goes one column beyond the accent on each side. Row 16 must be white across that whole
    // width, while a single inked pixel on row 17 is enough to show the letter.
    for (int x = accent.front() - 1; x <= accent.back() + 1; ++x) {
        EXPECT_TRUE(isWhite(x, 16)) << "column " << x;
        letterBelow = letterBelow || isInk(x, 17);
    }
    EXPECT_TRUE(letterBelow);
}

TEST(ResistiveCaption, OnlyTheDescenderOfPReachesRows23And24) {
    for (int y : {23, 24}) {
        const std::vector<int> descender = inkColumns(kResistiveCaption, y);
        // One unbroken piece of at most two columns in the entire width of the caption leaves room
        // for a single stem only.
        ASSERT_TRUE(contiguous(descender)) << "row " << y;
        EXPECT_LE(descender.size(), 2u) << "row " << y;
    }
}

TEST(ResistiveCaption, AscendersBeginOnRow15) {
    EXPECT_GE(inkColumns(kResistiveCaption, 15).size(), 4u); // d, b, l, t and the accent's foot
}

TEST(ResistiveCaption, TheFirstLetterIsSixRowsHighOnRows17To22) {
    // Takes in every row of the caption, not just the letter's, so the comparison also demands
    // blank rows above 17 and below 22.
    const Box firstO{78, 14, 83, 24};
    for (int y = firstO.top; y <= firstO.bottom; ++y)
        EXPECT_EQ(rowHasInk(firstO, y), y >= 17 && y <= 22) << "row " << y;
}

// "oblast saturace": ascenders on rows 13-20, letter bodies on rows 15-20.
const Box kSaturationCaption{276, 13, 358, 20};

TEST(SaturationCaption, TheFirstLetterIsSixRowsHighOnRows15To20) {
    // The caption's first six columns over its full height; rows 13 and 14 must be blank here.
    const Box firstO{276, 13, 281, 20};
    for (int y = firstO.top; y <= firstO.bottom; ++y)
        EXPECT_EQ(rowHasInk(firstO, y), y >= 15 && y <= 20) << "row " << y;
}

TEST(SaturationCaption, OnlyAscendersReachAboveTheBodies) {
    EXPECT_GE(inkColumns(kSaturationCaption, 13).size(), 2u); // b and l
    // Eight inked columns out of the caption's 83 are enough for a few stems, but not for a row
    // that runs through letter bodies.
    EXPECT_LE(inkColumns(kSaturationCaption, 14).size(), 8u); // b, l and the t's
}

} // namespace
} // namespace characteristics_test
