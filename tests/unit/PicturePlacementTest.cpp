// Where the two pictures show: each at its natural size with its top-left pixel at its control's, cut off at
// the control's edges, the characteristics picture over the circuit picture's last row.
#include "PanelPixels.h"
#include "WindowFixture.h"

namespace unit_test {
namespace {

using PicturePlacementTest = WindowTest;

// Every control but the two pictures covers its rectangle at start: the labels, the up-downs, the shapes,
// the needle's box. The marker box is the diagram and is checked by its own pixels.
bool UnderAnotherControl(const jfet::TForm1& form, int x, int y) {
    for (const components::TControl* control : form.Panel1->Controls())
        if (control != form.Image1 && control != form.Image2 && control != form.PaintBox2 &&
            control != form.PaintBox1 && control->Visible() && control->BoundsRect().contains(x, y))
            return true;
    for (const components::TWinControl* control : form.Panel1->WindowedControls())
        if (control->BoundsRect().contains(x, y))
            return true;
    return false;
}

TEST_F(PicturePlacementTest, TheCircuitPictureShowsAtItsOwnPixelsUpToRow297AndColumn488) {
    const Bitmap& circuit = CircuitPicture();
    int checked = 0;
    for (int y = 0; y < 298; ++y)
        for (int x = 0; x < 489; ++x) {
            if (UnderAnotherControl(*form, x, y))
                continue;
            ASSERT_EQ(At(x, y), circuit.pixel(x, y)) << "panel (" << x << ", " << y << ")";
            ++checked;
        }
    EXPECT_GT(checked, 489 * 298 / 2) << "most of the picture lies under no other control";
}

TEST_F(PicturePlacementTest, BelowTheCircuitPictureRows298To303ShowThePanelsWhite) {
    for (int y = 298; y < 304; ++y)
        for (int x = 0; x < 497; ++x)
            ASSERT_EQ(At(x, y), kWhite) << "panel (" << x << ", " << y << ")";
}

TEST_F(PicturePlacementTest, RightOfTheCircuitPictureColumns489To496AreWhite) {
    for (int y = 0; y < 304; ++y)
        for (int x = 489; x < 497; ++x)
            ASSERT_EQ(At(x, y), kWhite) << "panel (" << x << ", " << y << ")";
}

TEST_F(PicturePlacementTest, TheCharacteristicsPictureCoversRows304To603ColumnByColumn) {
    const Bitmap& characteristics = CharacteristicsPicture();
    for (int y = 304; y < 604; ++y)
        for (int x = 0; x < 497; ++x) {
            const int py = y - 304;
            if (IsMarkerPixel(form->Characteristic[0][0], x, py) || IsStaticMarkPixel(x, py))
                continue;
            ASSERT_EQ(At(x, y), characteristics.pixel(x, py)) << "panel (" << x << ", " << y << ")";
        }
}

TEST_F(PicturePlacementTest, Row304IsTheCharacteristicsPicturesFirstRowNotTheCircuitPictures) {
    // The circuit picture's control reaches row 304 too, but the characteristics picture lies above it.
    for (int x = 0; x < 497; ++x)
        ASSERT_EQ(At(x, 304), CharacteristicsPicture().pixel(x, 0)) << "panel column " << x;
}

TEST_F(PicturePlacementTest, BelowTheCharacteristicsPictureThePanelIsWhite) {
    for (int y = 604; y < 609; ++y)
        for (int x = 0; x < 497; ++x)
            ASSERT_EQ(At(x, y), kWhite) << "panel (" << x << ", " << y << ")";
}

} // namespace
} // namespace unit_test
