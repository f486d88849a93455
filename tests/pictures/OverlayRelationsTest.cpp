// What the overlays and controls rely on: where their rectangles fall on the picture.
#include "CircuitPictureFixture.h"

#include <gtest/gtest.h>

#include <ostream>

namespace circuit_test {
namespace {

struct AreaCase {
    const char* name;
    Box area;
    TColor colour;
};

std::ostream& operator<<(std::ostream& out, const AreaCase& c) {
    return out << "{name " << c.name << ", area " << c.area << ", colour " << c.colour << '}';
}

class PictureArea : public testing::TestWithParam<AreaCase> {};

TEST_P(PictureArea, IsAllOneColour) {
    const AreaCase& c = GetParam();
    int wrong = 0;
    for (int y = c.area.top; y <= c.area.bottom; ++y)
        for (int x = c.area.left; x <= c.area.right; ++x)
            if (circuitPicture().pixel(x, y) != c.colour && ++wrong <= 5)
                ADD_FAILURE() << "(" << x << ", " << y << ") is " << circuitPicture().pixel(x, y) << ", not "
                              << c.colour;
    EXPECT_EQ(wrong, 0) << c.area;
}

std::vector<AreaCase> overlayAreas() {
    return {
        // PaintBox1, columns 184-419, rows 72-134: exactly the yellow interior's columns.
        {"PaintBox1FirstRowLeftOfLayer", {184, 230, 72, 72}, kYellow},
        {"PaintBox1FirstRowIsLastLayerRow", {231, 370, 72, 72}, kSilver},
        {"PaintBox1FirstRowRightOfLayer", {371, 419, 72, 72}, kYellow},
        {"PaintBox1BelowFirstRow", {184, 419, 73, 134}, kYellow},
        {"PaintBox1LeftNeighbourIsOutline", {183, 183, 72, 134}, kBlack},
        {"PaintBox1RightNeighbourIsOutline", {420, 420, 72, 134}, kBlack},
        {"LowerLayerFirstRowBelowPaintBox1", {231, 370, 135, 135}, kSilver},
        // The blocks reach onto the layers by their outer columns 229 and 372, rows 43-70 and 137-164.
        {"Shape1Shape3ColumnUpper", {229, 229, 43, 70}, kSilver},
        {"Shape1Shape3ColumnLower", {229, 229, 137, 164}, kSilver},
        {"LeftOfLayersUpper", {196, 228, 43, 70}, kYellow}, // right of the letter N
        {"LeftOfLayersLower", {184, 228, 137, 164}, kYellow},
        {"Shape2Shape4ColumnUpper", {372, 372, 43, 70}, kSilver},
        {"Shape2Shape4ColumnLower", {372, 372, 137, 164}, kSilver},
        {"RightOfLayersUpper", {373, 419, 43, 70}, kYellow},
        {"RightOfLayersLower", {373, 419, 137, 164}, kYellow},
        {"UpperRoundedRowsMissColumn229", {229, 229, 71, 72}, kYellow},
        {"LowerRoundedRowsMissColumn229", {229, 229, 135, 136}, kYellow},
        {"UpperRoundedRowsMissColumn372", {372, 372, 71, 72}, kYellow},
        {"LowerRoundedRowsMissColumn372", {372, 372, 135, 136}, kYellow},
        // Shape1/Shape2 start at the interior's first row 43, Shape3/Shape4 end on its last row 164.
        {"OutlineAboveInterior", {181, 422, 40, 42}, kBlack},
        {"OutlineBelowInterior", {181, 422, 165, 167}, kBlack},
        // The electrons' start places: one free yellow row above them, two below.
        {"ElectronRows", {184, 419, 73, 134}, kYellow},
        // Labels and up-down controls stand on white.
        {"Label6", {392, 419, 202, 221}, kWhite},
        {"Label1", {96, 123, 58, 77}, kWhite},
        {"AboveUgsLongPlate", {107, 107, 78, 83}, kWhite},
        {"UpDown1", {72, 88, 57, 81}, kWhite},
        {"UpDown1ToLabel1", {89, 95, 57, 81}, kWhite},
        {"Label2", {296, 323, 210, 229}, kWhite},
        {"AboveUdsLongPlate", {306, 306, 230, 238}, kWhite},
        {"UpDown2", {272, 288, 209, 233}, kWhite},
        {"UpDown2ToLabel2", {289, 295, 209, 233}, kWhite},
    };
}

INSTANTIATE_TEST_SUITE_P(Overlays, PictureArea, testing::ValuesIn(overlayAreas()),
                         [](const testing::TestParamInfo<AreaCase>& info) { return info.param.name; });

struct PointCase {
    const char* name;
    Pixel pixel;
    TColor colour;
};

std::ostream& operator<<(std::ostream& out, const PointCase& c) {
    return out << "{name " << c.name << ", pixel " << c.pixel << ", colour " << c.colour << '}';
}

class PicturePoint : public testing::TestWithParam<PointCase> {};

TEST_P(PicturePoint, HasItsColour) {
    const PointCase& c = GetParam();
    EXPECT_EQ(circuitPicture().pixel(c.pixel.x, c.pixel.y), c.colour);
}

std::vector<PointCase> overlayPoints() {
    return {
        // PaintBox3, columns 424-463, rows 185-233: its corners lie outside the ring, on white.
        {"PaintBox3TopLeft", {424, 185}, kWhite},
        {"PaintBox3TopRight", {463, 185}, kWhite},
        {"PaintBox3BottomLeft", {424, 233}, kWhite},
        {"PaintBox3BottomRight", {463, 233}, kWhite},
        // The needle's pivot, PaintBox3 (20, 48), is panel (444, 233): the last white row above the ring's
        // bottom.
        {"NeedlePivot", {444, 233}, kWhite},
        {"RingBottomBelowPivot", {444, 234}, kBlack},
        {"RingBottomLastRow", {444, 235}, kBlack},
        // Column 444 is the drain lead's middle column where it meets the ring, above and below.
        {"LeadAboveRingLeft", {443, 183}, kBlack},
        {"LeadAboveRingRight", {445, 183}, kBlack},
        {"BesideLeadAboveRingLeft", {442, 183}, kWhite},
        {"BesideLeadAboveRingRight", {446, 183}, kWhite},
        {"LeadBelowRingLeft", {443, 236}, kBlack},
        {"LeadBelowRingRight", {445, 236}, kBlack},
        {"BesideLeadBelowRingLeft", {442, 236}, kWhite},
        {"BesideLeadBelowRingRight", {446, 236}, kWhite},
        // PaintBox3's local row 15 is panel row 200, the arc's top: local (20, 15) lies on it.
        {"ArcTopUnderLocal20And15", {444, 200}, kBlack},
        {"AboveArcTop", {444, 199}, kWhite},
        // Label6's last column 419 is two columns left of the ring's leftmost column 421.
        {"RingLeftmostColumn", {421, 205}, kBlack},
        {"BetweenLabel6AndRing", {420, 209}, kWhite},
        // The readouts line up with the batteries' short plates.
        {"UgsShortPlateLeftColumn", {96, 96}, kBlack},
        {"LeftOfUgsShortPlate", {95, 96}, kWhite},
        {"UgsLongPlateTop", {107, 84}, kBlack},
        {"UdsShortPlateLeftColumn", {295, 251}, kBlack},
        {"LeftOfUdsShortPlate", {294, 251}, kWhite},
        {"UdsLongPlateTop", {306, 239}, kBlack},
        // Both leads and contacts are centred on row 103, the rows 102-104 a dot with Top 100 covers.
        {"SourceLeadTop", {170, 102}, kBlack},
        {"SourceLeadBottom", {170, 104}, kBlack},
        {"AboveSourceLead", {170, 101}, kWhite},
        {"BelowSourceLead", {170, 105}, kWhite},
        {"DrainLeadTop", {430, 102}, kBlack},
        {"DrainLeadBottom", {430, 104}, kBlack},
        {"AboveDrainLead", {430, 101}, kWhite},
        {"BelowDrainLead", {430, 105}, kWhite},
        {"DrainLeadRoundedCorner", {445, 102}, kWhite},
        {"SourceContactPointTop", {178, 88}, kBlack},
        {"SourceContactCutTop", {177, 88}, kWhite},
        {"SourceContactPointBottom", {179, 118}, kBlack},
        {"SourceContactCutBottom", {180, 118}, kWhite},
    };
}

INSTANTIATE_TEST_SUITE_P(Overlays, PicturePoint, testing::ValuesIn(overlayPoints()),
                         [](const testing::TestParamInfo<PointCase>& info) { return info.param.name; });

} // namespace
} // namespace circuit_test
