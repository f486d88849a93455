/*
 * Holds the picture in one of two forms and lets m_isRunLength choose which one the size, pixel
 * and paint calls read; each setter empties the other form.
 */
#include "Image.h"

namespace components {

void TImage::SetPicture(Bitmap picture) {
    m_picture = std::move(picture);
    m_runs = {};
    m_isRunLength = false;
    Invalidate();
}

void TImage::SetPicture(const RunLengthBitmap& picture) {
    m_picture = {};
    m_runs = picture;
    m_isRunLength = true;
    Invalidate();
}

int TImage::PictureWidth() const {
    return m_isRunLength ? m_runs.width() : m_picture.width();
}

int TImage::PictureHeight() const {
    return m_isRunLength ? m_runs.height() : m_picture.height();
}

TColor TImage::PicturePixel(int x, int y) const {
    return m_isRunLength ? m_runs.pixel(x, y) : m_picture.pixel(x, y);
}

Rect TImage::pictureArea() const {
    return Rect{Left(), Top(), PictureWidth(), PictureHeight()}.intersected(BoundsRect());
}

// True only when the first and the last pixel of `area` both lie on the visible picture. right()
// and bottom() are one past the end: an area 10 wide at 0 is tested at 0 and 9.
bool TImage::CoversOpaquely(const Rect& area) const {
    Rect covered = pictureArea();
    return !area.isEmpty() && covered.contains(area.x, area.y) &&
           covered.contains(area.right() - 1, area.bottom() - 1);
}

void TImage::Paint(TCanvas& canvas) {
    if (m_isRunLength)
        canvas.Draw(0, 0, m_runs);
    else
        canvas.Draw(0, 0, m_picture);
}

} // namespace components
