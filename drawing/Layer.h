#pragma once

#include "Bitmap.h"
#include "ClipRegion.h"
#include "Geometry.h"
#include "Surface.h"

#include <cstdint>

namespace drawing {

// Pixels drawn over nothing: a drawing kept apart from what lies beneath it, to be put back over that later.
// Each pixel is either not drawn or holds the opaque word that was drawn there, so putting the layer back
// writes exactly the pixels the drawing wrote, with their colours, and leaves the rest alone.
class Layer {
  public:
    // Starts a drawing of width x height pixels with nothing drawn. Allocates only when the size changes.
    void clear(int width, int height);
    // A surface over the whole layer, in the layer's own coordinates, for the drawing to write through.
    [[nodiscard]] Surface surface();

    // Writes the drawn pixels through `surface`, which clips, with the layer's (0, 0) at device `origin`.
    void drawOn(Surface& surface, TPoint origin) const;

    [[nodiscard]] int width() const { return m_pixels.width(); }
    [[nodiscard]] int height() const { return m_pixels.height(); }
    [[nodiscard]] bool isDrawn(int x, int y) const { return m_pixels.scanline(y)[x] != kNotDrawn; }

  private:
    // Drawing writes opaque words (0xFFRRGGBB) only, so a clear word cannot be a drawn pixel.
    static constexpr std::uint32_t kNotDrawn = 0;

    Bitmap m_pixels;
    ClipRegion m_whole;
};

} // namespace drawing
