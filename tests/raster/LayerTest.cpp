// A kept drawing: figures recorded over nothing and put back later over a ground, through a clip, leave
// exactly the pixels of drawing them there directly; what a recording cannot hold is said, not dropped.
#include "drawing/Layer.h"
#include "drawing/Bitmap.h"
#include "drawing/BitmapFont.h"
#include "drawing/Canvas.h"
#include "drawing/ClipRegion.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace raster_test {
namespace {

using drawing::Bitmap;
using drawing::ClipRegion;
using drawing::Layer;
using drawing::Rect;
using drawing::Surface;
using drawing::TCanvas;
using drawing::TColor;
using drawing::TPoint;

constexpr TColor kGreen = TColor::fromRgb(0, 128, 0);
constexpr TColor kBlue = TColor::fromRgb(0, 0, 255);
constexpr TColor kYellow = TColor::fromRgb(255, 255, 0);

// A glyph of full ink: even text that mixes nothing with the ground is not recorded.
constexpr std::array<std::uint8_t, 4> kFullInk{255, 255, 255, 255};
constexpr std::array<drawing::Glyph, 1> kFullInkGlyphs{{{U'A', 3, 0, 0, 2, 2, kFullInk.data()}}};
constexpr drawing::BitmapFont kFullInkFont{2, kFullInkGlyphs};

constexpr int kWidth = 40;
constexpr int kHeight = 30;
constexpr TPoint kOrigin{7, 5}; // where the layer's (0, 0) lies on the ground

// Overlapping figures of different colours, some reaching beyond the layer: a later one covers an earlier.
void DrawFigures(TCanvas& canvas) {
    canvas.Pen.Width = 1;
    canvas.Pen.Color = drawing::clBlack;
    canvas.Brush.Color = kGreen;
    canvas.Brush.Style = drawing::bsSolid;
    const std::array<TPoint, 4> wedge{{{-3, -1}, {30, -1}, {30, 14}, {-3, 6}}};
    canvas.Polygon(wedge);
    canvas.Brush.Color = drawing::clSilver;
    canvas.Ellipse(12, 4, 44, 26);
    canvas.Pen.Color = drawing::clRed;
    canvas.Pen.Width = 3;
    canvas.MoveTo(0, 29);
    canvas.LineTo(39, 2);
}

// A ground of two colours in stripes, so that a pixel put back where nothing was drawn shows.
Bitmap Ground() {
    Bitmap ground(kOrigin.X + kWidth + 9, kOrigin.Y + kHeight + 6, kBlue);
    for (int y = 0; y < ground.height(); y += 3)
        for (int x = 0; x < ground.width(); ++x)
            ground.setPixel(x, y, kYellow);
    return ground;
}

ClipRegion Clip(const std::vector<Rect>& rects) {
    ClipRegion clip;
    for (const Rect& rect : rects)
        clip.add(rect);
    return clip;
}

Bitmap DrawnDirectly(const ClipRegion& clip) {
    Bitmap ground = Ground();
    ClipRegion inLayer; // the figures are clipped to the layer's rectangle as well
    for (const Rect& rect : clip.rects())
        if (const Rect part = rect.intersected({kOrigin.X, kOrigin.Y, kWidth, kHeight}); !part.isEmpty())
            inLayer.add(part);
    Surface surface(ground, inLayer);
    TCanvas canvas;
    canvas.BeginPaint(surface, kOrigin);
    DrawFigures(canvas);
    canvas.EndPaint();
    return ground;
}

Layer Recorded() {
    Layer layer;
    layer.begin(kWidth, kHeight);
    Surface recording = layer.surface();
    TCanvas canvas;
    canvas.BeginPaint(recording, {0, 0});
    DrawFigures(canvas);
    canvas.EndPaint();
    EXPECT_TRUE(recording.recordedAll());
    return layer;
}

struct ClipCase {
    const char* name;
    std::vector<Rect> rects;
};

std::ostream& operator<<(std::ostream& out, const ClipCase& c) {
    return out << c.name;
}

const ClipCase kClips[] = {
    {"Everything", {{0, 0, 100, 100}}},
    {"TwoSmallAreas", {{9, 6, 6, 5}, {30, 20, 5, 5}}},
    {"OverTheEdges", {{0, 0, 12, 40}, {40, 30, 20, 10}}},
    {"OneColumnAndOneRow", {{20, 0, 1, 50}, {0, 17, 60, 1}}},
    {"BesideTheLayer", {{0, 0, 6, 50}}},
};

class LayerTest : public testing::TestWithParam<ClipCase> {};

TEST_P(LayerTest, PutBackItLeavesThePixelsOfDrawingThereDirectly) {
    const ClipRegion clip = Clip(GetParam().rects);
    const Layer layer = Recorded();
    Bitmap ground = Ground();
    Surface surface(ground, clip);
    layer.drawOn(surface, kOrigin);
    const Bitmap expected = DrawnDirectly(clip);
    for (int y = 0; y < ground.height(); ++y)
        for (int x = 0; x < ground.width(); ++x)
            ASSERT_EQ(ground.pixel(x, y).pixel(), expected.pixel(x, y).pixel()) << "at " << x << ", " << y;
    std::uint64_t drawnInClip = 0;
    for (const Rect& rect : clip.rects())
        for (int y = rect.y; y < rect.bottom(); ++y)
            for (int x = rect.x; x < rect.right(); ++x)
                drawnInClip += layer.isDrawn(x - kOrigin.X, y - kOrigin.Y) ? 1 : 0;
    EXPECT_EQ(surface.pixelsWritten(), drawnInClip) << "a pixel not drawn was written, or one drawn was not";
}

INSTANTIATE_TEST_SUITE_P(Clips, LayerTest, testing::ValuesIn(kClips),
                         [](const auto& info) { return std::string(info.param.name); });

// Spans of three colours, thousands of them over a few short rows, so that every way a span meets the runs
// already there comes up: inside one, over several, touching one of its colour, at either end of the row.
TEST(Layer, SpansOneOverAnotherLeaveWhatFillingThemInTurnLeaves) {
    constexpr int kRowWidth = 24;
    constexpr int kRows = 3;
    const std::array<TColor, 3> colours{kGreen, kBlue, kYellow};
    Layer layer;
    layer.begin(kRowWidth, kRows);
    Surface recording = layer.surface();
    Bitmap filled(kRowWidth, kRows, drawing::clWhite);
    ClipRegion whole;
    whole.add(filled.rect());
    Surface direct(filled, whole);
    std::uint32_t state = 12345;
    const auto next = [&state](int below) {
        state = state * 1103515245u + 12345u;
        return int((state >> 16) % std::uint32_t(below));
    };
    for (int step = 0; step < 3000; ++step) {
        const int y = next(kRows);
        const int x0 = next(kRowWidth);
        const int x1 = x0 + 1 + next(std::min(6, kRowWidth - x0));
        const TColor colour = colours[std::size_t(next(3))];
        recording.fillSpan(y, x0, x1, colour);
        direct.fillSpan(y, x0, x1, colour);

        Bitmap put(kRowWidth, kRows, drawing::clWhite);
        Surface onPut(put, whole);
        layer.drawOn(onPut, {0, 0});
        ASSERT_EQ(put, filled) << "after span " << step << ": row " << y << ", columns " << x0 << " .. "
                               << x1;
    }
}

TEST(Layer, KnowsWhichPixelsWereDrawn) {
    const Layer layer = Recorded();
    EXPECT_TRUE(layer.isDrawn(0, 0)) << "inside the wedge";
    EXPECT_FALSE(layer.isDrawn(39, 29)) << "below the line, outside every figure";
    EXPECT_FALSE(layer.isDrawn(-1, 0));
    EXPECT_FALSE(layer.isDrawn(0, kHeight));
}

TEST(Layer, APictureOrTextIsNotRecordedAndSaysSo) {
    const Bitmap picture(4, 4, drawing::clRed);
    for (const bool text : {false, true}) {
        Layer layer;
        layer.begin(kWidth, kHeight);
        Surface recording = layer.surface();
        TCanvas canvas;
        canvas.BeginPaint(recording, {0, 0});
        canvas.Font.Glyphs = &kFullInkFont;
        if (text)
            canvas.TextOut(2, 2, "A");
        else
            canvas.Draw(2, 2, picture);
        canvas.EndPaint();
        EXPECT_FALSE(recording.recordedAll()) << (text ? "text" : "a picture");
    }
}

TEST(Layer, ANewDrawingReplacesTheOldOne) {
    Layer layer = Recorded();
    layer.begin(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            ASSERT_FALSE(layer.isDrawn(x, y)) << x << ", " << y;
}

} // namespace
} // namespace raster_test
