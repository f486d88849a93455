/*
 * Paints the circuit picture pixel by pixel from the shape tables and the rendered letters.
 * Rectangles go through fill and row runs through blacken, both with inclusive bounds and an
 * optional shift, which lets one battery drawing serve twice. The fills must come first and in
 * table order, because each overwrites what lies under it; batteries, meter and letters then add
 * black on top.
 */
#include "CircuitPicture.h"

#include "CircuitShapes.h"
#include "tools/common/TextPainter.h"

namespace circuit {

namespace {

using drawing::Bitmap;
using drawing::clBlack;

void fill(Bitmap& picture, const Fill& area, Offset by = {0, 0}) {
    for (int y = area.top; y <= area.bottom; ++y)
        for (int x = area.left; x <= area.right; ++x)
            picture.setPixel(x + by.columns, y + by.rows, area.colour);
}

void blacken(Bitmap& picture, const RowRuns& band, Offset by = {0, 0}) {
    for (int y = band.firstRow; y <= band.lastRow; ++y)
        for (const ColumnRun& run : band.runs)
            for (int x = run.first; x <= run.last; ++x)
                picture.setPixel(x + by.columns, y + by.rows, clBlack);
}

void drawArrow(Bitmap& picture, Offset by) {
    // Each row y gets columns 204 - y and 205 - y, clipped to the bounds: row 100 gets 104 and
    // 105, row 99 only 105.
    const Diagonal& shaft = kArrowLowerShaft;
    for (int y = shaft.top; y <= shaft.bottom; ++y)
        for (int x = shaft.left; x <= shaft.right; ++x)
            if (x + y >= shaft.firstSum && x + y <= shaft.lastSum)
                picture.setPixel(x + by.columns, y + by.rows, clBlack);
    for (const RowRuns& band : batteryArrowHead())
        blacken(picture, band, by);
}

void drawBattery(Bitmap& picture, Offset platesBy, Offset plusBy) {
    for (const Fill& plate : batteryPlates())
        fill(picture, plate, platesBy);
    for (const Fill& bar : batteryPlusSign())
        fill(picture, bar, plusBy);
    drawArrow(picture, platesBy);
}

// The lower half mirrors the upper one about the ring's centre, except for one row.
void drawMeter(Bitmap& picture) {
    const RowRuns& exception = meterRingRowException();
    for (const RowRuns& band : meterRingUpperHalf()) {
        blacken(picture, band);
        for (int y = band.firstRow; y <= band.lastRow; ++y) {
            // Row 184 mirrors to 235 and row 209 to 210. Row 197 would give 222, the exception,
            // which is skipped here: blacken only adds pixels, so the mirrored columns 423 and 464
            // would stay black beside the exception's narrower runs.
            const int mirrored = kMeterMirrorSum - y;
            if (mirrored != exception.firstRow)
                blacken(picture, {mirrored, mirrored, band.runs});
        }
    }
    blacken(picture, exception);
    for (const RowRuns& band : meterScale())
        blacken(picture, band);
}

} // namespace

Bitmap drawCircuitPicture(std::span<const RenderedLetter> letters) {
    Bitmap picture(kPictureWidth, kPictureHeight, drawing::clWhite);
    for (const Fill& area : circuitFills())
        fill(picture, area);
    drawBattery(picture, {0, 0}, {0, 0});
    drawBattery(picture, kUdsBatteryOffset, kUdsPlusSignOffset);
    drawMeter(picture);
    for (const RenderedLetter& letter : letters)
        tooltext::paintCoverage(picture, letter.coverage, letter.place.box.left, letter.place.box.top,
                                clBlack);
    return picture;
}

} // namespace circuit
