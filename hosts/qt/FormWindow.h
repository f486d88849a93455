#pragma once

#include <QScrollArea>

namespace components {
class TForm;
}

namespace qthost {

class PanelView;

// The form's top-level window: titled with its caption, its client area opening just large enough for the
// whole panel, the panel at the client area's origin, never moved or scaled when the window's size changes. A
// smaller window scrolls; a larger one shows the form's colour beyond the panel.
class FormWindow : public QScrollArea {
  public:
    explicit FormWindow(components::TForm& form);

    [[nodiscard]] PanelView& view() const { return *m_view; }
    // Where the platform lets a window choose its place, puts the window where the form was designed to open.
    void moveToDesignedPlace();

  private:
    components::TForm& m_form;
    PanelView* m_view; // owned by the scroll area
};

} // namespace qthost
