/*
 * Turns random numbers into user and system events on the program's window and words each one for
 * the run's history. Next() picks from one of two sets of events, depending on whether the window
 * holds the pointer, and the helpers choose the points. All choices are drawn from one generator,
 * so a seed replays the same run only while the number and order of the draws stay the same.
 */
#include "RandomEvents.h"

#include "components/UpDown.h"

#include <cstdio>

namespace random_run {

namespace {

// One decimal rounds the quarter steps of anywhere(), so 12.75 reads as 12.8: the text is for
// reading, and an exact replay needs the seed.
std::string Describe(double x, double y) {
    char text[48];
    std::snprintf(text, sizeof text, "(%.1f, %.1f)", x, y);
    return text;
}

std::string Milliseconds(int ms) {
    return std::to_string(ms) + " ms";
}

} // namespace

std::string ClickDrainUpAndDown(RunWindow& run) {
    const components::TUpDown& drain = *run.Form().UpDown2;
    const double x = run.UnitsAt(drain.Left() + drain.Width() / 2);
    // Three rows in from the top edge lies on the up arrow, three from the bottom on the down
    // arrow. Up comes first, so the second click takes the step back.
    for (const int y : {drain.Top() + 3, drain.Top() + drain.Height() - 3}) {
        run.Window().ButtonDown(x, run.UnitsAt(y));
        run.Window().ButtonUp(x, run.UnitsAt(y));
    }
    return "click U_DS up, then down";
}

std::string RandomEvents::Next(RunWindow& run) {
    // Asked anew for each event, so a press that took the pointer leads to held events until a
    // release or a loss ends the hold. No second press is sent in between.
    return run.Window().HoldsPointer() ? whileHeld(run) : whileReleased(run);
}

std::string RandomEvents::whileReleased(RunWindow& run) {
    switch (m_random.between(0, 11)) {
    case 0:
    case 1:
    case 2:
    case 3:
        return clickArrow(run);
    case 4: {
        const Point at = anywhere(run);
        run.Window().ButtonDown(at.x, at.y);
        run.Window().ButtonUp(at.x, at.y);
        return "click at " + Describe(at.x, at.y);
    }
    case 5:
        // No release follows here; whileHeld() supplies it later, if the window took the pointer.
        return press(run, true);
    case 6:
        return press(run, false);
    case 7: {
        const Point at = anywhere(run);
        run.Window().PointerMove(at.x, at.y); // no button: nothing may happen
        return "move to " + Describe(at.x, at.y);
    }
    case 8: {
        const int ms = m_random.between(1000, 20000);
        run.Host().Stall(ms);
        return "stall " + Milliseconds(ms);
    }
    default: {
        const int ms = m_random.between(1, 250);
        run.Host().Advance(ms);
        return "wait " + Milliseconds(ms);
    }
    }
}

std::string RandomEvents::whileHeld(RunWindow& run) {
    switch (m_random.between(0, 9)) {
    case 0:
    case 1: {
        const Point at = anywhere(run);
        run.Window().ButtonUp(at.x, at.y);
        return "release at " + Describe(at.x, at.y);
    }
    case 2: {
        std::string arrow;
        const Point at = onAnArrow(run, arrow);
        run.Window().ButtonUp(at.x, at.y);
        return "release on " + arrow + " at " + Describe(at.x, at.y);
    }
    case 3: {
        // Half the drags end on an arrow, where a plain random point would seldom land. The
        // arrow's name is dropped, since the history gives only the point.
        const Point at = m_random.oneIn(2) ? anywhere(run) : [&] {
            std::string arrow;
            return onAnArrow(run, arrow);
        }();
        run.Window().PointerMove(at.x, at.y);
        return "drag to " + Describe(at.x, at.y);
    }
    case 4:
        run.Window().PointerLost();
        return "pointer lost";
    case 5: {
        const int ms = m_random.between(1000, 20000);
        run.Host().Stall(ms);
        return "stall " + Milliseconds(ms) + " while held";
    }
    default: {
        // Long enough, often, for the auto-repeat to step.
        const int ms = m_random.between(1, 1200);
        run.Host().Advance(ms);
        return "hold " + Milliseconds(ms);
    }
    }
}

std::string RandomEvents::clickArrow(RunWindow& run) {
    std::string arrow;
    const Point at = onAnArrow(run, arrow);
    run.Window().ButtonDown(at.x, at.y);
    run.Window().ButtonUp(at.x, at.y);
    return "click " + arrow + " at " + Describe(at.x, at.y);
}

std::string RandomEvents::press(RunWindow& run, bool onArrow) {
    std::string arrow = "the panel";
    // onAnArrow() overwrites the name. A point from anywhere() is reported as "the panel" wherever
    // it lands, even on an arrow or beyond the panel.
    const Point at = onArrow ? onAnArrow(run, arrow) : anywhere(run);
    run.Window().ButtonDown(at.x, at.y);
    return "press " + arrow + " at " + Describe(at.x, at.y);
}

RandomEvents::Point RandomEvents::anywhere(const RunWindow& run) {
    const components::Size client = run.Window().ClientSizeForPanel();
    const int beyond = 40; // a window larger than the panel shows the form beyond it
    // Drawn in quarter units, so fractional positions occur too: a client width of 497 gives 0 to
    // 536.75. Braces evaluate left to right, so x is drawn before y with every compiler.
    return {m_random.between(0, (client.width + beyond) * 4 - 1) / 4.0,
            m_random.between(0, (client.height + beyond) * 4 - 1) / 4.0};
}

// A point inside one of the four arrows, away from the edges between them.
RandomEvents::Point RandomEvents::onAnArrow(const RunWindow& run, std::string& name) {
    const bool gate = m_random.oneIn(2);
    const bool up = m_random.oneIn(2);
    const components::TUpDown& upDown = gate ? *run.Form().UpDown1 : *run.Form().UpDown2;
    name = std::string(gate ? "U_GS" : "U_DS") + (up ? " up" : " down");
    const int x = upDown.Left() + m_random.between(2, upDown.Width() - 3);
    // The halves meet in the middle, and both ranges stay clear of it: a height of 25 gives a half
    // of 12, rows 2 to 9 for up and 14 to 22 for down.
    const int half = upDown.Height() / 2;
    const int y =
        upDown.Top() + (up ? m_random.between(2, half - 3) : m_random.between(half + 2, upDown.Height() - 3));
    return {run.UnitsAt(x), run.UnitsAt(y)};
}

} // namespace random_run
