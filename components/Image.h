#pragma once

#include "Control.h"
#include "DrawingTypes.h"
#include "drawing/Bitmap.h"

namespace components {

// Shows a bitmap at its natural size, its top-left pixel at the control's: not stretched, not centred, not
// transparent. What lies outside the control is cut off; where the control is larger than the bitmap,
// nothing is drawn and what lies beneath shows.
class TImage : public TControl {
  public:
    [[nodiscard]] const Bitmap& Picture() const { return m_picture; }
    void SetPicture(Bitmap picture);

    [[nodiscard]] bool CoversOpaquely(const Rect& area) const override;

  protected:
    void Paint(TCanvas& canvas) override;

  private:
    // The part of the control the picture covers, in panel coordinates.
    [[nodiscard]] Rect pictureArea() const;

    Bitmap m_picture;
};

} // namespace components
