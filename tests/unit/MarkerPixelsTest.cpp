// The operating-point marker on the characteristics picture: two red lines from the axes crossing at the
// point, each four pixels past it. Coordinates are the picture's own (panel minus (0, 304)).
#include "PanelPixels.h"
#include "WindowData.h"
#include "WindowFixture.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace unit_test {
namespace {

struct MarkerCase {
    int ugs, uds;
    int column, firstRow; // the vertical line: this column, from this row down to 268
    int row, lastColumn;  // the horizontal line: this row, from column 55 to this one
};

std::ostream& operator<<(std::ostream& out, const MarkerCase& c) {
    return out << "{Ugs " << c.ugs << ", Uds " << c.uds << ", column " << c.column << ", firstRow "
               << c.firstRow << ", row " << c.row << ", lastColumn " << c.lastColumn << '}';
}

constexpr MarkerCase kMarkerCases[] = {
    {0, 0, 56, 261, 265, 60},   // at start, and for every U_GS at 0 V
    {2, 0, 56, 261, 265, 60},   //
    {4, 0, 56, 261, 265, 60},   //
    {0, 8, 376, 33, 37, 380},   // the top plateau
    {4, 8, 376, 259, 263, 380}, // the lowest plateau
    {0, 1, 96, 191, 195, 100},  // one row above the curve's stroke
    {3, 1, 96, 241, 245, 100},  // on one plateau the horizontal line grows 40 columns per volt
    {3, 2, 136, 241, 245, 140}, {3, 8, 376, 241, 245, 380}, {1, 3, 176, 110, 114, 180},
};

class MarkerPixels : public WindowTest, public ::testing::WithParamInterface<MarkerCase> {
  protected:
    [[nodiscard]] TColor Diagram(int x, int y) const { return At(kDiagramBox.x + x, kDiagramBox.y + y); }
    [[nodiscard]] static TColor Picture(int x, int y) { return CharacteristicsPicture().pixel(x, y); }
};

TEST_P(MarkerPixels, RedLinesFromTheAxesCrossingAtThePoint) {
    const MarkerCase& c = GetParam();
    ReachState(c.ugs, c.uds);
    for (int y = c.firstRow; y <= 268; ++y)
        EXPECT_EQ(Diagram(c.column, y), kRed) << "vertical line, row " << y;
    for (int x = 55; x <= c.lastColumn; ++x)
        EXPECT_EQ(Diagram(x, c.row), kRed) << "horizontal line, column " << x;
    // Just past each end the picture shows: above the vertical line, under the U_DS axis (the tick mark
    // stays as the picture has it), right of the horizontal line and left of the I_D axis's middle column.
    for (int y = 269; y <= 272; ++y)
        EXPECT_EQ(Diagram(c.column, y), Picture(c.column, y)) << "below the axis, row " << y;
    EXPECT_EQ(Diagram(c.column, c.firstRow - 1), Picture(c.column, c.firstRow - 1));
    EXPECT_EQ(Diagram(c.lastColumn + 1, c.row), Picture(c.lastColumn + 1, c.row));
    EXPECT_EQ(Diagram(54, c.row), Picture(54, c.row));
    EXPECT_TRUE(DiagramShowsOnlyMarkerAt(Frame(), {c.column, c.row}));
}

INSTANTIATE_TEST_SUITE_P(Marker, MarkerPixels, ::testing::ValuesIn(kMarkerCases),
                         [](const ::testing::TestParamInfo<MarkerCase>& info) {
                             return "Ugs" + std::to_string(info.param.ugs) + "_Uds" +
                                    std::to_string(info.param.uds);
                         });

// However the point got where it is, the diagram shows one marker and no trace of an earlier one.
TEST_F(WindowTest, OnlyOneMarkerAfterManyClicks) {
    const int path[][2] = {{0, 8}, {2, 8}, {2, 3}, {4, 3}, {1, 1}, {3, 6}, {0, 2}};
    for (const auto& [ugs, uds] : path) {
        ReachState(ugs, uds);
        ASSERT_TRUE(DiagramShowsOnlyMarkerAt(Frame(), {OperatingColumn(uds), kOperatingRow[ugs][uds]}))
            << "at Ugs " << ugs << ", Uds " << uds;
    }
}

} // namespace
} // namespace unit_test
