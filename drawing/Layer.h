#pragma once

#include "ClipRegion.h"
#include "Geometry.h"
#include "SpanRecorder.h"
#include "Surface.h"

#include <cstdint>
#include <vector>

namespace drawing {

// Pixels drawn over nothing: a drawing kept apart from what lies beneath it, to be put back over that later.
// It keeps what was drawn as runs of one colour per row, not as a bitmap: a drawing of a few figures takes a
// small part of the bytes, and putting it back writes exactly the pixels the drawing wrote, with their
// colours, and leaves the rest alone.
//
// A drawing is recorded through surface() after begin(): each span it fills goes at once into its row's
// runs, covering what it overlaps, so nothing but the runs is ever held. Only spans of one colour are kept:
// where the drawing copied a block or mixed text into what lay beneath, the surface says so
// (Surface::recordedAll) and the layer holds the rest without it.
class Layer final : private SpanRecorder {
  public:
    // Starts a drawing of width x height pixels with nothing drawn.
    void begin(int width, int height);
    // A recording surface over the whole layer, in the layer's own coordinates, for the drawing to write
    // through.
    [[nodiscard]] Surface surface();

    // Writes the drawn pixels through `surface`, which clips, with the layer's (0, 0) at device `origin`.
    void drawOn(Surface& surface, TPoint origin) const;

    [[nodiscard]] int width() const { return m_width; }
    [[nodiscard]] int height() const { return m_height; }
    [[nodiscard]] bool isDrawn(int x, int y) const;

  private:
    static constexpr std::uint32_t kNone = ~std::uint32_t(0);

    // Columns x0 .. x1 - 1 of one colour; the next run of the row lies to the right of x1.
    struct Run {
        int x0;
        int x1;
        std::uint32_t pixel;
        std::uint32_t next;
    };

    void record(int y, int x0, int x1, std::uint32_t pixel) override;
    [[nodiscard]] std::uint32_t newRun(Run run);
    void freeRun(std::uint32_t index);

    int m_width = 0;
    int m_height = 0;
    ClipRegion m_whole;
    std::vector<Run> m_runs;                // the runs of every row, each row's linked from its first
    std::vector<std::uint32_t> m_firstRuns; // each row's leftmost run, or kNone
    std::uint32_t m_freeRuns = kNone;       // runs a later span covered, linked for reuse
};

} // namespace drawing
