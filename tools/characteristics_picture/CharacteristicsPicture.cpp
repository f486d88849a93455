#include "CharacteristicsPicture.h"

#include "Axes.h"
#include "OutputCurves.h"
#include "PinchOffCurve.h"

namespace characteristics {

components::Bitmap drawCharacteristicsPicture(const Faces& faces) {
    components::Bitmap picture(kPictureWidth, kPictureHeight, components::clWhite);
    drawAxes(picture);
    drawOutputCurves(picture);
    drawPinchOffCurve(picture);
    drawPictureTexts(picture, faces);
    return picture;
}

} // namespace characteristics
