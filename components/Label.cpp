/*
 * Keeps the label's rectangle the size of its text, measured again after each change of caption or
 * font.
 */
#include "Label.h"

namespace components {

void TLabel::SetCaption(std::string_view caption) {
    if (caption == m_caption)
        return;
    m_caption = caption;
    Invalidate();
    adjustSize();
}

void TLabel::SetFont(const TFont& font) {
    m_canvas.Font = font;
    Invalidate();
    adjustSize();
}

void TLabel::adjustSize() {
    // Without glyphs the bounds stay as they are; a caption set first is measured once SetFont
    // supplies them.
    if (!m_canvas.Font.Glyphs)
        return;
    SetBounds({Left(), Top(), m_canvas.TextWidth(m_caption), m_canvas.TextHeight(m_caption)});
}

void TLabel::Paint(TCanvas& canvas) {
    canvas.Brush.Color = Color;
    canvas.Brush.Style = bsSolid;
    canvas.FillRect({0, 0, Width(), Height()});
    canvas.TextOut(0, 0, m_caption);
}

} // namespace components
