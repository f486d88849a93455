#pragma once

#include "Control.h"
#include "DrawingTypes.h"
#include "drawing/Canvas.h"

namespace components {

enum class TShapeType { stRectangle, stCircle };
inline constexpr TShapeType stRectangle = TShapeType::stRectangle;
inline constexpr TShapeType stCircle = TShapeType::stCircle;

// A rectangle over its whole size, or the circle inscribed in the largest centred square that fits, drawn
// with its pen and filled with its brush. A shape of width or height 0 shows nothing.
class TShape : public TControl {
  public:
    TShapeType Shape = stRectangle;
    TPen Pen;
    TBrush Brush;

  protected:
    void Paint(TCanvas& canvas) override;
};

} // namespace components
