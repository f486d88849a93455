#pragma once

#include "Control.h"
#include "DrawingTypes.h"
#include "Object.h"
#include "drawing/Canvas.h"

namespace components {

class TForm;

// Has no background and draws nothing by itself: when painted, its OnPaint handler draws on its canvas in
// the paint box's coordinates, clipped to its rectangle, and the controls beneath show through elsewhere.
class TPaintBox : public TControl {
  public:
    explicit TPaintBox(TForm& owner) : m_owner(owner) {}

    TColor Color = clWhite; // the panel's
    TFont Font;
    bool ShowHint = false;
    bool ParentShowHint = false;
    TNotifyEvent OnPaint;
    TCanvas* const Canvas = &m_canvas;

    // Marks the box's rectangle and paints, before returning, everything marked so far.
    void Repaint();

  protected:
    void Paint(TCanvas& canvas) override;

  private:
    TForm& m_owner;
};

} // namespace components
