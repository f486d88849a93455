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
// of them a window unit is; what each part shows is the layer's to say.
void PanelView::draw(QPainter& painter, const QRegion& region, QPoint offset) {
    // Nearest-neighbour: a panel pixel becomes a sharp square, never a blur.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // The painter's own scale undone (below a ratio of 1 the backing store is not scaled at all).
    const double painterScale = painter.deviceTransform().m11();
    painter.setTransform(QTransform::fromScale(1.0 / painterScale, 1.0 / painterScale));
    painter.translate(drawing::roundToInt(offset.x() * painterScale),
                      drawing::roundToInt(offset.y() * painterScale));

    const QImage& image = frameImage();
    for (const QRect& area : region) {
        const QRect device = toQRect(m_window.DevicePixelsCovering(toRect(area)));
        const components::Showing showing = m_window.ShowingFor(toRect(device));
        painter.setClipRect(device);
        for (const components::Rect& fill : showing.fills)
            painter.fillRect(toQRect(fill), toQColor(showing.fillColor));
        if (image.isNull())
            continue;
        for (const components::FramePut& put : showing.puts)
            painter.drawImage(toQRect(put.target), image, toQRect(put.source));
    }
    painter.setClipping(false);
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

namespace {

components::Button buttonOf(const QMouseEvent& event) {
    return event.button() == Qt::LeftButton ? components::Button::Primary : components::Button::Other;
}

} // namespace

void PanelView::mousePressEvent(QMouseEvent* event) {
    if (reachesPanel(event->position()))
        m_window.ButtonDown(event->position().x(), event->position().y(), buttonOf(*event));
}

// A quick second press is a press like any other: each one steps the arrow.
void PanelView::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
}

void PanelView::mouseMoveEvent(QMouseEvent* event) {
    m_window.PointerMove(event->position().x(), event->position().y());
}

void PanelView::mouseReleaseEvent(QMouseEvent* event) {
    m_window.ButtonUp(event->position().x(), event->position().y(), buttonOf(*event));
}

} // namespace qthost
