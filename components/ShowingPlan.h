#pragma once

#include "DrawingTypes.h"
#include "drawing/Geometry.h"

#include <span>
#include <vector>

namespace components {

// The rectangles a host puts on screen for one paint's areas. A host pays for each rectangle it shows (a
// request to the display server, a canvas call), and a tick of the animation paints some 26 small ones: where
// one rectangle covering two costs no more than the slack's pixels beyond what the two cover, it is shown
// instead. Every pixel of the areas is shown; the extra pixels shown are the frame's own, already up to date.
// The slack is what one rectangle costs the host in pixels: kSlackPixels unless the host tells its own.
class ShowingPlan {
  public:
    static constexpr long long kSlackPixels = 2048;
    // As many rectangles as a paint's region holds apart (drawing/ClipRegion.h): no paint allocates.
    static constexpr std::size_t kReserve = 128;

    ShowingPlan() { m_rects.reserve(kReserve); }

    void SetSlack(long long pixels) { m_slack = pixels; }

    // The rectangles that show `areas`; valid until the next call.
    std::span<const Rect> Merge(std::span<const Rect> areas);

  private:
    // Merges every pair worth it that one pass over the rectangles finds; false when it finds none.
    bool mergePass();

    std::vector<Rect> m_rects; // kept between paints, so a paint allocates nothing once it has grown
    long long m_slack = kSlackPixels;
};

} // namespace components
