// The five output curves: their rows every tenth column, their plateaus, how they leave the origin together,
// and the operating points of the characteristic table lying on them.
#include "CharacteristicsPictureFixture.h"

#include "tests/support/DesignTables.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

namespace characteristics_test {
namespace {

// Rows each stroke covers every tenth column, and the pinch-off curve's rows there.
struct SampleColumn {
    // Picture column x. The samples run from 66 to 226 in steps of ten.
    int column;
    // The index is U_GS in volts and both rows of a span are inclusive. Where strokes still touch,
    // the entry is the merged run: at column 66 the 0 and 1 V entries are both 247-252, and the 2
    // and 3 V entries are both 254-259.
    std::array<RowSpan, kCurves> strokes;
    // Rows of the green line in this column. They decide which stroke pixels must be green instead
    // of black, so they may overlap a stroke, as at column 156, where both cover rows 186-187.
    RowSpan pinchOff;
};

// The strokes by U_GS, 0 V first.
std::ostream& operator<<(std::ostream& out, const SampleColumn& s) {
    // GoogleTest prints a failing parameter through this operator; without it the report would
    // show the raw bytes of the struct.
    out << "{column " << s.column << ", strokes";
    for (const RowSpan& stroke : s.strokes)
        out << ' ' << stroke.top << '-' << stroke.bottom;
    return out << ", pinchOff " << s.pinchOff << '}';
}

// Row numbers fall as a curve rises. The 0 V stroke climbs 17 rows per sample while it is straight
// (top rows 247, 230, 213 and on to 77 at column 166), then by less and less until it reaches 37
// at column 226. The expected runs hold any ink, so a sampled column must not have green touching
// a stroke from outside, which would lengthen its run; at column 96 the white row 247 still
// separates the 3 V stroke from the green on row 248.
const SampleColumn kStrokeSamples[] = {
    {66, {{{247, 252}, {247, 252}, {254, 259}, {254, 259}, {263, 264}}}, {263, 263}},
    {76, {{{230, 233}, {236, 238}, {245, 246}, {250, 252}, {263, 264}}}, {259, 259}},
    {86, {{{213, 216}, {222, 224}, {235, 236}, {246, 247}, {263, 264}}}, {254, 254}},
    {96, {{{196, 199}, {208, 210}, {225, 226}, {245, 246}, {263, 264}}}, {248, 248}},
    {106, {{{179, 182}, {194, 196}, {215, 216}, {245, 246}, {263, 264}}}, {241, 241}},
    {116, {{{162, 165}, {180, 182}, {205, 206}, {245, 246}, {263, 264}}}, {232, 232}},
    {126, {{{145, 148}, {166, 168}, {197, 198}, {245, 246}, {263, 264}}}, {223, 223}},
    {136, {{{128, 131}, {152, 154}, {191, 192}, {245, 246}, {263, 264}}}, {212, 212}},
    {146, {{{111, 114}, {139, 140}, {187, 189}, {245, 246}, {263, 264}}}, {200, 200}},
    {156, {{{94, 97}, {129, 130}, {186, 187}, {245, 246}, {263, 264}}}, {186, 187}},
    {166, {{{77, 80}, {119, 121}, {186, 187}, {245, 246}, {263, 264}}}, {170, 171}},
    {176, {{{62, 64}, {114, 115}, {186, 187}, {245, 246}, {263, 264}}}, {152, 153}},
    {186, {{{52, 54}, {111, 112}, {186, 187}, {245, 246}, {263, 264}}}, {133, 133}},
    {196, {{{45, 47}, {110, 111}, {186, 187}, {245, 246}, {263, 264}}}, {110, 111}},
    {206, {{{41, 42}, {110, 111}, {186, 187}, {245, 246}, {263, 264}}}, {84, 86}},
    {216, {{{38, 39}, {110, 111}, {186, 187}, {245, 246}, {263, 264}}}, {53, 55}},
    {226, {{{37, 38}, {110, 111}, {186, 187}, {245, 246}, {263, 264}}}, {15, 18}},
};

std::string sampleName(const ::testing::TestParamInfo<SampleColumn>& info) {
    // Test names must be unique within the suite and hold only letters, digits and underscores.
    // The column gives both, as in column_66.
    return "column_" + std::to_string(info.param.column);
}

class SampledRows : public ::testing::TestWithParam<SampleColumn> {};

// Looks up the run from the expected top row and compares both of its ends, so a stroke that is
// shifted, too thick, too thin or absent fails. Ink means any colour but white, so green pixels
// within a stroke do not break its run; their colour is left to the next test.
TEST_P(SampledRows, EachStrokeIsExactlyItsRun) {
    const SampleColumn& sample = GetParam();
    for (int curve = 0; curve < kCurves; ++curve) {
        const RowSpan& expected = sample.strokes[std::size_t(curve)];
        EXPECT_EQ(inkRunThrough(sample.column, expected.top), std::optional<RowSpan>(expected))
            << "U_GS = " << curve << " V";
    }
}

TEST_P(SampledRows, StrokesAreBlackButWhereThePinchOffCurveCrosses) {
    const SampleColumn& sample = GetParam();
    for (const RowSpan& stroke : sample.strokes) {
        for (int y = stroke.top; y <= stroke.bottom; ++y) {
            // At column 66 the green covers only row 263, so of the 4 V stroke's rows 263-264 the
            // first must be green and the second black.
            const bool onPinchOff = y >= sample.pinchOff.top && y <= sample.pinchOff.bottom;
            EXPECT_EQ(at(sample.column, y), onPinchOff ? kGreen : kBlack) << "row " << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryTenthColumn, SampledRows, ::testing::ValuesIn(kStrokeSamples), sampleName);

// States two crossings as plain coordinates, independent of the sample table. The parameterised
// tests are registered as EveryTenthColumn/SampledRows, so this plain suite can carry the same
// name beside them.
TEST(SampledRows, PinchOffCurveCrossingPixelsAreGreen) {
    for (int y : {186, 187})
        EXPECT_TRUE(isGreen(156, y)) << "row " << y;
    for (int y : {110, 111})
        EXPECT_TRUE(isGreen(196, y)) << "row " << y;
}

// Each plateau: two rows from its first column to column 422 inclusive.
struct PlateauCase {
    int gateVolts;
    // Upper of the two rows; the plateau also covers topRow + 1.
    int topRow;
    // First column in which the stroke has settled on exactly these two rows. The column before it
    // must still differ.
    int firstColumn;
};

std::ostream& operator<<(std::ostream& out, const PlateauCase& p) {
    return out << "{gateVolts " << p.gateVolts << ", topRow " << p.topRow << ", firstColumn " << p.firstColumn
               << '}';
}

constexpr int kPlateauLastColumn = 422;

// The entries agree with the sampled rows on either side. For 0 V the stroke is on rows 38-39 at
// column 216 and on 37-38 at column 226, and the change falls at column 218.
const PlateauCase kPlateaus[] = {{0, 37, 218}, {1, 110, 189}, {2, 186, 154}, {3, 245, 88}, {4, 263, 65}};

std::string plateauName(const ::testing::TestParamInfo<PlateauCase>& info) {
    return "U_GS_" + std::to_string(info.param.gateVolts) + "V";
}

// Looks at the two plateau rows and one row on each side, for topRow 245 rows 244 to 247. Green on
// a neighbouring row touches the stroke and would be counted into its ink run.
bool pinchOffNear(int x, int topRow) {
    for (int y = topRow - 1; y <= topRow + 2; ++y)
        if (isGreen(x, y))
            return true;
    return false;
}

class Plateau : public ::testing::TestWithParam<PlateauCase> {};

TEST_P(Plateau, TwoRowsFromItsFirstColumnToColumn422) {
    const PlateauCase& plateau = GetParam();
    for (int x = plateau.firstColumn; x <= kPlateauLastColumn; ++x) {
        // Checked before the skip below, so even where the pinch-off curve passes, both plateau
        // rows must hold ink; only the exact run length is waived there.
        EXPECT_TRUE(isInk(x, plateau.topRow) && isInk(x, plateau.topRow + 1)) << "column " << x;
        if (pinchOffNear(x, plateau.topRow))
            continue; // the green line runs on above or below the stroke
        EXPECT_EQ(inkRunThrough(x, plateau.topRow),
                  std::optional<RowSpan>({plateau.topRow, plateau.topRow + 1}))
            << "column " << x;
    }
}

TEST_P(Plateau, IsNotYetFlatOneColumnBefore) {
    const PlateauCase& plateau = GetParam();
    const int x = plateau.firstColumn - 1;
    // The stroke comes up from larger row numbers, so just before the plateau its upper row may
    // still be white. The lower row is therefore the one probed. A white pixel there yields an
    // empty optional, which also counts as not yet flat.
    EXPECT_NE(inkRunThrough(x, plateau.topRow + 1),
              std::optional<RowSpan>({plateau.topRow, plateau.topRow + 1}));
}

TEST_P(Plateau, EndsSquareAfterColumn422) {
    const PlateauCase& plateau = GetParam();
    // Covers the plateau rows and one row on each side, over columns 423 to 430. Eight columns is
    // as far as this can go: the curve labels stand at the same height, and the leftmost of them,
    // the 1, begins at column 431.
    for (int y = plateau.topRow - 1; y <= plateau.topRow + 2; ++y)
        for (int x = kPlateauLastColumn + 1; x <= kPlateauLastColumn + 8; ++x)
            EXPECT_TRUE(isWhite(x, y)) << "(" << x << ", " << y << ")";
}

INSTANTIATE_TEST_SUITE_P(Curves, Plateau, ::testing::ValuesIn(kPlateaus), plateauName);

// Where the pinch-off curve crosses the strokes: the columns in which its green lies on their rows.
struct CrossingCase {
    int gateVolts;
    RowSpan strokeRows; // the plateau's rows, for 4 V with the row below it the stroke has at its step
    // First and last column are both inclusive, and green must lie on the stroke rows in each
    // column between them.
    int firstColumn;
    int lastColumn;
};

std::ostream& operator<<(std::ostream& out, const CrossingCase& c) {
    return out << "{gateVolts " << c.gateVolts << ", strokeRows " << c.strokeRows << ", firstColumn "
               << c.firstColumn << ", lastColumn " << c.lastColumn << '}';
}

// These ranges agree with the sampled columns where they meet: 156 for 2 V, 196 for 1 V, and 66,
// with green on row 263, inside the 62-67 of 4 V.
const CrossingCase kCrossings[] = {
    {0, {37, 38}, 220, 221},  {1, {110, 111}, 196, 196}, {2, {186, 187}, 156, 156},
    {3, {245, 246}, 98, 100}, {4, {263, 265}, 62, 67},
};

std::string crossingName(const ::testing::TestParamInfo<CrossingCase>& info) {
    return "U_GS_" + std::to_string(info.param.gateVolts) + "V";
}

class Crossing : public ::testing::TestWithParam<CrossingCase> {};

TEST_P(Crossing, GreenLiesOnTheStrokeRowsExactlyInTheStatedColumns) {
    const CrossingCase& crossing = GetParam();
    // Scans from the first stroke column to the plateau's end, not just the stated range, so stray
    // green on the stroke rows fails as well as missing green.
    for (int x = 57; x <= kPlateauLastColumn; ++x) {
        bool green = false;
        for (int y = crossing.strokeRows.top; y <= crossing.strokeRows.bottom; ++y)
            green = green || isGreen(x, y);
        EXPECT_EQ(green, x >= crossing.firstColumn && x <= crossing.lastColumn) << "column " << x;
    }
}

INSTANTIATE_TEST_SUITE_P(PinchOff, Crossing, ::testing::ValuesIn(kCrossings), crossingName);

// Near the origin the strokes leave together and part: all five up to column 62, then 4 V, then 2 and 3 V
// from column 67, 0 and 1 V from column 71.
TEST(Origin, AllFiveCurvesBeginAtThePixelInsideTheAxesCorner) {
    EXPECT_TRUE(isBlack(57, 265));
}

TEST(Origin, AllFiveStrokesAreOneRunUpToColumn62) {
    // Tests for ink rather than black because the pinch-off curve already lies on the 4 V rows at
    // column 62; a green pixel would otherwise end a run.
    for (int x = 57; x <= 62; ++x)
        EXPECT_EQ(runsInColumn(x, 150, 265, isInk).size(), 1u) << "column " << x;
}

TEST(Origin, TheFourVoltStrokeTouchesTheOthersAtColumn62AndIsApartFrom63) {
    // Row 262 is the one just above the 4 V stroke's top row 263, so black there joins that stroke
    // to the others. The loop asks for black only, since the green line itself crosses row 262 on
    // its way from row 263 at column 66 to row 259 at column 76.
    EXPECT_TRUE(isBlack(62, 262));
    for (int x = 63; x <= kPlateauLastColumn; ++x)
        EXPECT_FALSE(isBlack(x, 262)) << "column " << x;
}

TEST(Origin, TheFourVoltCurveLiesOnRows263And264From65WithWhiteRow265UnderIt) {
    for (int x = 65; x <= kPlateauLastColumn; ++x) {
        EXPECT_TRUE(isInk(x, 263) && isInk(x, 264)) << "column " << x;
        EXPECT_TRUE(isWhite(x, 265)) << "column " << x;
    }
}

// Black runs above row 262, where the four upper strokes lie: the pinch-off curve stays below them here.
std::size_t upperStrokeRuns(int x) {
    // Starts at row 25 because the caption "odporová oblast" fills rows 14-24 from column 78 on
    // and would add runs of its own. Ends at row 262, one above the 4 V stroke. Green is not
    // counted, but green on a stroke would hide or split its run, so callers must stay left of
    // column 98, where the pinch-off curve reaches the 3 V stroke.
    return runsInColumn(x, 25, 262, isBlack).size();
}

TEST(Origin, TwoAndThreeVoltShareARunUpToColumn66) {
    // An upper bound, as the two pairs may themselves still be joined in these columns. At column
    // 66 they are two runs, 247-252 and 254-259.
    for (int x = 63; x <= 66; ++x)
        EXPECT_LE(upperStrokeRuns(x), 2u) << "column " << x;
}

TEST(Origin, TwoAndThreeVoltRunApartFrom67WhileZeroAndOneShareARunUpTo70) {
    for (int x = 67; x <= 70; ++x)
        EXPECT_EQ(upperStrokeRuns(x), 3u) << "column " << x;
}

TEST(Origin, AllFourUpperStrokesRunApartFrom71) {
    // Stops at 97 because from column 98 to 100 green covers the 3 V stroke and the black runs no
    // longer show four strokes.
    for (int x = 71; x <= 97; ++x)
        EXPECT_EQ(upperStrokeRuns(x), 4u) << "column " << x;
}

// The operating points of the characteristic table, (56 + 40 U_DS, Y), lie on the curve of their U_GS; the
// rows where each curve levels off:
constexpr int kPlateauTop[kCurves] = {37, 110, 186, 245, 263};

// How a table point relates to the drawn stroke, which decides what the test expects of the pixels
// at and next to it.
enum class Placement { OnAxis, OnRise, OnPlateauTop, OneRowAbove };

struct TablePoint {
    int gateVolts;
    // From 0 to 8; it selects both the table entry and the picture column.
    int drainVolts;
};

std::ostream& operator<<(std::ostream& out, const TablePoint& p) {
    return out << "{gateVolts " << p.gateVolts << ", drainVolts " << p.drainVolts << '}';
}

Placement placementOf(const TablePoint& point) {
    const int y = testing_support::kOperatingRow[point.gateVolts][point.drainVolts];
    // At U_DS = 0 the point falls in column 56, the I_D axis, so no curve's rows apply to it.
    if (point.drainVolts == 0)
        return Placement::OnAxis;
    // These three points of the 0 V curve sit just above the drawn stroke. They must be picked out
    // before the plateau comparison: at 4 V, column 216, the stroke starts on row 38, so the row
    // above it is 37, which equals kPlateauTop[0] and would otherwise be taken for a point on the
    // plateau.
    if (point.gateVolts == 0 && (point.drainVolts == 1 || point.drainVolts == 3 || point.drainVolts == 4))
        return Placement::OneRowAbove;
    return y == kPlateauTop[point.gateVolts] ? Placement::OnPlateauTop : Placement::OnRise;
}

// Pairs 5 gate voltages with 9 drain voltages, giving 45 points. The last column is 56 + 40 * 8 =
// 376, well before the strokes end at 422.
std::vector<TablePoint> allTablePoints() {
    std::vector<TablePoint> points;
    for (int gate = 0; gate < kCurves; ++gate)
        for (int drain = 0; drain <= 8; ++drain)
            points.push_back({gate, drain});
    return points;
}

class TablePointOnCurve : public ::testing::TestWithParam<TablePoint> {};

TEST_P(TablePointOnCurve, LiesOnItsStrokeOrOneRowAbove) {
    const TablePoint& point = GetParam();
    const int x = testing_support::OperatingColumn(point.drainVolts);
    const int y = testing_support::kOperatingRow[point.gateVolts][point.drainVolts];
    switch (placementOf(point)) {
    case Placement::OnAxis:
        EXPECT_TRUE(isBlack(x, y)) << "the I_D axis stroke";
        break;
    // On the slope the stroke is several rows thick and the point may be any of them, so only its
    // own pixel is checked.
    case Placement::OnRise:
        EXPECT_TRUE(isBlack(x, y));
        break;
    // Black here with white directly above proves that the point is on the upper of the plateau's
    // two rows, not merely on the stroke.
    case Placement::OnPlateauTop:
        EXPECT_TRUE(isBlack(x, y));
        EXPECT_TRUE(isWhite(x, y - 1)) << "y is the stroke's top row";
        break;
    case Placement::OneRowAbove:
        EXPECT_TRUE(isWhite(x, y));
        EXPECT_TRUE(isBlack(x, y + 1)) << "the stroke begins one row lower";
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(CharacteristicTable, TablePointOnCurve, ::testing::ValuesIn(allTablePoints()),
                         [](const ::testing::TestParamInfo<TablePoint>& info) {
                             // Both voltages go into the name, as either alone would repeat, for
                             // example U_GS_0V_U_DS_3V.
                             return "U_GS_" + std::to_string(info.param.gateVolts) + "V_U_DS_" +
                                    std::to_string(info.param.drainVolts) + "V";
                         });

} // namespace
} // namespace characteristics_test
