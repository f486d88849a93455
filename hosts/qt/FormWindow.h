#pragma once

#include "components/DrawingTypes.h"
#include "drawing/Geometry.h"

#include "components/ShowingPlan.h"

#include <QAbstractScrollArea>
#include <QImage>

#include <span>

namespace components {
class HostWindow;
}

namespace qthost {

// The main form's top-level window. Its viewport shows the form's frame, wrapped in a QImage without copying,
// each panel pixel a whole square of device pixels, at the client area's top-left whatever the layout
// direction; the layer decides the scale, the scroll bars and what beyond the panel shows. Only the areas the
// layer presents are drawn again. Mouse input goes to the layer in client coordinates.
class FormWindow : public QAbstractScrollArea {
  public:
    explicit FormWindow(components::HostWindow& window);

    // Sizes the window for the whole panel, places it as the layer says for the screen, and shows it.
    void open();
    // The frame's pixels in these panel areas have changed.
    void present(std::span<const components::Rect> areas);
    [[nodiscard]] components::HostWindow& hostWindow() const { return m_window; }

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    // Follows the screen's density: the layer picks the factor, and the scroll bars are laid out again.
    void adaptToScreen();
    void layOutScrollBars();
    // The screen's area for windows, in window units.
    [[nodiscard]] components::Rect availableArea() const;
    // The frame as an image; wrapped again only when the form's frame changed its buffer.
    const QImage& frameImage();
    // Paints the region now, if the window is on screen; false if it must wait for a paint event.
    bool paintNow(const QRegion& region);
    void paint(QPainter& painter, const QRegion& region, QPoint offset);

    components::HostWindow& m_window;
    components::ShowingPlan m_plan;
    QImage m_image;
    bool m_layingOut = false;
};

} // namespace qthost
