/*
 * Turns presses, keys and timer ticks into changes of a bounded position, shown as two stacked
 * arrow buttons. Each of these ends in moveTo(), which clamps, stores and reports the value and
 * then calls OnClick; SetPosition() bypasses it. A press sets m_pressed and starts a queue timer
 * whose ticks repeat the step until release() ends both. While the pointer is off the held arrow,
 * m_pointerOnPressed suspends the stepping and the sunken look without ending the press.
 */
#include "UpDown.h"

#include "Form.h"
#include "drawing/Raster.h"

#include <algorithm>
#include <utility>

namespace components {

namespace {

constexpr TColor kFace = TColor::fromRgb(225, 225, 225);
constexpr TColor kFacePressed = TColor::fromRgb(204, 228, 247);
constexpr TColor kBorder = TColor::fromRgb(173, 173, 173);
constexpr TColor kBorderPressed = TColor::fromRgb(0, 84, 153);
constexpr TColor kArrowInk = clBlack;

} // namespace

// The queue keeps a pointer to this control as its client, so no timer may outlive it.
TUpDown::~TUpDown() {
    stopRepeat();
}

// Sets the value silently: no OnClick and no accessibility report, unlike moveTo().
void TUpDown::SetPosition(int position) {
    // The arrows look the same at every position, so nothing needs painting.
    m_position = std::int16_t(std::clamp(position, Min, Max));
}

Rect TUpDown::buttonRect(Arrow arrow) const {
    // The upper arrow takes the upper half, the lower arrow the rest.
    int upperHeight = Height() / 2;
    if (arrow == Arrow::Up)
        return {0, 0, Width(), upperHeight};
    // An odd row goes to the lower arrow: height 17 splits into 8 and 9.
    return {0, upperHeight, Width(), Height() - upperHeight};
}

TUpDown::Arrow TUpDown::ArrowAt(int x, int y) const {
    if (buttonRect(Arrow::Up).contains(x, y))
        return Arrow::Up;
    if (buttonRect(Arrow::Down).contains(x, y))
        return Arrow::Down;
    return Arrow::None;
}

void TUpDown::MouseDown(int x, int y) {
    Arrow arrow = ArrowAt(x, y);
    if (arrow == Arrow::None || m_pressed != Arrow::None)
        return;
    m_pressed = arrow;
    m_pointerOnPressed = true;
    Invalidate();
    // Started before the step, because the step runs OnClick: a release during that handler then
    // finds the timer and stops it.
    startRepeat(kRepeatDelayMs, /*first=*/true);
    step(arrow);
}

void TUpDown::MouseMove(int x, int y) {
    if (m_pressed == Arrow::None)
        return;
    bool onPressed = ArrowAt(x, y) == m_pressed;
    if (onPressed == m_pointerOnPressed)
        return;
    m_pointerOnPressed = onPressed;
    Invalidate();
}

void TUpDown::MouseUp(int, int) {
    release();
}

void TUpDown::MouseCaptureLost() {
    release();
}

// Button up and lost capture may both arrive for one press; the second finds nothing pressed and
// does nothing.
void TUpDown::release() {
    if (m_pressed == Arrow::None)
        return;
    stopRepeat();
    m_pressed = Arrow::None;
    m_pointerOnPressed = false;
    Invalidate();
}

bool TUpDown::step(Arrow arrow) {
    return moveTo(m_position + (arrow == Arrow::Up ? Increment : -Increment));
}

// The value changed is told to assistive technology before the handler runs, so that a failing handler
// cannot hide a change the learner made.
bool TUpDown::moveTo(int target) {
    // From 95 with Increment 10 and Max 100, the target 105 becomes 100; a further step changes
    // nothing, so OnClick stays quiet.
    target = std::clamp(target, Min, Max);
    if (target == m_position)
        return false;
    TUDBtnType button = target > m_position ? btNext : btPrev;
    m_position = std::int16_t(target);
    m_owner.NoteAccessibleChange(AccessibleChange::Value, this);
    if (OnClick)
        OnClick(this, button);
    return true;
}

bool TUpDown::Click(Arrow arrow) {
    return arrow != Arrow::None && step(arrow);
}

bool TUpDown::StepToLimit(Arrow arrow) {
    if (arrow == Arrow::None)
        return false;
    return moveTo(arrow == Arrow::Up ? Max : Min);
}

// Returns whether the key belongs to the control, not whether the value moved: Up at Max is still
// taken.
bool TUpDown::KeyDown(const KeyPress& press) {
    switch (press.key) {
    case Key::Up:
    case Key::Right:
    case Key::PageUp:
        Click(Arrow::Up);
        return true;
    case Key::Down:
    case Key::Left:
    case Key::PageDown:
        Click(Arrow::Down);
        return true;
    case Key::Home:
        StepToLimit(Arrow::Down);
        return true;
    case Key::End:
        StepToLimit(Arrow::Up);
        return true;
    case Key::Tab:
    case Key::Escape:
        return false;
    }
    return false;
}

void TUpDown::startRepeat(int delayMs, bool first) {
    stopRepeat();
    // Without a timer the arrow still steps once per press; it only does not repeat.
    m_repeatTimer = m_owner.Timers().Start(delayMs, *this);
    m_firstRepeat = first;
}

void TUpDown::stopRepeat() {
    m_owner.Timers().Stop(std::exchange(m_repeatTimer, kNoTimer));
}

void TUpDown::TimerTick() {
    m_owner.RunEvent([this] {
        if (m_pressed == Arrow::None)
            return;
        // The first tick ends the initial delay and swaps its timer for one at the repeat
        // interval; later ticks leave that one running.
        if (m_firstRepeat)
            startRepeat(kRepeatIntervalMs, /*first=*/false);
        if (m_pointerOnPressed)
            step(m_pressed);
    });
}

void TUpDown::paintArrowButton(TCanvas& canvas, const Rect& button, Arrow arrow) const {
    bool sunken = m_pressed == arrow && m_pointerOnPressed;
    canvas.Pen.Width = 1;
    canvas.Pen.Color = sunken ? kBorderPressed : kBorder;
    canvas.Brush.Style = bsSolid;
    canvas.Brush.Color = sunken ? kFacePressed : kFace;
    canvas.Rectangle(button.x, button.y, button.right(), button.bottom());

    // A small solid triangle, 7 pixels across and 4 rows high, in the middle of the button.
    canvas.Brush.Color = kArrowInk;
    int centreX = button.x + button.width / 2;
    int top = button.y + (button.height - 4) / 2;
    for (int row = 0; row < 4; ++row) {
        // Row widths run 1, 3, 5, 7 for the upper arrow and 7, 5, 3, 1 for the lower.
        int half = arrow == Arrow::Up ? row : 3 - row;
        canvas.FillRect({centreX - half, top + row, 2 * half + 1, 1});
    }
}

void TUpDown::Paint(TCanvas& canvas) {
    paintArrowButton(canvas, buttonRect(Arrow::Up), Arrow::Up);
    paintArrowButton(canvas, buttonRect(Arrow::Down), Arrow::Down);
}

} // namespace components
