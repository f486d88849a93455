#include "PanelView.h"

#include "QtGeometry.h"

#include "components/HostWindow.h"

#include <QBackingStore>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWindow>

namespace qthost {

PanelView::PanelView(components::HostWindow& window, QWidget* parent) : QWidget(parent), m_window(window) {
    // Every pixel of the view is drawn by draw(), so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
}

void PanelView::setViewArea(const QRect& area) {
    m_viewArea = area;
}

bool PanelView::reachesPanel(const QPointF& point) const {
    return QRectF(m_viewArea).contains(point) || !QRectF(rect()).contains(point);
}

void PanelView::redraw(const QRegion& region) {
    if (!drawNow(region))
        update(region);
}

// Straight into the window's backing store and on to the screen, without a round through Qt's repaint
// queue: a tick's few small areas cost a fraction of what a paint event costs. Not while the window is not
// on screen; then the region waits for the paint that showing it brings.
bool PanelView::drawNow(const QRegion& region) {
    QWidget* top = window();
    QBackingStore* store = top->backingStore();
    QWindow* handle = top->windowHandle();
    if (store == nullptr || handle == nullptr || !handle->isExposed() || !isVisible())
        return false;
    const QPoint offset = mapTo(top, QPoint());
    const QRegion onWindow = (region & m_viewArea).translated(offset);
    if (onWindow.isEmpty())
        return true;
    store->beginPaint(onWindow);
    // The store's paint device is good only until endPaint: the pixels are sent from it before.
    bool sent = false;
    if (QPaintDevice* device = store->paintDevice()) {
        {
            QPainter painter(device);
            draw(painter, region & m_viewArea, offset);
        }
        sent = device->devType() == QInternal::Image &&
               putOnScreen(*static_cast<QImage*>(device), onWindow, *handle);
    }
    store->endPaint();
    if (!sent)
        store->flush(onWindow, handle);
    return true;
}

bool PanelView::putOnScreen(const QImage& store, const QRegion& onWindow, QWindow& handle) {
    const double ratio = store.devicePixelRatio();
    m_deviceRects.clear();
    for (const QRect& area : onWindow) {
        if (const QRect within = devicePixelsCovering(area, ratio) & store.rect(); !within.isEmpty())
            m_deviceRects.push_back(within);
    }
    return m_put.put(store, m_deviceRects, handle);
}

void PanelView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // The corner between two scroll bars is the window's own.
    for (const QRect& rect : event->region() - m_viewArea)
        painter.fillRect(rect, palette().window());
    draw(painter, event->region() & m_viewArea, {});
}

// The view is drawn in device pixels, so every panel pixel lands on whole device pixels, whatever fraction
// of them a window unit is.
void PanelView::draw(QPainter& painter, const QRegion& region, QPoint offset) {
    // Nearest-neighbour: a panel pixel becomes a sharp square, never a blur.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // The painter's own scale undone (below a ratio of 1 the backing store is not scaled at all).
    const double painterScale = painter.deviceTransform().m11();
    painter.setTransform(QTransform::fromScale(1.0 / painterScale, 1.0 / painterScale));
    painter.translate(drawing::roundToInt(offset.x() * painterScale),
                      drawing::roundToInt(offset.y() * painterScale));

    const double ratio = m_window.Scale().devicePixelsPerUnit;
    const int factor = m_window.Scale().factor;
    const components::TPoint scroll = m_window.ScrollPosition();
    const QPoint origin(-drawing::roundToInt(scroll.X * ratio), -drawing::roundToInt(scroll.Y * ratio));
    const components::Size panel = m_window.PanelSize();
    const QRect panelOnDevice(origin, QSize(panel.width * factor, panel.height * factor));

    // Whatever the frame does not cover shows the form's colour.
    QRegion beyond;
    for (const QRect& area : region)
        beyond += devicePixelsCovering(area, ratio);
    beyond -= panelOnDevice;
    for (const QRect& rect : beyond)
        painter.fillRect(rect, toQColor(m_window.BeyondColor()));

    const QImage& image = frameImage();
    if (image.isNull())
        return;
    for (const QRect& area : region) {
        const components::Rect source = m_window.PanelRectCovering(toRect(area));
        if (source.isEmpty())
            continue;
        const QRect target(origin.x() + source.x * factor, origin.y() + source.y * factor,
                           source.width * factor, source.height * factor);
        painter.drawImage(target, image, toQRect(source));
    }
}

const QImage& PanelView::frameImage() {
    const components::Bitmap& frame = m_window.Frame();
    const auto* bits = reinterpret_cast<const uchar*>(frame.data());
    if (m_image.constBits() != bits || m_image.width() != frame.width() ||
        m_image.height() != frame.height()) {
        // The frame's words are 0xFFRRGGBB, exactly the layout of Format_RGB32.
        m_image =
            bits ? QImage(bits, frame.width(), frame.height(), frame.bytesPerLine(), QImage::Format_RGB32)
                 : QImage();
    }
    return m_image;
}

void PanelView::mousePressEvent(QMouseEvent* event) {
    // The up-down arrows answer the primary button only.
    if (event->button() == Qt::LeftButton && reachesPanel(event->position()))
        m_window.ButtonDown(event->position().x(), event->position().y());
}

// A quick second press is a press like any other: each one steps the arrow.
void PanelView::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
}

void PanelView::mouseMoveEvent(QMouseEvent* event) {
    m_window.PointerMove(event->position().x(), event->position().y());
}

void PanelView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        m_window.ButtonUp(event->position().x(), event->position().y());
}

} // namespace qthost
