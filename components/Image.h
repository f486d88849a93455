#pragma once

#include "Control.h"
#include "DrawingTypes.h"
#include "drawing/Bitmap.h"
#include "drawing/RunLengthBitmap.h"

namespace components {

// Shows a bitmap at its natural size, its top-left pixel at the control's: not stretched, not centred, not
// transparent. What lies outside the control is cut off; where the control is larger than the bitmap,
// nothing is drawn and what lies beneath shows. The bitmap is either true-colour, kept as given, or a
// picture of the program's own stored as runs of one colour, which is only viewed, never copied.
class TImage : public TControl {
  public:
    void SetPicture(Bitmap picture);
    void SetPicture(const RunLengthBitmap& picture);

    [[nodiscard]] int PictureWidth() const;
    [[nodiscard]] int PictureHeight() const;
    // The picture's pixel (x, y), in its own coordinates.
    [[nodiscard]] TColor PicturePixel(int x, int y) const;

    [[nodiscard]] bool CoversOpaquely(const Rect& area) const override;

  protected:
    void Paint(TCanvas& canvas) override;

  private:
    // The part of the control the picture covers, in panel coordinates.
    [[nodiscard]] Rect pictureArea() const;

    Bitmap m_picture;
    RunLengthBitmap m_runs;
    bool m_isRunLength = false;
};

} // namespace components
