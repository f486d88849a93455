#pragma once

#include "DrawingTypes.h"
#include "drawing/ClipRegion.h"
#include "drawing/Geometry.h"

namespace components {

// The areas of the panel that must be painted again. Rectangles that overlap or touch are merged while the
// merged rectangle stays close to the pixels they cover, so one dot moving by a pixel marks one small
// rectangle, and many scattered dots stay many small rectangles.
class MarkedArea {
  public:
    // Merge two rectangles when their union has no more than this many pixels per pixel they cover.
    static constexpr double kMergeSlack = 1.5;

    void mark(const Rect& rect);
    // Whether marking `a` and `b` would merge them, so that marking their union at once marks the same:
    // a control moved by a pixel or two.
    [[nodiscard]] static bool mergesAsOne(const Rect& a, const Rect& b);
    void clear() { m_region.clear(); }
    [[nodiscard]] bool isEmpty() const { return m_region.isEmpty(); }
    [[nodiscard]] const ClipRegion& region() const { return m_region; }

  private:
    ClipRegion m_region;
};

} // namespace components
