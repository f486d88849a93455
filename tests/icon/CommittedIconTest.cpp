// The icon files in resources/icons/ are what the icon tool draws today: a change of the drawing that was not
// followed by `regenerate-icon` fails here.
#include "PngReader.h"
#include "tools/icon/Ico.h"
#include "tools/icon/IconGeometry.h"
#include "tools/icon/IconRaster.h"
#include "tools/icon/IconShapes.h"
#include "tools/icon/Png.h"
#include "tools/icon/Svg.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// JFET_ICON_DIR must be a string literal, since it is joined with the slash at compile time.
std::string committed(const std::string& name) {
    return JFET_ICON_DIR "/" + name;
}

std::vector<std::uint8_t> drawnPng(const icon::IconGeometry& geometry) {
    return icon::encodePng(icon::drawIcon(geometry.size, icon::iconShapes(geometry)), icon::kTransparentKey);
}

// Uses EXPECT because ASSERT cannot be used in a function that returns a value. A failed decode
// therefore comes back as an empty optional, which the caller has to check before dereferencing.
std::optional<RgbaImage> decoded(std::span<const std::uint8_t> png) {
    std::string error;
    std::optional<RgbaImage> image = readPng(png, error);
    EXPECT_TRUE(image) << error;
    return image;
}

// Starts at the highest byte and shifts down to the lowest, so the bytes 20 00 (hex) give 32.
// There is no bounds check: the caller must know that at + count lies within the data.
std::uint32_t littleEndian(std::span<const std::uint8_t> bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = (value << 8) | bytes[at + std::size_t(i)];
    return value;
}

TEST(CommittedIcon, EachPngShowsWhatTheToolDraws) {
    for (const icon::IconGeometry& geometry : icon::iconGeometries()) {
        SCOPED_TRACE("size " + std::to_string(geometry.size));
        const std::vector<std::uint8_t> file =
            readFileBytes(committed("jfet-" + std::to_string(geometry.size) + ".png"));
        ASSERT_FALSE(file.empty());
        const std::optional<RgbaImage> stored = decoded(file);
        // Both sides are decoded and compared as pixels, so a file that is merely compressed
        // differently still passes.
        const std::optional<RgbaImage> drawn = decoded(drawnPng(geometry));
        ASSERT_TRUE(stored && drawn);
        EXPECT_EQ(stored->width, geometry.size);
        EXPECT_EQ(stored->height, geometry.size);
        EXPECT_TRUE(*stored == *drawn) << "run the target regenerate-icon";
    }
}

TEST(CommittedIcon, SvgIsTheLargestSizesDrawing) {
    // Relies on the geometries being ordered from smallest to largest.
    const icon::IconGeometry& largest = icon::iconGeometries().back();
    const std::vector<std::uint8_t> file = readFileBytes(committed("jfet.svg"));
    EXPECT_EQ(std::string(file.begin(), file.end()), icon::iconSvg(largest.size, icon::iconShapes(largest)));
}

// The Windows icon: one directory entry per size, smallest first, each pointing at that size's PNG.
TEST(CommittedIcon, WindowsIconHoldsEverySizesPng) {
    const std::vector<std::uint8_t> ico = readFileBytes(committed("jfet.ico"));
    const std::span<const icon::IconGeometry> sizes = icon::iconGeometries();
    // A header of 6 bytes is followed by 16 bytes per entry; this check keeps the directory reads
    // below inside the file.
    ASSERT_GE(ico.size(), 6 + 16 * sizes.size());
    EXPECT_EQ(littleEndian(ico, 0, 2), 0u);
    EXPECT_EQ(littleEndian(ico, 2, 2), 1u);
    ASSERT_EQ(littleEndian(ico, 4, 2), sizes.size());
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        SCOPED_TRACE("entry " + std::to_string(i));
        const std::size_t entry = 6 + 16 * i;
        EXPECT_EQ(ico[entry], sizes[i].size % 256); // 256 is written as 0
        EXPECT_EQ(ico[entry + 1], sizes[i].size % 256);
        EXPECT_EQ(littleEndian(ico, entry + 6, 2), 32u);
        const std::uint32_t length = littleEndian(ico, entry + 8, 4);
        const std::uint32_t offset = littleEndian(ico, entry + 12, 4);
        // Must come before the comparison, which forms iterators from offset and length. Widening
        // offset first keeps the sum from wrapping at 32 bits where size_t is larger.
        ASSERT_LE(std::size_t(offset) + length, ico.size());
        // Unlike the separate PNG files, the embedded images are compared byte for byte, so a
        // change in the encoder's output also fails here.
        const std::vector<std::uint8_t> png = drawnPng(sizes[i]);
        EXPECT_TRUE(std::equal(png.begin(), png.end(), ico.begin() + offset, ico.begin() + offset + length) &&
                    png.size() == length);
    }
}

} // namespace
