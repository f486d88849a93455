#pragma once

#include "Bitmap.h"
#include "ClipRegion.h"
#include "Color.h"
#include "FillWords.h"
#include "SpanRecorder.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace drawing {

// Where the primitives write: a bitmap seen through a clip region, in device (bitmap) coordinates.
// Every write is clipped here, so primitives may hand over spans that run outside the clip.
//
// A recording surface has no bitmap: it hands the clipped spans of one colour to a recorder. What it cannot
// hand over as such spans (a copied block, text mixed with what lies beneath) it leaves undone and notes.
class Surface {
  public:
    Surface(Bitmap& target, const ClipRegion& clip) : m_target(&target), m_clip(clip) {}
    Surface(SpanRecorder& recorder, const ClipRegion& clip) : m_recorder(&recorder), m_clip(clip) {}

    // Sets columns x0 .. x1 - 1 of row y, as far as they lie in the clip.
    void fillSpan(int y, int x0, int x1, TColor color) {
        if (y < m_clip.bounds().y || y >= m_clip.bounds().bottom() || x1 <= x0)
            return;
        const std::uint32_t pixel = color.pixel();
        for (const Rect& rect : m_clip.rects()) {
            if (y < rect.y || y >= rect.bottom())
                continue;
            int from = std::max(x0, rect.x);
            int to = std::min(x1, rect.right());
            if (to <= from)
                continue;
            if (m_recorder != nullptr)
                m_recorder->record(y, from, to, pixel);
            else
                fillWords(m_target->scanline(y) + from, std::size_t(to - from), pixel);
            m_pixelsWritten += std::uint64_t(to - from);
        }
    }
    void setPixel(int x, int y, TColor color) { fillSpan(y, x, x + 1, color); }

    // Copies the block `area` from `source`, which holds area.width pixels a row `stride` words apart
    // (source[0] for area's top-left pixel), as far as it lies in the clip: rectangle by rectangle of the
    // clip, each a run of whole rows.
    void copyRect(const Rect& area, const std::uint32_t* source, int stride) {
        forEachClippedRow(area, [&](std::uint32_t* row, int y, int from, int to) {
            const std::uint32_t* line = source + std::ptrdiff_t(y - area.y) * stride + (from - area.x);
            std::copy(line, line + (to - from), row + from);
            return to - from;
        });
    }

    // Runs write(row, y, from, to) for each row piece of `area` inside each clip rectangle (columns from ..
    // to - 1 of row y; `row` is the target's row y); write returns how many pixels it set.
    template <class Write>
    void forEachClippedRow(const Rect& area, Write write) {
        if (m_recorder != nullptr) {
            noteUnrecorded();
            return;
        }
        for (const Rect& rect : m_clip.rects()) {
            const Rect part = rect.intersected(area);
            for (int y = part.y; y < part.bottom(); ++y)
                m_pixelsWritten += std::uint64_t(write(m_target->scanline(y), y, part.x, part.right()));
        }
    }

    // Whether a recording surface has handed over every write, leaving nothing undone.
    [[nodiscard]] bool recordedAll() const { return !m_unrecorded; }
    [[nodiscard]] bool recording() const { return m_recorder != nullptr; }
    // A write that a recording surface cannot hand over was left undone.
    void noteUnrecorded() { m_unrecorded = true; }

    [[nodiscard]] const Rect& clipBounds() const { return m_clip.bounds(); }
    [[nodiscard]] const ClipRegion& clip() const { return m_clip; }
    // The bitmap written; a recording surface has none.
    [[nodiscard]] Bitmap& target() {
        assert(m_target != nullptr && "Surface::target of a recording surface");
        return *m_target;
    }
    // How many pixel writes this surface has made; overlapping clip rectangles count twice.
    [[nodiscard]] std::uint64_t pixelsWritten() const { return m_pixelsWritten; }

  private:
    Bitmap* m_target = nullptr;
    SpanRecorder* m_recorder = nullptr;
    const ClipRegion& m_clip;
    std::uint64_t m_pixelsWritten = 0;
    bool m_unrecorded = false;
};

} // namespace drawing
