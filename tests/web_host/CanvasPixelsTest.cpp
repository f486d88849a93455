/*
 * Checks the conversion of a frame's area into 32-bit canvas words, both the bytes of each word
 * and the rectangle reported as written. The parameterised test paints a frame whose colours
 * encode their positions, so a shifted, transposed or wrongly clipped area shows up as wrong
 * bytes. BytesOf splits the words for both tests.
 */
#include "hosts/web/CanvasPixels.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

namespace {

using components::Bitmap;
using components::Rect;
using components::TColor;
using webhost::ToCanvasPixels;

// A frame whose every pixel tells where it is: red = x, green = y, blue = x + y.
Bitmap PlacedFrame(int width, int height) {
    Bitmap frame(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            frame.setPixel(x, y, TColor::fromRgb(std::uint8_t(x), std::uint8_t(y), std::uint8_t(x + y)));
    return frame;
}

// Copies the word as it lies in memory rather than shifting it, so the expected order holds
// whatever the machine's byte order.
std::array<std::uint8_t, 4> BytesOf(std::uint32_t word) {
    std::array<std::uint8_t, 4> bytes{};
    std::memcpy(bytes.data(), &word, 4);
    return bytes;
}

TEST(CanvasPixels, EachPixelBecomesRedGreenBlueAndOpaqueInMemoryOrder) {
    Bitmap frame(1, 1);
    frame.setPixel(0, 0, TColor::fromRgb(0x12, 0x34, 0x56));
    std::vector<std::uint32_t> out;
    ToCanvasPixels(frame, {0, 0, 1, 1}, out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(BytesOf(out[0]), (std::array<std::uint8_t, 4>{0x12, 0x34, 0x56, 0xFF}));
}

struct AreaCase {
    const char* name;
    Rect asked;
    Rect written;
};

class CanvasPixelsArea : public testing::TestWithParam<AreaCase> {};

TEST_P(CanvasPixelsArea, WritesTheAreaWithinTheFrameRowByRow) {
    const Bitmap frame = PlacedFrame(20, 10);
    std::vector<std::uint32_t> out(3, 0xDEADBEEF); // what was there before is dropped
    const Rect written = ToCanvasPixels(frame, GetParam().asked, out);
    const Rect expected = GetParam().written;
    EXPECT_EQ(written.x, expected.x);
    EXPECT_EQ(written.y, expected.y);
    EXPECT_EQ(written.width, expected.width);
    EXPECT_EQ(written.height, expected.height);
    // Fatal on purpose: the loop below indexes `out` by the expected size and would read past the
    // end of a shorter one.
    ASSERT_EQ(out.size(), static_cast<std::size_t>(expected.area()));
    for (int row = 0; row < expected.height; ++row)
        for (int column = 0; column < expected.width; ++column) {
            const int x = expected.x + column, y = expected.y + row;
            // For PastRightAndBottom, row 1 and column 1 give word 1 * 3 + 1 = 4, which is frame
            // pixel (18, 9) with bytes 18, 9, 27, 255.
            const auto bytes = BytesOf(out[std::size_t(row * expected.width + column)]);
            EXPECT_EQ(bytes, (std::array<std::uint8_t, 4>{std::uint8_t(x), std::uint8_t(y),
                                                          std::uint8_t(x + y), 0xFF}))
                << "at (" << x << ", " << y << ")";
        }
}

// Clipping moves the edges, not the size: {-2, -3, 4, 5} ends at x = 2 and y = 2, which leaves {0,
// 0, 2, 2}. An area wholly to the right keeps its x and height and gets width 0, so no words are
// written.
INSTANTIATE_TEST_SUITE_P(Areas, CanvasPixelsArea,
                         testing::Values(AreaCase{"Inside", {3, 2, 5, 4}, {3, 2, 5, 4}},
                                         AreaCase{"WholeFrame", {0, 0, 20, 10}, {0, 0, 20, 10}},
                                         AreaCase{"PastRightAndBottom", {17, 8, 6, 5}, {17, 8, 3, 2}},
                                         AreaCase{"BeforeLeftAndTop", {-2, -3, 4, 5}, {0, 0, 2, 2}},
                                         AreaCase{"OutsideTheFrame", {30, 0, 4, 4}, {30, 0, 0, 4}},
                                         AreaCase{"Empty", {5, 5, 0, 3}, {5, 5, 0, 3}}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
