/*
 * Paints the shapes one after another over a bitmap that starts out in kTransparentKey, so pixels
 * no shape reaches keep that colour for encodePng to turn clear.
 */
#include "IconRaster.h"

#include "drawing/Canvas.h"
#include "drawing/ClipRegion.h"
#include "drawing/Surface.h"

namespace icon {

drawing::Bitmap drawIcon(int size, std::span<const IconShape> shapes) {
    drawing::Bitmap bitmap(size, size, kTransparentKey);
    const drawing::ClipRegion clip(bitmap.rect());
    drawing::Surface surface(bitmap, clip);
    drawing::TCanvas canvas;
    canvas.BeginPaint(surface, {0, 0});
    for (const IconShape& shape : shapes) {
        canvas.Brush.Color = shape.colour;
        // Pen and brush share the colour so that a polygon's edge matches its fill.
        canvas.Pen.Color = shape.colour;
        if (shape.corners.empty())
            canvas.FillRect(shape.box);
        else
            canvas.Polygon(shape.corners);
    }
    canvas.EndPaint();
    return bitmap;
}

} // namespace icon
