#pragma once

#include <vector>

namespace characteristics {

// A point of a curve's centre line with its slope there, in picture pixels: rows per column, negative where
// the curve rises (rows count downwards).
struct Knot {
    double x = 0;
    double y = 0;
    double slope = 0;
};

// A smooth centre line through knots: a cubic between each two neighbours that meets both with their value
// and slope (cubic Hermite), so the line has no corner anywhere. Two knots on one straight line with its
// slope give exactly that straight piece. Before the first knot and after the last the line runs on along
// their tangents; a last knot with slope 0 is thus where a plateau begins.
class CentreLine {
  public:
    explicit CentreLine(std::vector<Knot> knots);

    [[nodiscard]] double rowAt(double x) const;
    [[nodiscard]] double slopeAt(double x) const;

  private:
    // The index of the knot that begins the piece holding x (first and last knots excluded).
    [[nodiscard]] std::size_t pieceAt(double x) const;

    std::vector<Knot> m_knots;
};

} // namespace characteristics
