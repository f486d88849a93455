// The stored form: a standard uncompressed 24-bit BMP, 507 x 300, no colour table, no resolution.
#include "CharacteristicsPictureFixture.h"

#include "resources/Resources.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <span>

namespace characteristics_test {
namespace {

// Reads a little-endian number by starting at its highest byte and shifting down to the lowest: FB
// 01 00 00 gives 0x1FB = 507. The caller must make sure that at + size lies within the data, and
// size may be at most 4.
std::uint32_t readLe(std::span<const std::uint8_t> bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | bytes[at + std::size_t(i)];
    return value;
}

// 507 * 3 = 1521 bytes of pixels, rounded up to 1524.
constexpr std::uint32_t kRowBytes = (kWidth * 3 + 3) / 4 * 4; // rows padded to whole 32-bit words
constexpr std::uint32_t kHeaderBytes = 14 + 40;               // file header and BITMAPINFOHEADER

struct HeaderField {
    const char* name;
    std::size_t offset;
    // Width of the field in bytes, 2 or 4 in the cases below.
    int size;
    std::uint32_t expected;
};

std::ostream& operator<<(std::ostream& out, const HeaderField& f) {
    return out << "{name " << f.name << ", offset " << f.offset << ", size " << f.size << ", expected "
               << f.expected << '}';
}

class StoredForm : public ::testing::TestWithParam<HeaderField> {};

TEST_P(StoredForm, HeaderFieldHasItsValue) {
    const std::span<const std::uint8_t> bytes = resources::characteristicsPictureBmp();
    // Guards the unchecked indexing in readLe. The last field starts at offset 50 and is 4 bytes
    // long, so it ends exactly at the 54 header bytes.
    ASSERT_GE(bytes.size(), kHeaderBytes);
    EXPECT_EQ(readLe(bytes, GetParam().offset, GetParam().size), GetParam().expected);
}

// The signature is the bytes B and M in file order, hence M in the high byte of the expected
// value. A positive height means that the rows are stored from the bottom up.
INSTANTIATE_TEST_SUITE_P(
    Header, StoredForm,
    ::testing::Values(HeaderField{"signature", 0, 2, 'B' | ('M' << 8)},
                      HeaderField{"file_size", 2, 4, kHeaderBytes + kRowBytes* kHeight},
                      HeaderField{"pixel_data_offset", 10, 4, kHeaderBytes}, // so no colour table
                      HeaderField{"info_header_size", 14, 4, 40}, HeaderField{"width", 18, 4, kWidth},
                      HeaderField{"height_bottom_up", 22, 4, kHeight}, HeaderField{"planes", 26, 2, 1},
                      HeaderField{"bits_per_pixel", 28, 2, 24}, HeaderField{"no_compression", 30, 4, 0},
                      HeaderField{"horizontal_resolution", 38, 4, 0},
                      HeaderField{"vertical_resolution", 42, 4, 0}, HeaderField{"colours_used", 46, 4, 0},
                      HeaderField{"important_colours", 50, 4, 0}),
    [](const ::testing::TestParamInfo<HeaderField>& info) { return std::string(info.param.name); });

TEST(StoredFormSize, FileHoldsExactlyTheHeaderAndThePaddedRows) {
    // 54 + 1524 * 300 = 457254 bytes. The file_size header field must state the same number, so
    // neither trailing data nor a cut-off row goes unnoticed.
    EXPECT_EQ(resources::characteristicsPictureBmp().size(), kHeaderBytes + kRowBytes * kHeight);
}

TEST(StoredFormSize, DecodesTo507By300) {
    EXPECT_EQ(characteristicsPicture().width(), kWidth);
    EXPECT_EQ(characteristicsPicture().height(), kHeight);
}

} // namespace
} // namespace characteristics_test
