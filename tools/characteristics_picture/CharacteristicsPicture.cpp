/*
 * Builds the picture in layers on one white bitmap; the texts come last, darkening the pixels they
 * find and never lightening them.
 */
#include "CharacteristicsPicture.h"

#include "Axes.h"
#include "OutputCurves.h"
#include "PinchOffCurve.h"

namespace characteristics {

drawing::Bitmap drawCharacteristicsPicture(const Faces& faces) {
    drawing::Bitmap picture(kPictureWidth, kPictureHeight, drawing::clWhite);
    drawAxes(picture);
    drawOutputCurves(picture);
    drawPinchOffCurve(picture);
    drawPictureTexts(picture, faces);
    return picture;
}

} // namespace characteristics
