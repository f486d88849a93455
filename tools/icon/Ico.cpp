/*
 * Builds an ICO file in memory: a directory header, one fixed-size entry per image, then the PNG
 * data of the images end to end.
 */
#include "Ico.h"

#include <cassert>

namespace icon {

namespace {

constexpr std::uint32_t kDirectorySize = 6;
constexpr std::uint32_t kEntrySize = 16;

// Lowest byte first, and bytes above the count are dropped: 256 in 2 bytes becomes 0, 1.
void appendLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(std::uint8_t(value >> (8 * i)));
}

} // namespace

std::vector<std::uint8_t> encodeIco(std::span<const IcoImage> images) {
    std::vector<std::uint8_t> out;
    appendLittleEndian(out, 0, 2); // reserved
    appendLittleEndian(out, 1, 2); // an icon, not a cursor
    appendLittleEndian(out, std::uint32_t(images.size()), 2);
    // Image data starts after the header and all entries, for two images at 6 + 2 * 16 = 38; each
    // entry then moves the offset on by its own data size.
    std::uint32_t offset = kDirectorySize + kEntrySize * std::uint32_t(images.size());
    for (const IcoImage& image : images) {
        assert(image.size >= 1 && image.size <= 256 && "an icon image is 1 to 256 pixels wide");
        const std::uint8_t side = image.size == 256 ? 0 : std::uint8_t(image.size); // 0 stands for 256
        out.push_back(side);                                                        // width
        out.push_back(side);                                                        // height
        out.push_back(0);                                                           // no palette
        out.push_back(0);                                                           // reserved
        appendLittleEndian(out, 1, 2);                                              // colour planes
        appendLittleEndian(out, 32, 2);                                             // bits per pixel
        appendLittleEndian(out, std::uint32_t(image.png.size()), 4);
        appendLittleEndian(out, offset, 4);
        offset += std::uint32_t(image.png.size());
    }
    // The same order as the entries, or the offsets written there would point at the wrong image.
    for (const IcoImage& image : images)
        out.insert(out.end(), image.png.begin(), image.png.end());
    return out;
}

} // namespace icon
