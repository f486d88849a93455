#pragma once

#include "Object.h"
#include "TimerQueue.h"
#include "WinControl.h"

#include <cstdint>

namespace components {

class TForm;

// A vertical pair of arrows over the range Min .. Max in steps of Increment, without wrapping: the upper
// arrow raises the position, the lower one lowers it. Each press, and each auto-repeat step while an arrow
// is held, that changes the position runs OnClick; at a limit the position stays and OnClick does not run.
// With the keyboard focus, Up and Right are a click on the upper arrow, Down and Left one on the lower
// arrow, PageUp and PageDown the same as Up and Down; Home and End go to Min and Max in one step.
class TUpDown : public TWinControl, private TimerClient {
  public:
    // Auto-repeat while an arrow is held: a first pause, then steady steps.
    static constexpr int kRepeatDelayMs = 500;
    static constexpr int kRepeatIntervalMs = 100;

    explicit TUpDown(TForm& owner) : m_owner(owner) {}
    ~TUpDown() override;

    [[nodiscard]] TUpDown* AsUpDown() override { return this; }
    using TComponent::AsUpDown;

    int Min = 0;
    int Max = 100;
    int Increment = 1;
    TUDClickEvent OnClick;

    [[nodiscard]] std::int16_t Position() const { return m_position; }
    // Sets the position within Min .. Max without running OnClick.
    void SetPosition(int position);

    enum class Arrow { None, Up, Down };
    [[nodiscard]] Arrow PressedArrow() const { return m_pressed; }
    [[nodiscard]] Arrow ArrowAt(int x, int y) const;

    void MouseDown(int x, int y) override;
    void MouseMove(int x, int y) override;
    void MouseUp(int x, int y) override;
    void MouseCaptureLost() override;
    bool KeyDown(const KeyPress& press) override;

    // One click on an arrow, as a press and release on it make it: the same OnClick, the limits held; the
    // face is not seen sunken, since the press is over at once. Returns whether the position changed.
    bool Click(Arrow arrow);
    // To Min (Arrow::Down) or Max (Arrow::Up) in one step, OnClick running once as for a click on that
    // arrow. Returns whether the position changed.
    bool StepToLimit(Arrow arrow);

  protected:
    void Paint(TCanvas& canvas) override;

  private:
    bool step(Arrow arrow);
    bool moveTo(int target);
    void release();
    // Repeats after delayMs; the first repeat of a press switches to the steady interval.
    void startRepeat(int delayMs, bool first);
    void stopRepeat();
    void TimerTick() override;
    void paintArrowButton(TCanvas& canvas, const Rect& button, Arrow arrow) const;
    [[nodiscard]] Rect buttonRect(Arrow arrow) const;

    TForm& m_owner;
    std::int16_t m_position = 0;
    Arrow m_pressed = Arrow::None; // the arrow the mouse went down on
    bool m_pointerOnPressed = false;
    TimerId m_repeatTimer = kNoTimer;
    bool m_firstRepeat = false;
};

} // namespace components
