#pragma once

#include "PenStroke.h"
#include "drawing/Bitmap.h"

#include <array>
#include <vector>

namespace characteristics {

// The columns the five output curves are stroked in: from the pixel just right of the I_D axis to the end of
// the plateaus.
inline constexpr int kCurveFirstColumn = 57;
inline constexpr int kCurveLastColumn = 422;

inline constexpr int kCurveCount = 5; // U_GS = 0, 1, 2, 3 and 4 V

// The stroke of the curve for U_GS = gateVolts, one row run per column from kCurveFirstColumn on.
[[nodiscard]] std::vector<RowRun> outputCurveStroke(int gateVolts);

// The five curves, black.
void drawOutputCurves(drawing::Bitmap& picture);

} // namespace characteristics
