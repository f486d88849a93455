#pragma once

#include "Control.h"
#include "DrawingTypes.h"
#include "drawing/Canvas.h"

#include <string>
#include <string_view>

namespace components {

class TWinControl;

// One line of text in its font at its top-left corner, on the panel's white. Auto-sized: its width and
// height follow its text, its left edge stays where it is when the caption changes.
class TLabel : public TControl {
  public:
    [[nodiscard]] TLabel* AsLabel() override { return this; }
    using TComponent::AsLabel;

    TColor Color = clWhite;
    // The control the label belongs to: a readout names the up-down whose value it shows, so assistive
    // technology reads it as that control's label.
    const TWinControl* FocusControl = nullptr;

    [[nodiscard]] const std::string& Caption() const { return m_caption; }
    // A new text marks the old and the new rectangle; the same text marks nothing.
    void SetCaption(std::string_view caption);

    [[nodiscard]] const TFont& Font() const { return m_canvas.Font; }
    void SetFont(const TFont& font);

  protected:
    void Paint(TCanvas& canvas) override;

  private:
    void adjustSize();

    std::string m_caption;
};

} // namespace components
