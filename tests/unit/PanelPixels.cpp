#include "PanelPixels.h"

#include "components/PaintBox.h"
#include "resources/Resources.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>
#include <sstream>
#include <vector>

namespace unit_test {

namespace {

Bitmap Decode(std::span<const std::uint8_t> bytes) {
    std::optional<Bitmap> bitmap = Bitmap::fromBmp(bytes);
    if (!bitmap) {
        ADD_FAILURE() << "a built-in picture does not decode as a 24-bit BMP";
        return Bitmap(1, 1);
    }
    return std::move(*bitmap);
}

// Distance of the pixel centre (x, y) from the segment a-b.
double DistanceToSegment(double x, double y, double ax, double ay, double bx, double by) {
    const double dx = bx - ax, dy = by - ay;
    const double lengthSquared = dx * dx + dy * dy;
    double t = lengthSquared == 0 ? 0 : ((x - ax) * dx + (y - ay) * dy) / lengthSquared;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(x - (ax + t * dx), y - (ay + t * dy));
}

// Columns `left` to `right` (exclusive) of row y hold the same words in both bitmaps, and so the same
// colours. Words that differ may still hold the same colour (the unused top byte is not a colour's): only
// such rows need comparing colour by colour, which costs many times more.
bool SameWords(const Bitmap& a, const Bitmap& b, int y, int left, int right) {
    return std::equal(a.scanline(y) + left, a.scanline(y) + right, b.scanline(y) + left);
}

} // namespace

const Bitmap& CircuitPicture() {
    static const Bitmap picture = Decode(resources::circuitPictureBmp());
    return picture;
}

const Bitmap& CharacteristicsPicture() {
    static const Bitmap picture = Decode(resources::characteristicsPictureBmp());
    return picture;
}

TColor PictureBeneath(int x, int y) {
    // Image2 (497 x 300 at row 304) lies above Image1 (489 x 305 at the origin); each shows its picture at
    // its natural size, cut off at the control's edges.
    if (y >= 304 && y < 604 && x < 497) {
        const Bitmap& picture = CharacteristicsPicture();
        return x < picture.width() && y - 304 < picture.height() ? picture.pixel(x, y - 304) : kWhite;
    }
    if (y < 304 && x < 489) {
        const Bitmap& picture = CircuitPicture();
        return x < picture.width() && y < picture.height() ? picture.pixel(x, y) : kWhite;
    }
    return kWhite;
}

bool UnderVisibleElectron(const jfet::TForm1& form, int x, int y) {
    for (const components::TShape* electron : form.Electrons)
        if (electron->Visible() && electron->BoundsRect().contains(x, y))
            return true;
    return false;
}

::testing::AssertionResult ShowsPictureBesideElectrons(const jfet::TForm1& form, const Rect& area) {
    int wrong = 0;
    std::ostringstream first;
    for (int y = area.y; y < area.bottom(); ++y)
        for (int x = area.x; x < area.right(); ++x) {
            if (UnderVisibleElectron(form, x, y) || form.Frame().pixel(x, y) == PictureBeneath(x, y))
                continue;
            if (wrong++ == 0)
                first << "panel (" << x << ", " << y << ") is " << form.Frame().pixel(x, y)
                      << ", the picture " << PictureBeneath(x, y);
        }
    if (wrong == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << wrong << " pixels of " << area << " do not show the picture, the first " << first.str();
}

::testing::AssertionResult SameArea(const Bitmap& expected, const Bitmap& actual, const Rect& area) {
    if (expected.width() != actual.width() || expected.height() != actual.height())
        return ::testing::AssertionFailure()
               << "the frames differ in size: " << expected.width() << " x " << expected.height() << " and "
               << actual.width() << " x " << actual.height();
    int differing = 0;
    std::optional<components::TPoint> first;
    const Rect inside = area.intersected(expected.rect());
    for (int y = inside.y; y < inside.bottom(); ++y) {
        if (SameWords(expected, actual, y, inside.x, inside.right()))
            continue;
        for (int x = inside.x; x < inside.right(); ++x)
            if (expected.pixel(x, y) != actual.pixel(x, y)) {
                if (!first)
                    first = components::TPoint{x, y};
                ++differing;
            }
    }
    if (differing == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << differing << " pixels differ in " << inside << ", the first at " << *first << ": "
           << actual.pixel(first->X, first->Y) << " instead of " << expected.pixel(first->X, first->Y);
}

::testing::AssertionResult SameFrame(const Bitmap& expected, const Bitmap& actual) {
    return SameArea(expected, actual, expected.rect());
}

::testing::AssertionResult FrameMatchesFullRepaint(components::TForm& form) {
    const Bitmap asShown = form.Frame();
    // Every paint box's handler draws afresh, in place: a kept drawing is what is checked, not the check.
    std::vector<components::TPaintBox*> keeping;
    for (components::TControl* control : form.ClientPanel()->Controls())
        if (auto* box = dynamic_cast<components::TPaintBox*>(control); box && box->KeepDrawing)
            keeping.push_back(box);
    for (components::TPaintBox* box : keeping)
        box->KeepDrawing = false;
    form.InvalidateAll();
    form.PaintMarkedAreas();
    for (components::TPaintBox* box : keeping)
        box->KeepDrawing = true;
    ::testing::AssertionResult same = SameFrame(form.Frame(), asShown);
    if (!same)
        return ::testing::AssertionFailure()
               << "the frame as painted is not what a full repaint gives: " << same.message();
    return same;
}

namespace {

// A panel-sized bitmap whose diagram box shows the picture with the marker at `point` and the static mark,
// as the frame's words hold them; made once for each of the few points there are. A row of the frame with
// the same words shows exactly that; any other row is compared colour by colour.
const Bitmap& DiagramWithMarkerAt(components::TPoint point) {
    static std::map<std::pair<int, int>, Bitmap> made;
    const auto [at, isNew] = made.try_emplace({point.X, point.Y}, kPanel.width, kPanel.height);
    if (isNew) {
        const Bitmap& picture = CharacteristicsPicture();
        for (int y = 0; y < kDiagramBox.height; ++y)
            for (int x = 0; x < kDiagramBox.width; ++x) {
                const bool red = IsMarkerPixel(point, x, y) || IsStaticMarkPixel(x, y);
                at->second.setPixel(kDiagramBox.x + x, kDiagramBox.y + y, red ? kRed : picture.pixel(x, y));
            }
    }
    return at->second;
}

} // namespace

bool IsMarkerPixel(components::TPoint point, int x, int y) {
    const bool vertical = x == point.X && y >= point.Y - 4 && y <= 268;
    const bool horizontal = y == point.Y && x >= 55 && x <= point.X + 4;
    return vertical || horizontal;
}

bool IsStaticMarkPixel(int x, int y) {
    return (x == 29 && y >= 266 && y <= 270) || (y == 268 && x >= 29 && x <= 33);
}

::testing::AssertionResult DiagramShowsOnlyMarkerAt(const Bitmap& frame, components::TPoint point) {
    const Bitmap& picture = CharacteristicsPicture();
    const Bitmap& shown = DiagramWithMarkerAt(point);
    int wrong = 0;
    std::ostringstream firstWrong;
    for (int y = 0; y < kDiagramBox.height; ++y) {
        const int row = kDiagramBox.y + y;
        if (std::equal(shown.scanline(row) + kDiagramBox.x, shown.scanline(row) + kDiagramBox.right(),
                       frame.scanline(row) + kDiagramBox.x))
            continue;
        for (int x = 0; x < kDiagramBox.width; ++x) {
            const bool red = IsMarkerPixel(point, x, y) || IsStaticMarkPixel(x, y);
            const TColor expected = red ? kRed : picture.pixel(x, y);
            const TColor actual = frame.pixel(kDiagramBox.x + x, kDiagramBox.y + y);
            if (actual == expected)
                continue;
            if (wrong++ == 0)
                firstWrong << "(" << x << ", " << y << ") is " << actual << " instead of " << expected
                           << (red ? " (marker)" : " (the picture)");
        }
    }
    if (wrong == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "marker at " << point << ": " << wrong << " pixels of the diagram are wrong, the first "
           << firstWrong.str();
}

::testing::AssertionResult MeterShowsOnlyNeedleTo(const Bitmap& frame, NeedleTip tip) {
    const double pivotX = kNeedlePivot.X, pivotY = kNeedlePivot.Y;
    auto isRed = [&](int x, int y) { return frame.pixel(kMeterBox.x + x, kMeterBox.y + y) == kRed; };
    auto failure = [&]() {
        return ::testing::AssertionFailure() << "needle to (" << tip.x << ", " << tip.y << "): ";
    };

    // Inside the box, whatever is not the picture is the needle: red, and on the line from pivot to tip.
    for (int y = 0; y < kMeterBox.height; ++y)
        for (int x = 0; x < kMeterBox.width; ++x) {
            const TColor actual = frame.pixel(kMeterBox.x + x, kMeterBox.y + y);
            const TColor beneath = PictureBeneath(kMeterBox.x + x, kMeterBox.y + y);
            if (actual == beneath)
                continue;
            if (actual != kRed)
                return failure() << "local (" << x << ", " << y << ") is " << actual
                                 << ", neither the picture's " << beneath << " nor the needle's red";
            if (DistanceToSegment(x, y, pivotX, pivotY, tip.x, tip.y) > 1.5)
                return failure() << "red pixel at local (" << x << ", " << y << ") lies off the line";
        }

    // Solid and two pixels wide: each row between tip and pivot holds one run of 2 to 4 red pixels on the
    // line. Rows where the line runs out of the box are left out.
    for (int y = tip.y + 1; y < kNeedlePivot.Y; ++y) {
        const double ideal = pivotX + (tip.x - pivotX) * (pivotY - y) / (pivotY - tip.y);
        if (ideal < 1.0 || ideal > kMeterBox.width - 2.0)
            continue;
        std::vector<int> reds;
        for (int x = 0; x < kMeterBox.width; ++x)
            if (isRed(x, y))
                reds.push_back(x);
        if (reds.size() < 2 || reds.size() > 4)
            return failure() << "row " << y << " holds " << reds.size() << " red pixels, not 2 to 4";
        if (reds.back() - reds.front() + 1 != int(reds.size()))
            return failure() << "row " << y << " has a gap in its red pixels";
        const double centre = (reds.front() + reds.back()) / 2.0;
        if (std::abs(centre - ideal) > 1.0)
            return failure() << "row " << y << " is red around column " << centre << ", the line is at "
                             << ideal;
    }

    // It reaches both ends: the pivot, and the tip or the box's edge where the tip lies beyond it.
    auto redNear = [&](int cx, int cy) {
        for (int y = std::max(0, cy - 1); y <= std::min(kMeterBox.height - 1, cy + 1); ++y)
            for (int x = std::max(0, cx - 1); x <= std::min(kMeterBox.width - 1, cx + 1); ++x)
                if (isRed(x, y))
                    return true;
        return false;
    };
    if (!redNear(kNeedlePivot.X, kNeedlePivot.Y))
        return failure() << "nothing red at the pivot";
    if (!redNear(std::clamp(tip.x, 0, kMeterBox.width - 1), tip.y))
        return failure() << "nothing red at the tip";

    // Nothing spills out of the box: the ring of pixels around it shows the picture.
    const Rect ring{kMeterBox.x - 1, kMeterBox.y - 1, kMeterBox.width + 2, kMeterBox.height + 2};
    for (int y = ring.y; y < ring.bottom(); ++y)
        for (int x = ring.x; x < ring.right(); ++x) {
            if (kMeterBox.contains(x, y))
                continue;
            if (frame.pixel(x, y) != PictureBeneath(x, y))
                return failure() << "panel (" << x << ", " << y << ") just outside the box is "
                                 << frame.pixel(x, y) << ", not the picture's " << PictureBeneath(x, y);
        }
    return ::testing::AssertionSuccess();
}

bool IsOverlaySilver(const Bitmap& frame, int localX, int localY) {
    const int x = kChannelBox.x + localX, y = kChannelBox.y + localY;
    return frame.pixel(x, y) == kSilver && PictureBeneath(x, y) != kSilver;
}

} // namespace unit_test
