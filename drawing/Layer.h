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
// A drawing is recorded between begin() and finish(), through surface(). Only spans of one colour are kept:
// where the drawing copied a block or mixed text into what lay beneath, the surface says so
// (Surface::recordedAll) and the layer holds the rest without it.
class Layer final : private SpanRecorder {
  public:
    // Starts a drawing of width x height pixels with nothing drawn.
    void begin(int width, int height);
    // A recording surface over the whole layer, in the layer's own coordinates, for the drawing to write
    // through.
    [[nodiscard]] Surface surface();
    // Ends the drawing: what was recorded becomes the layer's runs.
    void finish();

    // Writes the drawn pixels through `surface`, which clips, with the layer's (0, 0) at device `origin`.
    void drawOn(Surface& surface, TPoint origin) const;

    [[nodiscard]] int width() const { return m_width; }
    [[nodiscard]] int height() const { return m_height; }
    [[nodiscard]] bool isDrawn(int x, int y) const;

  private:
    struct Span {
        int y;
        int x0;
        int x1;
        std::uint32_t pixel;
    };
    struct Run {
        int x0;
        int x1;
        std::uint32_t pixel;
    };

    void record(int y, int x0, int x1, std::uint32_t pixel) override;
    // Row y's runs, left to right and apart.
    [[nodiscard]] const Run* rowBegin(int y) const { return m_runs.data() + m_rowStarts[std::size_t(y)]; }
    [[nodiscard]] const Run* rowEnd(int y) const { return m_runs.data() + m_rowStarts[std::size_t(y) + 1]; }

    int m_width = 0;
    int m_height = 0;
    ClipRegion m_whole;
    std::vector<Span> m_recorded;           // while drawing: the spans in the order they came
    std::vector<Run> m_runs;                // the drawing, row after row
    std::vector<std::uint32_t> m_rowStarts; // row y's runs are m_runs[m_rowStarts[y] .. m_rowStarts[y + 1])
};

} // namespace drawing
