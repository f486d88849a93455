/*
 * Converts pixel buffers to and from uncompressed 24-bit BMP files held in memory. Reading checks
 * the headers and the amount of pixel data before it creates a bitmap, then fills it row by row
 * through scanline. Writing appends headers and rows to one byte vector. Both directions share the
 * padded row size and the file's blue, green, red byte order; alpha is not stored, and a bitmap
 * that is read comes out opaque.
 */
#include "Bitmap.h"

#include "FillWords.h"

#include <cstring>

namespace drawing {

namespace {

constexpr int kFileHeaderSize = 14;
constexpr int kInfoHeaderSize = 40;

// Goes from the highest byte down, so 36 00 00 00 (hex) reads as 0x36, 54. Nothing is
// bounds-checked here: the caller must know that at + size lies within the bytes.
std::uint32_t readLe(std::span<const std::uint8_t> bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | bytes[at + std::size_t(i)];
    return value;
}

void writeLe(std::vector<std::uint8_t>& out, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i)
        out.push_back(std::uint8_t(value >> (8 * i)));
}

// Rows of a 24-bit BMP are padded to a multiple of 4 bytes.
int bmpRowSize(int width) {
    // Rounds up to the next multiple of 4: width 3 needs 9 bytes and takes 12, width 4 takes
    // exactly 12.
    return (width * 3 + 3) & ~3;
}

} // namespace

// Filled by copying what is filled already, in doubling blocks: a window's frame is filled at start, and a
// word-by-word fill of its 300,000 pixels takes as long as painting the whole panel.
Bitmap::Bitmap(int width, int height, TColor fill)
    : m_width(width), m_height(height), m_pixels(std::size_t(width) * std::size_t(height)) {
    assert(width >= 0 && height >= 0 && "Bitmap with a negative size");
    fillWords(m_pixels.data(), m_pixels.size(), fill.pixel());
}

std::optional<Bitmap> Bitmap::fromBmp(std::span<const std::uint8_t> bytes) {
    // These 54 bytes cover every header field read below, so readLe needs no check of its own.
    if (bytes.size() < kFileHeaderSize + kInfoHeaderSize || bytes[0] != 'B' || bytes[1] != 'M')
        return std::nullopt;
    std::uint32_t dataOffset = readLe(bytes, 10, 4);
    std::uint32_t headerSize = readLe(bytes, 14, 4);
    auto width = std::int32_t(readLe(bytes, 18, 4));
    // Signed, because a negative height marks rows stored from the top down.
    auto height = std::int32_t(readLe(bytes, 22, 4));
    std::uint32_t planes = readLe(bytes, 26, 2);
    std::uint32_t bitsPerPixel = readLe(bytes, 28, 2);
    std::uint32_t compression = readLe(bytes, 30, 4);
    // A longer info header is accepted, since the pixels are found through dataOffset and not by
    // the header's length.
    if (headerSize < kInfoHeaderSize || planes != 1 || bitsPerPixel != 24 || compression != 0)
        return std::nullopt;
    bool bottomUp = height > 0;
    int rows = bottomUp ? height : -height;
    if (width <= 0 || rows <= 0 || width > 16384 || rows > 16384)
        return std::nullopt;
    std::size_t rowSize = std::size_t(bmpRowSize(width));
    // The offset is compared first so that the subtraction cannot wrap, and dividing avoids a
    // product that might overflow. Each row counts with its padding: width 2 and 3 rows need 24
    // bytes.
    if (dataOffset > bytes.size() || (bytes.size() - dataOffset) / rowSize < std::size_t(rows))
        return std::nullopt;

    Bitmap bitmap(width, rows);
    for (int y = 0; y < rows; ++y) {
        // With 3 rows stored bottom-up, y = 0 reads file row 2 and y = 2 reads file row 0.
        std::size_t fileRow = std::size_t(bottomUp ? rows - 1 - y : y);
        const std::uint8_t* source = bytes.data() + dataOffset + fileRow * rowSize;
        std::uint32_t* target = bitmap.scanline(y);
        for (int x = 0; x < width; ++x, source += 3)
            target[x] = TColor::fromRgb(source[2], source[1], source[0]).pixel();
    }
    return bitmap;
}

std::vector<std::uint8_t> Bitmap::toBmp() const {
    const int rowSize = bmpRowSize(m_width);
    const std::uint32_t imageSize = std::uint32_t(rowSize) * std::uint32_t(m_height);
    std::vector<std::uint8_t> out;
    // The exact final size, so the vector does not grow while writing: a 2 x 2 bitmap makes 54 +
    // 16 = 70 bytes.
    out.reserve(kFileHeaderSize + kInfoHeaderSize + imageSize);
    out.push_back('B');
    out.push_back('M');
    writeLe(out, kFileHeaderSize + kInfoHeaderSize + imageSize, 4);
    writeLe(out, 0, 4); // reserved
    writeLe(out, kFileHeaderSize + kInfoHeaderSize, 4);
    writeLe(out, kInfoHeaderSize, 4);
    writeLe(out, std::uint32_t(m_width), 4);
    writeLe(out, std::uint32_t(m_height), 4); // positive: rows stored bottom-up
    writeLe(out, 1, 2);                       // planes
    writeLe(out, 24, 2);                      // bits per pixel
    writeLe(out, 0, 4);                       // no compression
    writeLe(out, imageSize, 4);
    writeLe(out, 0, 4); // no horizontal resolution
    writeLe(out, 0, 4); // no vertical resolution
    writeLe(out, 0, 4); // no colour table
    writeLe(out, 0, 4);
    for (int y = m_height - 1; y >= 0; --y) {
        for (int x = 0; x < m_width; ++x) {
            TColor c = pixel(x, y);
            out.push_back(c.blue());
            out.push_back(c.green());
            out.push_back(c.red());
        }
        // Width 3 pads from 9 to 12, three zero bytes, to match the row size counted in imageSize.
        for (int pad = m_width * 3; pad < rowSize; ++pad)
            out.push_back(0);
    }
    return out;
}

} // namespace drawing
