#pragma once

#include "drawing/RunLengthBitmap.h"

#include <cstdint>
#include <span>

namespace resources {

// A picture built into the program as resources/EmbedPicture.cmake packs it: its palette, then its runs of
// one colour row by row from the top, left to right, a short run in one byte: less than half the bytes of
// the unpacked runs and their row starts, and two thirds of them gzipped, as the page downloads them.
// With per = 256 / (the palette's size), a run of colour c and length n is
//   - one byte c * per + n when n < per (most runs are short);
//   - else the byte c * per, then n in 7-bit groups, lowest first, each but the last with its high bit set.
// A row's runs add up to the width, so no row needs a marker of its own.
struct PackedPicture {
    int width = 0;
    int height = 0;
    std::span<const std::uint32_t> palette; // opaque pixel words (0xFFRRGGBB)
    std::span<const std::uint8_t> bytes;

    // Unpacks the runs into storage that outlives the view it returns: height + 1 row starts, and a length
    // and a colour for each run.
    [[nodiscard]] drawing::RunLengthBitmap unpack(std::span<std::uint32_t> rowStarts,
                                                  std::span<std::uint16_t> lengths,
                                                  std::span<std::uint8_t> colours) const;
};

} // namespace resources
