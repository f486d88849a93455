#include "Image.h"

namespace components {

void TImage::SetPicture(Bitmap picture) {
    m_picture = std::move(picture);
    Invalidate();
}

Rect TImage::pictureArea() const {
    return Rect{Left(), Top(), m_picture.width(), m_picture.height()}.intersected(BoundsRect());
}

bool TImage::CoversOpaquely(const Rect& area) const {
    Rect covered = pictureArea();
    return !area.isEmpty() && covered.contains(area.x, area.y) &&
           covered.contains(area.right() - 1, area.bottom() - 1);
}

void TImage::Paint(TCanvas& canvas) {
    canvas.Draw(0, 0, m_picture);
}

} // namespace components
