#include "Image.h"

namespace components {

void TImage::SetPicture(Bitmap picture) {
    m_picture = std::move(picture);
    m_indexed = {};
    m_isIndexed = false;
    Invalidate();
}

void TImage::SetPicture(const IndexedBitmap& picture) {
    m_picture = {};
    m_indexed = picture;
    m_isIndexed = true;
    Invalidate();
}

int TImage::PictureWidth() const {
    return m_isIndexed ? m_indexed.width() : m_picture.width();
}

int TImage::PictureHeight() const {
    return m_isIndexed ? m_indexed.height() : m_picture.height();
}

TColor TImage::PicturePixel(int x, int y) const {
    return m_isIndexed ? m_indexed.pixel(x, y) : m_picture.pixel(x, y);
}

Rect TImage::pictureArea() const {
    return Rect{Left(), Top(), PictureWidth(), PictureHeight()}.intersected(BoundsRect());
}

bool TImage::CoversOpaquely(const Rect& area) const {
    Rect covered = pictureArea();
    return !area.isEmpty() && covered.contains(area.x, area.y) &&
           covered.contains(area.right() - 1, area.bottom() - 1);
}

void TImage::Paint(TCanvas& canvas) {
    if (m_isIndexed)
        canvas.Draw(0, 0, m_indexed);
    else
        canvas.Draw(0, 0, m_picture);
}

} // namespace components
