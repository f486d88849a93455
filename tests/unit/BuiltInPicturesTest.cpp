// The pictures the program shows are its BMP files' pixels, exactly: the runs of one colour made at build
// time lose nothing, and the window's two images show them.
#include "PanelPixels.h"
#include "WindowFixture.h"

#include "resources/Resources.h"

#include <gtest/gtest.h>

#include <optional>

namespace unit_test {
namespace {

::testing::AssertionResult SameAsFile(const components::RunLengthBitmap& picture,
                                      std::span<const std::uint8_t> bmp) {
    // The file is decoded afresh here, so the expected pixels do not pass through the run-length
    // form under test.
    const std::optional<Bitmap> decoded = Bitmap::fromBmp(bmp);
    if (!decoded)
        return ::testing::AssertionFailure() << "the file does not decode";
    // A difference in size is reported with both sizes before the pixels are compared.
    if (picture.width() != decoded->width() || picture.height() != decoded->height())
        return ::testing::AssertionFailure()
               << "size " << picture.width() << " x " << picture.height() << ", the file's "
               << decoded->width() << " x " << decoded->height();
    return SameFrame(*decoded, picture.toBitmap());
}

TEST(BuiltInPictures, TheCircuitPictureIsItsFilesPixels) {
    EXPECT_TRUE(SameAsFile(resources::circuitPicture(), resources::circuitPictureBmp()));
}

TEST(BuiltInPictures, TheCharacteristicsPictureIsItsFilesPixels) {
    EXPECT_TRUE(SameAsFile(resources::characteristicsPicture(), resources::characteristicsPictureBmp()));
}

TEST_F(WindowTest, TheImagesShowTheBuiltInPictures) {
    // Image1 belongs with the circuit and Image2 with the characteristics; swapped pictures would
    // fail here.
    for (auto [image, picture] : {std::pair{form->Image1, &resources::circuitPicture()},
                                  std::pair{form->Image2, &resources::characteristicsPicture()}}) {
        // The sizes are asserted, not just expected, so the loop below never asks an image of
        // another size for its pixels.
        ASSERT_EQ(image->PictureWidth(), picture->width()) << image->Name();
        ASSERT_EQ(image->PictureHeight(), picture->height()) << image->Name();
        // A sample of every seventh row and third column is enough here, as the tests above
        // compare the pictures with their files in full.
        for (int y = 0; y < picture->height(); y += 7)
            for (int x = 0; x < picture->width(); x += 3)
                ASSERT_EQ(image->PicturePixel(x, y), picture->pixel(x, y))
                    << image->Name() << " (" << x << ", " << y << ")";
    }
}

} // namespace
} // namespace unit_test
