/*
 * Tests use this code to check painted frames pixel by pixel and to say where one went wrong. A
 * mask keeps one flag per pixel, row by row; rectangles are clipped to its size when added or
 * removed, and a position outside it counts as not set. The frame checks look at pixels in row
 * order and stop at the first wrong one, which they name in the failure. A mask tells them which
 * pixels to leave out, and the comparison of two whole frames is the same check with an empty
 * mask.
 */
#include "PixelChecks.h"

namespace components_test {

using components::Bitmap;
using components::Rect;
using components::TColor;

// The delegated constructor clears every flag first, so overlapping rectangles simply set the same
// flags twice.
PixelMask::PixelMask(int width, int height, std::initializer_list<Rect> rects) : PixelMask(width, height) {
    for (const Rect& rect : rects)
        add(rect);
}

PixelMask PixelMask::Of(const components::ClipRegion& region, int width, int height) {
    PixelMask mask(width, height);
    for (const Rect& rect : region.rects())
        mask.add(rect);
    return mask;
}

void PixelMask::add(const Rect& rect) {
    Rect inside = rect.intersected({0, 0, m_width, m_height});
    for (int y = inside.y; y < inside.bottom(); ++y)
        for (int x = inside.x; x < inside.right(); ++x)
            m_set[std::size_t(y * m_width + x)] = true;
}

void PixelMask::remove(const Rect& rect) {
    Rect inside = rect.intersected({0, 0, m_width, m_height});
    for (int y = inside.y; y < inside.bottom(); ++y)
        for (int x = inside.x; x < inside.right(); ++x)
            m_set[std::size_t(y * m_width + x)] = false;
}

PixelMask PixelMask::without(const Rect& rect) const {
    PixelMask copy = *this;
    copy.remove(rect);
    return copy;
}

// A run never continues into the next row. With columns 2, 3, 4 and 7 set in row y, the result is
// {2, y, 3, 1} and {7, y, 1, 1}.
std::vector<Rect> PixelMask::runs() const {
    std::vector<Rect> result;
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x) {
            if (!contains(x, y))
                continue;
            int end = x;
            // This ends at the right edge at the latest, because contains is false for x ==
            // m_width.
            while (contains(end, y))
                ++end;
            result.push_back({x, y, end - x, 1});
            // The pixel at end is known to be clear or past the row, so the loop's ++x may skip
            // it.
            x = end;
        }
    return result;
}

bool PixelMask::contains(int x, int y) const {
    // The range tests must come before the index: in a mask 10 wide, (10, 0) would otherwise read
    // flag 10, which belongs to (0, 1).
    return x >= 0 && y >= 0 && x < m_width && y < m_height && m_set[std::size_t(y * m_width + x)];
}

// A rectangle reaching past the mask's edge is not covered, since nothing is clipped here; an
// empty one is.
bool PixelMask::covers(const Rect& rect) const {
    for (int y = rect.y; y < rect.bottom(); ++y)
        for (int x = rect.x; x < rect.right(); ++x)
            if (!contains(x, y))
                return false;
    return true;
}

int PixelMask::count() const {
    int n = 0;
    for (bool set : m_set)
        n += set ? 1 : 0;
    return n;
}

Rect PixelMask::bounds() const {
    // Stays as it is when no pixel is set, so an empty mask returns a default Rect.
    Rect all;
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x)
            if (contains(x, y))
                all.unite({x, y, 1, 1});
    return all;
}

std::ostream& operator<<(std::ostream& out, const PixelMask& mask) {
    out << mask.count() << " pixels within " << mask.bounds() << ':';
    Rect bounds = mask.bounds();
    for (int y = bounds.y; y < bounds.bottom(); ++y) {
        // Each line starts with its row number in the frame, but the columns start at bounds.x,
        // not at 0.
        out << "\n  " << y << ": ";
        for (int x = bounds.x; x < bounds.right(); ++x)
            out << (mask.contains(x, y) ? '#' : '.');
    }
    return out;
}

::testing::AssertionResult AreaIs(const Bitmap& frame, const Rect& area, TColor color) {
    for (int y = area.y; y < area.bottom(); ++y)
        for (int x = area.x; x < area.right(); ++x)
            if (frame.pixel(x, y) != color)
                return ::testing::AssertionFailure() << "in " << area << " pixel (" << x << ", " << y
                                                     << ") is " << frame.pixel(x, y) << ", not " << color;
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult AllOutsideAre(const Bitmap& frame, const PixelMask& keepOut, TColor color) {
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            if (!keepOut.contains(x, y) && frame.pixel(x, y) != color)
                return ::testing::AssertionFailure()
                       << "pixel (" << x << ", " << y << ") is " << frame.pixel(x, y) << ", not " << color;
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult SamePixels(const Bitmap& expected, const Bitmap& actual) {
    // The mask has no pixel set, so no difference is allowed, and a difference in size fails too.
    return ChangedOnlyWithin(expected, actual, PixelMask(actual.width(), actual.height()));
}

// Sizes are not compared here: the loops follow `after`, so `before` must be at least as large.
PixelMask ChangedPixels(const Bitmap& before, const Bitmap& after) {
    PixelMask changed(after.width(), after.height());
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            if (before.pixel(x, y) != after.pixel(x, y))
                changed.add({x, y, 1, 1});
    return changed;
}

::testing::AssertionResult ChangedOnlyWithin(const Bitmap& before, const Bitmap& after,
                                             const PixelMask& allowed) {
    // Checked first because the loops read both frames at the coordinates of `after`.
    if (before.width() != after.width() || before.height() != after.height())
        return ::testing::AssertionFailure() << "the frame changed size";
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            if (!allowed.contains(x, y) && before.pixel(x, y) != after.pixel(x, y))
                return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") changed from "
                                                     << before.pixel(x, y) << " to " << after.pixel(x, y);
    return ::testing::AssertionSuccess();
}

} // namespace components_test
