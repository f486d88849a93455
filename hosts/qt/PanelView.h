#pragma once

#include "components/DrawingTypes.h"
#include "drawing/Geometry.h"

#include "X11Put.h"

#include <QImage>
#include <QRegion>
#include <QWidget>

#include <vector>

namespace components {
class HostWindow;
}

namespace qthost {

// A widget that shows the panel in its view area, a rectangle at its top-left: the form's frame, wrapped in a
// QImage without copying, each panel pixel a whole square of device pixels, scrolled as the layer says, and
// the form's colour beyond the panel. Its coordinates are the client area's; pointer input in the view area
// goes to the layer in them. One widget for the window and its view: every further widget costs start-up
// time and memory.
class PanelView : public QWidget {
  public:
    PanelView(components::HostWindow& window, QWidget* parent);

    // Draws the region (in view units) again: at once where the window is on screen, else at the next paint.
    void redraw(const QRegion& region);
    // The part of the widget that shows the panel; the rest is covered by scroll bars.
    [[nodiscard]] QRect viewArea() const { return m_viewArea; }
    void setViewArea(const QRect& area);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    bool drawNow(const QRegion& region);
    // Sends the store's pixels of the region (in window units) to the screen; false if it cannot.
    bool putOnScreen(const QImage& store, const QRegion& onWindow, QWindow& handle);
    // Draws the region onto a painter whose device holds this view at offset (in units).
    void draw(QPainter& painter, const QRegion& region, QPoint offset);
    // The frame as an image; wrapped again only when the form's frame changed its buffer.
    const QImage& frameImage();

    // Whether a press at this point reaches the panel: everywhere but the corner between two scroll bars,
    // the one part of the widget outside the view area that the bars leave uncovered.
    [[nodiscard]] bool reachesPanel(const QPointF& point) const;

    components::HostWindow& m_window;
    QRect m_viewArea;
    QImage m_image;
    X11Put m_put;
    std::vector<QRect> m_deviceRects;
};

} // namespace qthost
