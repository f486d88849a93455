// The colours of the picture: white background, black lines and texts, the pinch-off curve's green, and the
// anti-aliased texts' greys only inside their boxes; nothing drawn outside the plot and the texts, nor in the
// columns the window never shows.
#include "CharacteristicsPictureFixture.h"

#include <gtest/gtest.h>

#include <set>

namespace characteristics_test {
namespace {

// 14 grey levels between black and white: 0, 17, 34, .. 255.
constexpr int kGreyStep = 17;

bool inAntiAliasedText(int x, int y) {
    for (const TextBox& text : textBoxes())
        if (text.antiAliased && text.box.contains(x, y))
            return true;
    return false;
}

TEST(Colours, EveryPixelIsWhiteBlackGreenOrAGreyOfTheTexts) {
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const TColor colour = at(x, y);
            if (colour == kWhite || colour == kBlack || colour == kGreen)
                continue;
            EXPECT_TRUE(isGrey(colour) && colour.red() % kGreyStep == 0)
                << "(" << x << ", " << y << ") is " << colour;
            EXPECT_TRUE(inAntiAliasedText(x, y))
                << "grey outside the anti-aliased texts at (" << x << ", " << y << ")";
        }
    }
}

TEST(Colours, TheTextsUseAllSixteenLevels) {
    std::set<int> levels;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (inAntiAliasedText(x, y) && (isGrey(at(x, y)) || isBlack(x, y) || isWhite(x, y)))
                levels.insert(at(x, y).red());
    EXPECT_EQ(levels.size(), 16u);
}

TEST(Colours, NothingIsDrawnOutsideThePlotAndTheTexts) {
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            if (!kPlotArea.contains(x, y) && !inTextBox(x, y)) {
                EXPECT_TRUE(isWhite(x, y)) << "(" << x << ", " << y << ") is " << at(x, y);
            }
        }
}

TEST(Colours, EverythingRightOfColumn489IsWhite) {
    for (int y = 0; y < kHeight; ++y)
        for (int x = 490; x < kWidth; ++x)
            EXPECT_TRUE(isWhite(x, y)) << "(" << x << ", " << y << ")";
}

TEST(Colours, TheHiddenColumns497To506AreWhite) {
    for (int x = 497; x <= 506; ++x)
        EXPECT_EQ(runsInColumn(x, 0, kHeight - 1, isWhite), (std::vector<RowSpan>{{0, kHeight - 1}}))
            << "column " << x;
}

} // namespace
} // namespace characteristics_test
