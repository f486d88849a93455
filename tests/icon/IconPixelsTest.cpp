// The drawn icon at each size: whole pixels of the picture's colours only, symmetric about its middle row, a
// channel narrower at the drain end than at the source end, and the 16-pixel icon exactly as hand-laid.
#include "tools/icon/IconGeometry.h"
#include "tools/icon/IconRaster.h"
#include "tools/icon/IconShapes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using drawing::Bitmap;
using drawing::TColor;

Bitmap drawn(const icon::IconGeometry& geometry) {
    return icon::drawIcon(geometry.size, icon::iconShapes(geometry));
}

char letterOf(TColor colour) {
    const std::pair<TColor, char> letters[] = {
        {icon::kTransparentKey, '.'}, {icon::kOutlineBlack, '#'},    {icon::kChannelYellow, 'y'},
        {icon::kGateTeal, 't'},       {icon::kDepletionSilver, 's'}, {icon::kElectronRed, 'r'},
    };
    for (const auto& [known, letter] : letters)
        if (colour == known)
            return letter;
    return '?';
}

std::string picture(const Bitmap& bitmap) {
    std::string text;
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x)
            text += letterOf(bitmap.pixel(x, y));
        text += '\n';
    }
    return text;
}

// Rows between the two gates' depletion layers in column x: the open channel.
int openRows(const Bitmap& bitmap, int x) {
    int open = 0;
    for (int y = 0; y < bitmap.height(); ++y) {
        const TColor colour = bitmap.pixel(x, y);
        open += colour == icon::kChannelYellow || colour == icon::kElectronRed;
    }
    return open;
}

TEST(IconPixels, EveryPixelIsTransparentOrOneOfThePicturesColours) {
    for (const icon::IconGeometry& geometry : icon::iconGeometries()) {
        const Bitmap bitmap = drawn(geometry);
        const std::string text = picture(bitmap);
        EXPECT_EQ(text.find('?'), std::string::npos) << "size " << geometry.size << ":\n" << text;
    }
}

TEST(IconPixels, LowerHalfMirrorsTheUpperHalf) {
    for (const icon::IconGeometry& geometry : icon::iconGeometries()) {
        const Bitmap bitmap = drawn(geometry);
        for (int y = 0; y < geometry.size / 2; ++y)
            for (int x = 0; x < geometry.size; ++x)
                ASSERT_EQ(bitmap.pixel(x, y), bitmap.pixel(x, geometry.size - 1 - y))
                    << "size " << geometry.size << " at (" << x << ", " << y << "):\n"
                    << picture(bitmap);
    }
}

// The depletion layers reach deeper at the drain end, as in the transistor with a drain voltage applied.
TEST(IconPixels, ChannelIsNarrowerAtTheDrainEnd) {
    for (const icon::IconGeometry& geometry : icon::iconGeometries()) {
        const Bitmap bitmap = drawn(geometry);
        const int atSource = openRows(bitmap, geometry.gateLeft);
        const int atDrain = openRows(bitmap, geometry.gateRight);
        EXPECT_GT(atDrain, 0) << "size " << geometry.size << ": the channel is closed\n" << picture(bitmap);
        EXPECT_GT(atSource, atDrain) << "size " << geometry.size << ":\n" << picture(bitmap);
    }
}

TEST(IconPixels, SixteenPixelIconIsAsLaidOut) {
    // # outline and contacts, y channel, t gate, s depletion layer, r electrons, . transparent
    const char* expected = "................\n"
                           ".....######.....\n"
                           ".##############.\n"
                           ".#ys#tttttt#sy#.\n"
                           ".#ys########sy#.\n"
                           ".#yssssssssssy#.\n"
                           "##yyyyyysssssy##\n"
                           "##yrryyrryyrry##\n"
                           "##yrryyrryyrry##\n"
                           "##yyyyyysssssy##\n"
                           ".#yssssssssssy#.\n"
                           ".#ys########sy#.\n"
                           ".#ys#tttttt#sy#.\n"
                           ".##############.\n"
                           ".....######.....\n"
                           "................\n";
    EXPECT_EQ(picture(drawn(icon::iconGeometries().front())), expected);
}

} // namespace
