/*
 * Evaluates a piecewise cubic through knots, giving its row and its slope at a column. Both
 * functions first handle the tangents outside the knots, then use pieceAt to choose the two knots
 * around x.
 */
#include "CentreLine.h"

#include <algorithm>
#include <cassert>

namespace characteristics {

CentreLine::CentreLine(std::vector<Knot> knots) : m_knots(std::move(knots)) {
    assert(m_knots.size() >= 2 && "a centre line needs two knots");
    assert(std::is_sorted(m_knots.begin(), m_knots.end(),
                          [](const Knot& a, const Knot& b) { return a.x < b.x; }) &&
           "knots must run from left to right");
}

// upper_bound finds the first knot right of x, so an x exactly on a knot belongs to the piece that
// begins there. The clamp keeps the index and its successor valid: four knots give 0 to 2.
std::size_t CentreLine::pieceAt(double x) const {
    const auto after = std::upper_bound(m_knots.begin(), m_knots.end(), x,
                                        [](double value, const Knot& knot) { return value < knot.x; });
    const auto index = std::size_t(after - m_knots.begin());
    return std::clamp<std::size_t>(index, 1, m_knots.size() - 1) - 1;
}

double CentreLine::rowAt(double x) const {
    const Knot& first = m_knots.front();
    const Knot& last = m_knots.back();
    if (x <= first.x)
        return first.y + first.slope * (x - first.x);
    if (x >= last.x)
        return last.y + last.slope * (x - last.x);
    const Knot& a = m_knots[pieceAt(x)];
    const Knot& b = m_knots[pieceAt(x) + 1];
    // Here a.x <= x < b.x, so h is positive and t lies from 0 up to, but not including, 1.
    const double h = b.x - a.x;
    const double t = (x - a.x) / h;
    const double t2 = t * t;
    const double t3 = t2 * t;
    return (2 * t3 - 3 * t2 + 1) * a.y + (t3 - 2 * t2 + t) * h * a.slope + (-2 * t3 + 3 * t2) * b.y +
           (t3 - t2) * h * b.slope;
}

double CentreLine::slopeAt(double x) const {
    if (x <= m_knots.front().x)
        return m_knots.front().slope;
    if (x >= m_knots.back().x)
        return m_knots.back().slope;
    const Knot& a = m_knots[pieceAt(x)];
    const Knot& b = m_knots[pieceAt(x) + 1];
    const double h = b.x - a.x;
    const double t = (x - a.x) / h;
    const double t2 = t * t;
    // The derivative by t is divided by h, which cancels the h on the slope terms.
    return ((6 * t2 - 6 * t) * a.y + (-6 * t2 + 6 * t) * b.y) / h + (3 * t2 - 4 * t + 1) * a.slope +
           (3 * t2 - 2 * t) * b.slope;
}

} // namespace characteristics
