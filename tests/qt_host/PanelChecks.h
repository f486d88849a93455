#pragma once

#include "components/PixelScale.h"

#include "components/DrawingTypes.h"
#include "drawing/Bitmap.h"

#include <QImage>
#include <QPoint>
#include <QRect>

class QWidget;

#include <string>

namespace qthost_test {

// A logical point of the view inside the given panel pixel, the view unscrolled: the first whole unit in it.
QPoint viewPointOf(const components::PixelScale& scale, QPoint panelPixel);

// Compares a shot of the panel (its top-left device pixel at `origin`) with the form's frame over
// `panelArea`, each panel pixel a square of factor x factor device pixels. Returns where they first differ,
// or "" when they agree.
std::string firstDifference(const components::Bitmap& frame, const QImage& shot, int factor,
                            const QRect& panelArea, QPoint origin = {0, 0});

// The window's backing store as an image in device pixels, what it last drew for the screen; null where the
// store is not an image. Ask for it anew each time: on a dense screen the image is a view of the store's
// pixels that Qt makes again for each paint.
QImage* backingStoreImage(QWidget& window);

// Whether every pixel of the frame in `panelArea` has this colour.
bool isPlain(const components::Bitmap& frame, const QRect& panelArea, components::TColor color);

} // namespace qthost_test
