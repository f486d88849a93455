#include "ColumnBands.h"

#include <algorithm>

namespace components {

namespace {

// The bands of columns x .. right - 1; columns beyond either end count to the band at that end.
int bandOf(int x, int bands, int shift) {
    return std::clamp(x >> shift, 0, bands - 1);
}

} // namespace

void ColumnBands::assign(std::span<const Rect> rects) {
    m_bands = {};
    for (std::size_t i = 0; i < rects.size() && i < ClipRegion::kReserve; ++i) {
        const int last = bandOf(rects[i].right() - 1, kBands, kBandShift);
        for (int band = bandOf(rects[i].x, kBands, kBandShift); band <= last; ++band)
            m_bands[std::size_t(band)][i / 64] |= std::uint64_t(1) << (i % 64);
    }
}

ColumnBands::Set ColumnBands::meeting(const Rect& rect) const {
    Set found{};
    const int last = bandOf(rect.right() - 1, kBands, kBandShift);
    for (int band = bandOf(rect.x, kBands, kBandShift); band <= last; ++band)
        for (std::size_t word = 0; word < found.size(); ++word)
            found[word] |= m_bands[std::size_t(band)][word];
    return found;
}

} // namespace components
