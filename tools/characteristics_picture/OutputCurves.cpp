#include "OutputCurves.h"

#include <cassert>

namespace characteristics {

namespace {

// One output characteristic I_D = f(U_DS): a straight rise from the origin, a bend, a plateau.
struct OutputCurve {
    double penRadius;
    std::vector<Knot> knots;
};

// The centre lines, in picture pixels (x = 56 + 40 per volt, y = 267 - 15 per milliampere). Each leaves the
// I_D axis at column 56 near (56, 265.5) with its rise in rows per column (1.7, 1.4, 1.0, 0.72; the 4 V curve
// almost flat), runs straight up to its second knot and ends in a plateau at its last knot, centred between
// the plateau's two rows. The knots of the bend lie within the rows the stroke covers every tenth column, and
// their slopes are those of the cubic spline through them (C2), with the straight rise and the flat plateau
// as its end slopes: the curvature grows and dies away without a jump.
//
// The sampled rows fix the lines to a fraction of a pixel. The 1 V line starts half a row higher (265.0) and
// the 3 V line 0.2 rows higher (265.3) than the common point, which sets their three-row strokes on whole
// rows; the 3 V rise is 0.72 rather than 0.75 rows per column, which its rows at columns 66 and 76 need; and
// the 2 V line bows 0.14 rows upwards at column 66, where its stroke reaches up to row 254.
//
// The pen is a disc two pixels across (1.8 for 1 V, whose stroke on the rise is three rows, not four). The
// 4 V curve rises one row from the axis to its plateau; a pen 2.4 pixels across makes that step a three-row
// stretch over columns 62-64 rather than a notch.
const std::array<OutputCurve, kCurveCount> kCurves = {{
    {1.0,
     {{56, 265.5, -1.7},
      {149, 107.4, -1.7},
      {156, 95.514, -1.6961},
      {166, 78.654, -1.6685},
      {176, 63.221, -1.3177},
      {186, 52.786, -0.8209},
      {196, 45.989, -0.5684},
      {206, 41.153, -0.3957},
      {216, 38.245, -0.1721},
      {229, 37.5, 0.0}}},
    {0.9,
     {{56, 265.0, -1.4},
      {120, 175.4, -1.4},
      {136, 152.902, -1.4086},
      {146, 139.584, -1.1791},
      {156, 129.262, -0.9672},
      {166, 120.120, -0.7911},
      {176, 114.052, -0.4312},
      {186, 111.205, -0.1586},
      {196, 110.5, 0.0}}},
    {1.0,
     {{56, 265.5, -1.0},
      {66, 255.36, -1.0},
      {76, 245.5, -1.0},
      {111, 210.5, -1.0},
      {116, 205.624, -0.9277},
      {126, 197.459, -0.7342},
      {136, 191.148, -0.4784},
      {146, 187.990, -0.1929},
      {168, 186.5, 0.0}}},
    {1.0,
     {{56, 265.3, -0.72},
      {68, 256.66, -0.72},
      {76, 251.131, -0.6335},
      {86, 246.387, -0.2639},
      {96, 245.5, 0.0}}},
    {1.2, {{56, 265.15, -0.2}, {61, 264.15, -0.14}, {65, 263.72, -0.07}, {70, 263.5, 0.0}}},
}};

// The pen's centre starts on the I_D axis and stops one column past the last stroked one, so the plateau's
// end is square.
constexpr double kPenFirstX = 56;
constexpr double kPenLastX = kCurveLastColumn + 1;

} // namespace

std::vector<RowRun> outputCurveStroke(int gateVolts) {
    assert(gateVolts >= 0 && gateVolts < kCurveCount && "no curve for this gate voltage");
    const OutputCurve& curve = kCurves[std::size_t(gateVolts)];
    const CentreLine line(curve.knots);
    const PenPath path{line, curve.penRadius, kPenFirstX, kPenLastX};
    std::vector<RowRun> stroke;
    for (int column = kCurveFirstColumn; column <= kCurveLastColumn; ++column)
        stroke.push_back(penRowsInColumn(path, column));
    return stroke;
}

void drawOutputCurves(drawing::Bitmap& picture) {
    for (int gateVolts = 0; gateVolts < kCurveCount; ++gateVolts) {
        const std::vector<RowRun> stroke = outputCurveStroke(gateVolts);
        for (int column = kCurveFirstColumn; column <= kCurveLastColumn; ++column) {
            const RowRun& run = stroke[std::size_t(column - kCurveFirstColumn)];
            for (int row = run.top; row <= run.bottom; ++row)
                picture.setPixel(column, row, drawing::clBlack);
        }
    }
}

} // namespace characteristics
