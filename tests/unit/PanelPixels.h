#pragma once

// Reading the rendered panel: what the two pictures put beneath the overlays, and checks that name the
// first pixel that is wrong.

#include "WindowData.h"

#include "components/Form.h"
#include "drawing/Bitmap.h"
#include "drawing/Color.h"
#include "drawing/Geometry.h"
#include "src/JFET.h"

#include <gtest/gtest.h>

#include <ostream>

namespace unit_test {

using components::Bitmap;
using components::Rect;
using components::TColor;

inline constexpr TColor kSilver = components::clSilver;
inline constexpr TColor kRed = components::clRed;
inline constexpr TColor kWhite = components::clWhite;

inline constexpr Rect kPanel{0, 0, 497, 609};
inline constexpr Rect kChannelBox{184, 72, 236, 63}; // PaintBox1: the depletion layers
inline constexpr Rect kDiagramBox{0, 304, 497, 300}; // PaintBox2: the operating-point marker
inline constexpr Rect kMeterBox{424, 185, 40, 49};   // PaintBox3: the milliammeter needle

// The two pictures as the program has them built in, decoded.
const Bitmap& CircuitPicture();
const Bitmap& CharacteristicsPicture();
// What the panel shows at (x, y) where neither an overlay, a label, a shape nor an up-down lies: the
// characteristics picture from row 304 on, the circuit picture above it, white where neither reaches.
TColor PictureBeneath(int x, int y);

// A visible electron covers (x, y) with its 5 x 5 square.
bool UnderVisibleElectron(const jfet::TForm1& form, int x, int y);

// Every pixel of `area` (panel coordinates) that no visible electron covers shows the picture beneath.
::testing::AssertionResult ShowsPictureBesideElectrons(const jfet::TForm1& form, const Rect& area);

// The frame equals `expected`; a failure counts the differing pixels and names the first.
::testing::AssertionResult SameFrame(const Bitmap& expected, const Bitmap& actual);
// The same, for the pixels of `area` only.
::testing::AssertionResult SameArea(const Bitmap& expected, const Bitmap& actual, const Rect& area);
// The frame as it stands equals a repaint of the whole panel from the present state, every paint box's
// handler drawing afresh: no area that needed painting was missed, and a kept drawing is what its handler
// draws. Leaves the window fully repainted.
::testing::AssertionResult FrameMatchesFullRepaint(components::TForm& form);

// The marker of the operating point (x, y) in the diagram's own coordinates: column x from row y - 4 to 268,
// row y from column 55 to x + 4.
bool IsMarkerPixel(components::TPoint point, int x, int y);
// The small static red mark drawn by Shape36 and Shape37, in the diagram's own coordinates.
bool IsStaticMarkPixel(int x, int y);
// The diagram shows exactly one marker, at `point`, and the static mark; everything else is the picture.
::testing::AssertionResult DiagramShowsOnlyMarkerAt(const Bitmap& frame, components::TPoint point);

// The meter shows exactly one needle: a solid red line two pixels wide from the pivot (20, 48) to `tip`, in
// the box's own coordinates, clipped to the box; everything else in the box and around it is the picture.
::testing::AssertionResult MeterShowsOnlyNeedleTo(const Bitmap& frame, NeedleTip tip);

// The overlay's own silver in the channel box: silver in the frame where the circuit picture is not silver.
// In the box's own coordinates.
bool IsOverlaySilver(const Bitmap& frame, int localX, int localY);

} // namespace unit_test
