#include "Scrolling.h"

#include <algorithm>

namespace components {

void Scrolling::SetGeometry(const ScrollGeometry& geometry) {
    m_geometry = geometry;
    ScrollTo(m_x, m_y);
}

bool Scrolling::ScrollTo(int x, int y) {
    x = std::clamp(x, 0, std::max(0, m_geometry.maxX));
    y = std::clamp(y, 0, std::max(0, m_geometry.maxY));
    if (x == m_x && y == m_y)
        return false;
    m_x = x;
    m_y = y;
    return true;
}

bool Scrolling::ScrollLines(int right, int down) {
    return ScrollTo(m_x + right * kScrollLine, m_y + down * kScrollLine);
}

bool Scrolling::ScrollPages(int right, int down) {
    return ScrollTo(m_x + right * m_geometry.viewport.width, m_y + down * m_geometry.viewport.height);
}

void Scrolling::SetWheelStep(int linesPerNotch) {
    // Beyond a thousand lines a notch any panel ends at once; the bound keeps the sums far from overflow.
    m_linesPerNotch = linesPerNotch == kWheelPage ? kWheelPage : std::clamp(linesPerNotch, 0, 1000);
    m_restRight = m_restDown = 0;
}

// A notch is m_linesPerNotch lines: a turn counts in lines as turn * m_linesPerNotch / kWheelNotch (in
// pages as turn / kWheelNotch), and what does not make a whole step waits for the next turn the same way.
// A turn back the other way starts afresh.
int Scrolling::wholeSteps(int turn, int& rest) const {
    if (turn == 0)
        return 0;
    if ((rest > 0 && turn < 0) || (rest < 0 && turn > 0))
        rest = 0;
    rest += turn * (m_linesPerNotch == kWheelPage ? 1 : m_linesPerNotch);
    const int steps = rest / kWheelNotch; // towards zero: the remainder keeps the turn's sign
    rest -= steps * kWheelNotch;
    return steps;
}

bool Scrolling::Wheel(int right, int down) {
    // A turn only scrolls where a bar shows; a vertical wheel scrolls sideways where only that bar shows.
    if (!m_geometry.vertical && m_geometry.horizontal && right == 0)
        std::swap(right, down);
    const int stepsRight = m_geometry.horizontal ? wholeSteps(right, m_restRight) : 0;
    const int stepsDown = m_geometry.vertical ? wholeSteps(down, m_restDown) : 0;
    if (m_linesPerNotch == kWheelPage)
        return ScrollPages(stepsRight, stepsDown);
    return ScrollLines(stepsRight, stepsDown);
}

// A key is taken where a bar shows that it moves along; without that bar the position cannot move that way
// (its reach is 0), so the move is asked for regardless.
bool Scrolling::Key(components::Key key) {
    const bool across = m_geometry.horizontal, along = m_geometry.vertical;
    switch (key) {
    case Key::Up:
    case Key::Down:
        ScrollLines(0, key == Key::Down ? 1 : -1);
        return along;
    case Key::Left:
    case Key::Right:
        ScrollLines(key == Key::Right ? 1 : -1, 0);
        return across;
    case Key::PageUp:
    case Key::PageDown:
        ScrollPages(0, key == Key::PageDown ? 1 : -1);
        return along;
    case Key::Home:
    case Key::End: {
        // To the top or the bottom; sideways where only the horizontal bar shows.
        const bool end = key == Key::End;
        if (along)
            ScrollTo(m_x, end ? m_geometry.maxY : 0);
        else if (across)
            ScrollTo(end ? m_geometry.maxX : 0, m_y);
        return along || across;
    }
    case Key::Tab:
    case Key::Escape:
        return false;
    }
    return false;
}

} // namespace components
