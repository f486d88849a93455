#pragma once

#include "DrawingTypes.h"
#include "Keyboard.h"
#include "drawing/Geometry.h"

namespace components {

// The scroll bars of a form with AutoScroll for a given client area, in window units.
struct ScrollGeometry {
    bool horizontal = false; // a horizontal scroll bar shows
    bool vertical = false;
    Size viewport; // what is left of the client area for the panel beside the bars
    Size content;  // the panel's extent
    int maxX = 0;  // the furthest scroll offsets
    int maxY = 0;

    friend bool operator==(const ScrollGeometry&, const ScrollGeometry&) = default;
};

// One line of scrolling, in window units: an arrow of a scroll bar, an arrow key, a third of a wheel's notch.
inline constexpr int kScrollLine = 20;
// A wheel's notch, in the units the hosts hand over turns in (1/120 of a notch, as every platform counts).
inline constexpr int kWheelNotch = 120;
// How far a notch scrolls unless the host says otherwise (SetWheelStep), and the step that is a page.
inline constexpr int kLinesPerNotch = 3;
inline constexpr int kWheelPage = -1;

// How far the panel is scrolled, kept within the geometry's reach, and moved by lines, pages, the wheel and
// the keys the same way on every host.
class Scrolling {
  public:
    // The bars were laid out anew: the position is clamped into their reach.
    void SetGeometry(const ScrollGeometry& geometry);
    [[nodiscard]] const ScrollGeometry& Geometry() const { return m_geometry; }

    // Each returns whether the position changed.
    bool ScrollTo(int x, int y);
    bool ScrollLines(int right, int down);
    bool ScrollPages(int right, int down);
    // Turns in 1/120 of a notch, positive down and right; parts of a line add up until they make one.
    bool Wheel(int right, int down);
    // What a notch of the wheel scrolls, as the system's setting says: so many lines (0: nothing), or a page
    // (kWheelPage). What was left over of a step is dropped.
    void SetWheelStep(int linesPerNotch);
    // Scrolls by a key; returns whether the key scrolls here (it may be at the end already): a key that does
    // not (Tab and Escape never do) is the host's.
    bool Key(components::Key key);

    [[nodiscard]] TPoint Position() const { return {m_x, m_y}; }

  private:
    // Whole steps (lines or pages) from a wheel's turns, keeping what is left over of a step in `rest`.
    int wholeSteps(int turn, int& rest) const;

    ScrollGeometry m_geometry;
    int m_x = 0;
    int m_y = 0;
    int m_linesPerNotch = kLinesPerNotch; // or kWheelPage
    int m_restRight = 0; // wheel turns not yet making a step, in 1/120 of a notch times the lines per notch
    int m_restDown = 0;
};

} // namespace components
