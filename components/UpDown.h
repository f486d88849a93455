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
class TUpDown : public TWinControl, private TimerClient {
  public:
    // Auto-repeat while an arrow is held: a first pause, then steady steps.
    static constexpr int kRepeatDelayMs = 500;
    static constexpr int kRepeatIntervalMs = 100;

    explicit TUpDown(TForm& owner) : m_owner(owner) {}
    ~TUpDown() override;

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

  protected:
    void Paint(TCanvas& canvas) override;

  private:
    void step(Arrow arrow);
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
