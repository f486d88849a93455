// Filling words: every count sets exactly its words, around the start that is set one by one and each
// doubling copy, and a bitmap made with a colour holds it in every pixel.
#include "drawing/FillWords.h"
#include "drawing/Bitmap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

constexpr std::uint32_t kWord = 0xFF12A4C8;
constexpr std::uint32_t kGuard = 0xDEADBEEF;

class FillWordsCount : public testing::TestWithParam<std::size_t> {};

TEST_P(FillWordsCount, SetsExactlyTheCountedWords) {
    const std::size_t count = GetParam();
    std::vector<std::uint32_t> words(count + 2, kGuard);
    drawing::fillWords(words.data() + 1, count, kWord);
    EXPECT_EQ(words.front(), kGuard) << "written before the start";
    EXPECT_EQ(words.back(), kGuard) << "written past the end";
    for (std::size_t i = 1; i <= count; ++i)
        ASSERT_EQ(words[i], kWord) << "word " << i - 1 << " of " << count;
}

// The start set one by one is 16 words; then the copies double: 32, 64, ...
INSTANTIATE_TEST_SUITE_P(AroundEachStep, FillWordsCount,
                         testing::Values(0, 1, 2, 15, 16, 17, 31, 32, 33, 63, 64, 65, 497, 497 * 609));

TEST(FilledBitmap, HoldsTheColourInEveryPixel) {
    for (const drawing::TColor colour :
         {drawing::clWhite, drawing::clBlack, drawing::TColor::fromRgb(18, 164, 200)}) {
        const drawing::Bitmap bitmap(497, 609, colour);
        for (int y = 0; y < bitmap.height(); ++y)
            for (int x = 0; x < bitmap.width(); ++x)
                ASSERT_EQ(bitmap.pixel(x, y), colour) << "at (" << x << ", " << y << ")";
    }
}

} // namespace
