/*
 * Turns the bytes of a PNG into 0xAARRGGBB pixels in three passes: chunks, inflating, rows. The
 * chunk walk starts behind the signature and gathers the compressed data, which is then inflated
 * as a whole and unpacked row by row. A failed check puts its reason in the error text and returns
 * nothing.
 */
#include "PngReader.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <zlib.h>

namespace {

const std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// The casts come before the shifts because a byte promotes to int, where a value from 0x80 up
// would not fit after << 24.
std::uint32_t bigEndian(const std::uint8_t* p) {
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

} // namespace

std::optional<RgbaImage> readPng(std::span<const std::uint8_t> bytes, std::string& error) {
    if (bytes.size() < 8 || !std::equal(std::begin(kSignature), std::end(kSignature), bytes.begin())) {
        error = "no PNG signature";
        return std::nullopt;
    }
    RgbaImage image;
    std::vector<std::uint8_t> compressed;
    bool ended = false;
    for (std::size_t at = 8; !ended;) {
        // Twelve bytes are the smallest chunk: length, type and CRC of four each, with no data.
        // Data without an IEND also ends here.
        if (at + 12 > bytes.size()) {
            error = "truncated chunk";
            return std::nullopt;
        }
        const std::uint32_t length = bigEndian(&bytes[at]);
        if (at + 12 + length > bytes.size()) {
            error = "truncated chunk";
            return std::nullopt;
        }
        const std::string type(reinterpret_cast<const char*>(&bytes[at + 4]), 4);
        const std::uint8_t* data = &bytes[at + 8];
        // The CRC covers type and data but not the length field, hence 4 + length.
        if (crc32(0, &bytes[at + 4], 4 + length) != bigEndian(data + length)) {
            error = "bad CRC in " + type;
            return std::nullopt;
        }
        if (type == "IHDR") {
            image.width = int(bigEndian(data));
            image.height = int(bigEndian(data + 4));
            if (length != 13 || data[8] != 8 || data[9] != 6 || data[12] != 0) {
                error = "not 8-bit RGBA without interlace";
                return std::nullopt;
            }
        } else if (type == "IDAT") {
            // Several IDAT chunks carry one zlib stream, so they are joined before inflating.
            compressed.insert(compressed.end(), data, data + length);
        } else if (type == "IEND") {
            ended = true;
        }
        at += 12 + length;
    }
    const std::size_t rowBytes = 1 + 4 * std::size_t(image.width);
    // The spare byte lets a stream one byte too long show up in rawLength.
    std::vector<std::uint8_t> raw(rowBytes * std::size_t(image.height) + 1);
    uLongf rawLength = uLongf(raw.size());
    if (uncompress(raw.data(), &rawLength, compressed.data(), uLong(compressed.size())) != Z_OK ||
        rawLength != raw.size() - 1) {
        error = "image data does not inflate to the image's size";
        return std::nullopt;
    }
    for (int y = 0; y < image.height; ++y) {
        const std::uint8_t* row = &raw[std::size_t(y) * rowBytes];
        if (row[0] != 0) {
            error = "a row filter other than none";
            return std::nullopt;
        }
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t* p = row + 1 + 4 * x;
            // Bytes 10 20 30 FF become 0xFF102030.
            image.pixels.push_back((std::uint32_t(p[3]) << 24) | (std::uint32_t(p[0]) << 16) |
                                   (std::uint32_t(p[1]) << 8) | p[2]);
        }
    }
    return image;
}

std::vector<std::uint8_t> readFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
