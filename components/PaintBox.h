#pragma once

#include "Control.h"
#include "DrawingTypes.h"
#include "Object.h"
#include "drawing/Canvas.h"
#include "drawing/Layer.h"

namespace components {

class TForm;

// Has no background and draws nothing by itself: when painted, its OnPaint handler draws on its canvas in
// the paint box's coordinates, clipped to its rectangle, and the controls beneath show through elsewhere.
class TPaintBox : public TControl {
  public:
    explicit TPaintBox(TForm& owner) : m_owner(owner) {}

    TColor Color = clWhite; // the panel's
    TFont Font;
    TNotifyEvent OnPaint;
    TCanvas* const Canvas = &m_canvas;

    // Keeping the drawing: a box whose handler draws from state that changes only together with the box's
    // own Repaint or Invalidate may keep what the handler drew. The handler then runs once after each
    // Repaint or Invalidate (or resize), drawing the whole box apart from the window; every paint of the box,
    // whole or in part, puts those pixels back over what lies beneath, exactly as the handler would have
    // drawn them there, and controls moving across the box (dots, blocks) cost no handler run. Pen, brush,
    // font and pen position stay as the handler's last run left them, so a handler that sets what it uses
    // draws the same either way. Only figures of one colour are kept: a drawing that blends with what lies
    // beneath (text) or copies a picture is not; once a box's handler is seen doing so, the box runs its
    // handler at every paint again.
    bool KeepDrawing = false;

    // Marks the box's rectangle for painting; a kept drawing is drawn afresh there.
    void Invalidate();
    // Marks the box's rectangle and paints, before returning, everything marked so far.
    void Repaint();

    void PaintOn(Surface& surface) override;

  protected:
    void Paint(TCanvas& canvas) override;

  private:
    [[nodiscard]] bool keptDrawingFits() const;
    // Runs the handler over the whole box into the kept layer. Whatever it drew stays there, also when it
    // fails, so the paint under way shows what a failing handler drew, as it would without keeping.
    void drawIntoLayer();

    TForm& m_owner;
    drawing::Layer m_kept;
    bool m_keptIsCurrent = false;
    bool m_drawsInPlace = false;
};

} // namespace components
