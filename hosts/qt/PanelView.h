#pragma once

#include "PixelScale.h"

#include "components/DrawingTypes.h"
#include "drawing/Geometry.h"

#include <QImage>
#include <QWidget>

namespace components {
class TForm;
}

namespace qthost {

// Shows the form's panel: the frame the form paints into, wrapped in a QImage without copying, each panel
// pixel a whole square of device pixels. Only the areas the form presents are drawn again. Mouse input goes
// to the form in panel coordinates; when the view loses the mouse (the window is hidden or deactivated),
// the form hears that the button was let go elsewhere.
class PanelView : public QWidget {
  public:
    explicit PanelView(components::TForm& form, QWidget* parent = nullptr);

    // The form's pixels in this area (panel coordinates) have changed.
    void showPanelArea(const components::Rect& area);
    // Follows the screen's device pixel ratio: picks the whole scale factor and sizes the view to fit.
    void adaptToScreen();
    [[nodiscard]] const PixelScale& scale() const { return m_scale; }
    [[nodiscard]] QSize sizeHint() const override { return size(); }
    // The mouse went elsewhere (another window took it): a held button counts as let go outside the panel.
    void loseMouse();

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    [[nodiscard]] QSize panelSize() const;
    // The frame as an image; wrapped again only when the form's frame changed its buffer.
    const QImage& frameImage();

    components::TForm& m_form;
    PixelScale m_scale;
    QImage m_image;
    bool m_buttonDown = false;
};

} // namespace qthost
