/*
 * Maps panel pixels to points in the view and checks drawn pixels against the form's frame. The
 * functions share no state. Both pixel scans go row by row, take the area's right and bottom as
 * inclusive, as QRect has them, and stop at the first mismatch, so an empty area counts as
 * agreeing.
 */
#include "PanelChecks.h"

#include <QBackingStore>
#include <QWidget>

#include <cmath>
#include <sstream>

namespace qthost_test {

QPoint viewPointOf(const components::PixelScale& scale, QPoint panelPixel) {
    // The first whole unit inside the pixel, where there is one; the unit under the pixel's middle otherwise.
    const double toLogical = scale.unitsPerPanelPixel();
    const auto inside = [toLogical](int pixel) {
        const int first = int(std::ceil(pixel * toLogical - 1e-9));
        // With 0.8 units per panel pixel, pixel 1 spans 0.8 to 1.6 and gives 1; pixel 4 spans 3.2
        // to 4.0, where 4 already belongs to the next pixel, so its middle, 3.6, gives 3. The 1e-9
        // keeps rounding in the products from shifting an edge that falls on a whole unit.
        return first < (pixel + 1) * toLogical - 1e-9 ? first : int(std::floor((pixel + 0.5) * toLogical));
    };
    return {inside(panelPixel.x()), inside(panelPixel.y())};
}

QImage* backingStoreImage(QWidget& window) {
    QPaintDevice* device = window.backingStore()->paintDevice();
    return device != nullptr && device->devType() == QInternal::Image ? static_cast<QImage*>(device)
                                                                      : nullptr;
}

std::string firstDifference(const components::Bitmap& frame, const QImage& shot, int factor,
                            const QRect& panelArea, QPoint origin) {
    for (int y = panelArea.top(); y <= panelArea.bottom(); ++y) {
        for (int x = panelArea.left(); x <= panelArea.right(); ++x) {
            QRgb expected = frame.pixel(x, y).pixel();
            for (int dy = 0; dy < factor; ++dy) {
                for (int dx = 0; dx < factor; ++dx) {
                    QPoint device = origin + QPoint(x * factor + dx, y * factor + dy);
                    // Outside the shot the colour counts as 0, whose alpha is 0 too, so a shot
                    // that is too small shows up as a difference from an opaque frame pixel.
                    QRgb seen = shot.valid(device) ? shot.pixel(device) : 0;
                    if (seen == expected)
                        continue;
                    std::ostringstream where;
                    where << "panel pixel (" << x << ", " << y << ") is " << std::hex << expected
                          << " in the frame but " << seen << " at device pixel (" << std::dec << device.x()
                          << ", " << device.y() << ") of a " << shot.width() << " x " << shot.height()
                          << " shot";
                    return where.str();
                }
            }
        }
    }
    return "";
}

bool isPlain(const components::Bitmap& frame, const QRect& panelArea, components::TColor color) {
    for (int y = panelArea.top(); y <= panelArea.bottom(); ++y)
        for (int x = panelArea.left(); x <= panelArea.right(); ++x)
            if (frame.pixel(x, y) != color)
                return false;
    return true;
}

} // namespace qthost_test
