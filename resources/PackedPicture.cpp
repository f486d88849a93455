/*
 * Expands the packed bytes in one pass into the caller's three arrays, which must fit exactly. The
 * byte position and the run index carry on from row to row, while x starts at 0 and ends the row
 * on reaching the width.
 */
#include "PackedPicture.h"

#include <cassert>

namespace resources {

drawing::RunLengthBitmap PackedPicture::unpack(std::span<std::uint32_t> rowStarts,
                                               std::span<std::uint16_t> lengths,
                                               std::span<std::uint8_t> colours) const {
    assert(rowStarts.size() == std::size_t(height) + 1 && lengths.size() == colours.size() &&
           "PackedPicture::unpack: storage of the wrong size");
    // Needs 1 to 256 colours, or a division by zero follows. With 16, per is 16 and byte 53 is
    // colour 3, length 5.
    const unsigned per = 256 / unsigned(palette.size());
    std::size_t at = 0;
    std::size_t run = 0;
    for (int y = 0; y < height; ++y) {
        rowStarts[std::size_t(y)] = std::uint32_t(run);
        for (int x = 0; x < width; ++run) {
            const unsigned code = bytes[at++];
            unsigned length = code % per;
            if (length == 0)
                for (unsigned shift = 0, group = 128; group >= 128; shift += 7) {
                    // A length of 200 comes as 0xC8, 0x01: 72 + (1 << 7).
                    group = bytes[at++];
                    length |= (group & 127) << shift;
                }
            assert(length > 0 && x + int(length) <= width && run < lengths.size() &&
                   "PackedPicture::unpack: a run beyond its row or the storage");
            lengths[run] = std::uint16_t(length);
            colours[run] = std::uint8_t(code / per);
            x += int(length);
        }
    }
    // Closes the last row: row y's runs end where rowStarts[y + 1] begins.
    rowStarts[std::size_t(height)] = std::uint32_t(run);
    assert(at == bytes.size() && run == lengths.size() && "PackedPicture::unpack: bytes or runs left over");
    return {width, height, palette, rowStarts, lengths, colours};
}

} // namespace resources
