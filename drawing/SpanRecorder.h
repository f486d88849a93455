#pragma once

#include <cstdint>

namespace drawing {

// Takes the spans a recording surface is asked to fill, in the order they come, instead of a bitmap.
class SpanRecorder {
  public:
    // Columns x0 .. x1 - 1 of row y set to the opaque word `pixel`, already clipped.
    virtual void record(int y, int x0, int x1, std::uint32_t pixel) = 0;

  protected:
    ~SpanRecorder() = default;
};

} // namespace drawing
