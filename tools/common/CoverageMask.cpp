/*
 * Scans and cuts a row-major grid of ink values: inkBox finds inclusive bounds, which can go
 * straight to cropped to trim the empty margins.
 */
#include "tools/common/CoverageMask.h"

#include <algorithm>

namespace tooltext {

CoverageMask::CoverageMask(int width, int height)
    : m_width(width), m_height(height), m_values(std::size_t(width) * std::size_t(height), 0) {
    assert(width >= 0 && height >= 0 && "CoverageMask with a negative size");
}

std::optional<PixelBox> CoverageMask::inkBox() const {
    std::optional<PixelBox> box;
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            if (at(x, y) == 0)
                continue;
            if (!box) {
                // The first inked pixel in row order fixes the top for good; later pixels only
                // widen the box or lower its bottom.
                box = PixelBox{x, y, x, y};
                continue;
            }
            box->left = std::min(box->left, x);
            box->right = std::max(box->right, x);
            box->bottom = y;
        }
    }
    return box;
}

CoverageMask CoverageMask::cropped(const PixelBox& box) const {
    // The box must lie inside this mask; at asserts that for each source pixel when assertions are
    // on.
    CoverageMask result(box.width(), box.height());
    for (int y = 0; y < box.height(); ++y)
        for (int x = 0; x < box.width(); ++x)
            result.set(x, y, at(box.left + x, box.top + y));
    return result;
}

bool CoverageMask::isMonochrome() const {
    return std::all_of(m_values.begin(), m_values.end(), [](std::uint8_t v) { return v == 0 || v == 255; });
}

} // namespace tooltext
