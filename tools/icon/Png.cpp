/*
 * Builds a PNG in memory: encodePng writes the signature, then the IHDR, IDAT and IEND chunks in
 * the order the format demands. The pixels pass through unfilteredRows, which lays them out as raw
 * RGBA rows, and zlibCompressed, which deflates them, before appendChunk frames the result with
 * its length and CRC.
 */
#include "Png.h"

#include <stdexcept>
#include <string_view>
#include <zlib.h>

namespace icon {

namespace {

// Most significant byte first, as PNG stores its integers: 256 becomes 00 00 01 00.
void appendBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(std::uint8_t(value >> shift));
}

// A chunk: length, type, data, and the CRC of type and data.
void appendChunk(std::vector<std::uint8_t>& out, std::string_view type, std::span<const std::uint8_t> data) {
    appendBigEndian(out, std::uint32_t(data.size()));
    const std::size_t typeStart = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    // Taken only after both inserts, since they may move the buffer; the CRC is computed from it
    // before its own four bytes are appended.
    const std::span<const std::uint8_t> checked = std::span(out).subspan(typeStart);
    appendBigEndian(out, std::uint32_t(::crc32(0, checked.data(), uInt(checked.size()))));
}

// Each row: filter type 0 (none), then R, G, B, A for every pixel.
std::vector<std::uint8_t> unfilteredRows(const drawing::Bitmap& bitmap, drawing::TColor transparent) {
    std::vector<std::uint8_t> rows;
    // One filter byte a row and four bytes a pixel: a 16 x 16 icon takes 16 * (1 + 64) = 1040
    // bytes.
    rows.reserve(std::size_t(bitmap.height()) * (1 + 4 * std::size_t(bitmap.width())));
    for (int y = 0; y < bitmap.height(); ++y) {
        rows.push_back(0);
        for (int x = 0; x < bitmap.width(); ++x) {
            const drawing::TColor colour = bitmap.pixel(x, y);
            const bool clear = colour == transparent;
            rows.insert(rows.end(),
                        {clear ? std::uint8_t(0) : colour.red(), clear ? std::uint8_t(0) : colour.green(),
                         clear ? std::uint8_t(0) : colour.blue(),
                         clear ? std::uint8_t(0) : std::uint8_t(255)});
        }
    }
    return rows;
}

std::vector<std::uint8_t> zlibCompressed(std::span<const std::uint8_t> data) {
    // Goes in as the buffer's capacity, the worst case for this input, and comes back from
    // compress2 as the bytes written, to which the buffer is then cut.
    uLongf length = compressBound(uLong(data.size()));
    std::vector<std::uint8_t> out(length);
    if (compress2(out.data(), &length, data.data(), uLong(data.size()), Z_BEST_COMPRESSION) != Z_OK)
        throw std::runtime_error("cannot compress the image");
    out.resize(length);
    return out;
}

} // namespace

std::vector<std::uint8_t> encodePng(const drawing::Bitmap& bitmap, drawing::TColor transparent) {
    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    appendBigEndian(header, std::uint32_t(bitmap.width()));
    appendBigEndian(header, std::uint32_t(bitmap.height()));
    header.insert(header.end(),
                  {8, 6, 0, 0, 0}); // 8 bits per channel, RGBA, deflate, adaptive filters, no interlace
    appendChunk(png, "IHDR", header);
    appendChunk(png, "IDAT", zlibCompressed(unfilteredRows(bitmap, transparent)));
    appendChunk(png, "IEND", {});
    return png;
}

} // namespace icon
