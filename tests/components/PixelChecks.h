#pragma once

#include "components/DrawingTypes.h"
#include "drawing/Bitmap.h"
#include "drawing/ClipRegion.h"
#include "drawing/Color.h"
#include "drawing/Geometry.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <vector>

namespace components_test {

// Which pixels of a frame a set of rectangles covers; compares pixel by pixel, so two ways of cutting the
// same area into rectangles are equal.
class PixelMask {
  public:
    PixelMask(int width, int height) : m_width(width), m_height(height), m_set(std::size_t(width * height)) {}
    PixelMask(int width, int height, std::initializer_list<components::Rect> rects);
    static PixelMask Of(const components::ClipRegion& region, int width, int height);

    void add(const components::Rect& rect);
    void remove(const components::Rect& rect);
    [[nodiscard]] PixelMask without(const components::Rect& rect) const;
    // The mask as runs of pixels along its rows, one rectangle each.
    [[nodiscard]] std::vector<components::Rect> runs() const;
    [[nodiscard]] bool contains(int x, int y) const;
    [[nodiscard]] bool covers(const components::Rect& rect) const;
    [[nodiscard]] int count() const;
    [[nodiscard]] components::Rect bounds() const;
    [[nodiscard]] int width() const { return m_width; }
    [[nodiscard]] int height() const { return m_height; }

    friend bool operator==(const PixelMask&, const PixelMask&) = default;

  private:
    int m_width;
    int m_height;
    std::vector<bool> m_set;
};

std::ostream& operator<<(std::ostream& out, const PixelMask& mask);

// Every pixel of `area` has `color`; a failure names the first pixel that differs.
::testing::AssertionResult AreaIs(const components::Bitmap& frame, const components::Rect& area,
                                  components::TColor color);
// Every pixel of `frame` outside `keepOut` has `color`.
::testing::AssertionResult AllOutsideAre(const components::Bitmap& frame, const PixelMask& keepOut,
                                         components::TColor color);
// Two bitmaps of one size with the same pixels; a failure names the first pixel that differs.
::testing::AssertionResult SamePixels(const components::Bitmap& expected, const components::Bitmap& actual);
// The pixels in which two frames of one size differ.
PixelMask ChangedPixels(const components::Bitmap& before, const components::Bitmap& after);
// No pixel outside `allowed` differs between the frames; a failure names the first one that does.
::testing::AssertionResult ChangedOnlyWithin(const components::Bitmap& before,
                                             const components::Bitmap& after, const PixelMask& allowed);

} // namespace components_test
