#include "CharacteristicsPicture.h"

#include "Axes.h"
#include "OutputCurves.h"
#include "PinchOffCurve.h"

namespace characteristics {

components::Bitmap drawCharacteristicsPicture() {
    components::Bitmap picture(kPictureWidth, kPictureHeight, components::clWhite);
    drawAxes(picture);
    drawOutputCurves(picture);
    drawPinchOffCurve(picture);
    return picture;
}

} // namespace characteristics
