#include "PixelSets.h"
#include "Sheet.h"

#include <gtest/gtest.h>

#include <ostream>

// The two uses of lines with the strictest pixel demands: the operating-point marker's two 1-pixel lines on
// the characteristics picture, and the milliammeter's 2-pixel needle.
namespace raster_test {
namespace {

constexpr Rect kCharacteristicsBox{0, 0, 497, 300};

// The marker at (x, y): a vertical line from the U_DS axis's bottom row 268 up to y - 5, and a horizontal
// line from the I_D axis's middle column 55 to x + 5, each leaving its end point out.
void drawMarker(Sheet& sheet, int x, int y) {
    sheet.line({x, 268}, {x, y - 5});
    sheet.line({55, y}, {x + 5, y});
}

// Column x rows y - 4 .. 268, and row y columns 55 .. x + 4.
PixelSet markerPixels(int x, int y) {
    return united(columnPixels(x, y - 4, 268), rowPixels(y, 55, x + 4));
}

struct MarkerCase {
    const char* name;
    int x;
    int y;
};

std::ostream& operator<<(std::ostream& out, const MarkerCase& c) {
    return out << "{name " << c.name << ", x " << c.x << ", y " << c.y << '}';
}

const MarkerCase kMarkers[] = {
    {"AtTheOrigin", 56, 265},
    {"Gate0VoltsDrain8Volts", 376, 37},
    {"Gate4VoltsDrain8Volts", 376, 263},
    {"Gate0VoltsDrain1Volt", 96, 195},
    {"Gate3VoltsDrain1Volt", 96, 245},
    {"Gate1VoltDrain3Volts", 176, 114},
};

class Marker : public testing::TestWithParam<MarkerCase> {};

TEST_P(Marker, SetsExactlyItsTwoRuns) {
    const MarkerCase& c = GetParam();
    Sheet sheet(kCharacteristicsBox);
    drawMarker(sheet, c.x, c.y);
    const PixelSet expected = markerPixels(c.x, c.y);
    EXPECT_EQ(sheet.pixels(kInk), expected);
    // The two lines share the operating point, so it is written twice.
    EXPECT_EQ(sheet.writes(), expected.size() + 1);
    EXPECT_EQ(sheet.touchedBorderPixels(), 0);
}

INSTANTIATE_TEST_SUITE_P(OperatingPoints, Marker, testing::ValuesIn(kMarkers),
                         [](const testing::TestParamInfo<MarkerCase>& info) { return info.param.name; });

TEST(Marker, AtTheOriginCoversColumn56Rows261To268AndRow265Columns55To60) {
    Sheet sheet(kCharacteristicsBox);
    drawMarker(sheet, 56, 265);
    EXPECT_EQ(sheet.pixels(kInk), united(columnPixels(56, 261, 268), rowPixels(265, 55, 60)));
}

constexpr Rect kNeedleBox{0, 0, 40, 49};
constexpr TPoint kPivot{20, 48};

// The needle's end points, one per drain current that occurs.
const TPoint kNeedleEnds[] = {{0, 23},  {4, 21},  {7, 20},  {10, 19}, {12, 18}, {13, 18}, {14, 17},
                              {20, 15}, {24, 16}, {26, 17}, {27, 18}, {36, 21}, {40, 23}};

// Inside the box every row from the tip down to the pivot holds exactly two neighbouring red pixels, the
// pivot and the tip among them, and the needle is one solid piece; nothing is drawn outside the box.
TEST(Needle, IsASolidLineTwoPixelsWideFromThePivotToTheEndPoint) {
    for (const TPoint end : kNeedleEnds) {
        if (!kNeedleBox.contains(end.X, end.Y))
            continue;
        Sheet sheet(kNeedleBox);
        sheet.line(kPivot, end, 2);
        const PixelSet needle = sheet.pixels(kInk);
        EXPECT_TRUE(needle.count({kPivot.X, kPivot.Y})) << "to " << end;
        EXPECT_TRUE(needle.count({end.X, end.Y})) << "to " << end;
        EXPECT_TRUE(isFourConnected(needle)) << "to " << end << '\n' << sheet.picture();
        EXPECT_EQ(boundsOf(needle).y, end.Y) << "to " << end;
        EXPECT_EQ(boundsOf(needle).bottom(), kPivot.Y + 1) << "to " << end;
        for (int y = end.Y; y <= kPivot.Y; ++y) {
            PixelSet row;
            for (const Pixel& pixel : needle)
                if (pixel.second == y)
                    row.insert(pixel);
            EXPECT_EQ(row.size(), 2u) << "row " << y << " of the needle to " << end;
            EXPECT_EQ(boundsOf(row).width, 2) << "row " << y << " of the needle to " << end;
        }
        EXPECT_EQ(sheet.touchedBorderPixels(), 0);
    }
}

// Full scale ends one column outside the box: the needle is the unclipped one cut at column 39.
TEST(Needle, AtFullScaleIsCutAtTheBoxsRightEdge) {
    const TPoint fullScale{40, 23};
    Sheet wide({0, 0, 44, 49});
    wide.line(kPivot, fullScale, 2);
    PixelSet expected;
    for (const Pixel& pixel : wide.pixels(kInk))
        if (pixel.first <= 39)
            expected.insert(pixel);

    Sheet box(kNeedleBox);
    box.line(kPivot, fullScale, 2);
    EXPECT_EQ(box.pixels(kInk), expected);
    EXPECT_TRUE(isFourConnected(box.pixels(kInk)));
    EXPECT_EQ(box.touchedBorderPixels(), 0);
    EXPECT_LT(box.pixels(kInk).size(), wide.pixels(kInk).size()) << "the tip lies outside the box";
}

TEST(Needle, UprightRunsUpColumns20And21) {
    Sheet sheet(kNeedleBox);
    sheet.line(kPivot, {20, 15}, 2);
    EXPECT_EQ(sheet.pixels(kInk), united(columnPixels(20, 15, 48), columnPixels(21, 15, 48)));
}

} // namespace
} // namespace raster_test
