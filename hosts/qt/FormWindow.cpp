#include "FormWindow.h"

#include "components/HostWindow.h"

#include <QBackingStore>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QWindow>

#include <cmath>

namespace qthost {

namespace {

QRect toQRect(const components::Rect& r) {
    return {r.x, r.y, r.width, r.height};
}

components::Rect toRect(const QRect& r) {
    return {r.x(), r.y(), r.width(), r.height()};
}

QColor toQColor(components::TColor color) {
    return {color.red(), color.green(), color.blue()};
}

} // namespace

FormWindow::FormWindow(components::HostWindow& window) : m_window(window) {
    setWindowTitle(QString::fromStdString(window.Title()));
    // The panel sits at the client area's top-left, its scroll bars right and below, in either direction.
    setLayoutDirection(Qt::LeftToRight);
    setFrameShape(QFrame::NoFrame);
    // Every pixel of the viewport is drawn by paintEvent, so Qt need not clear it first.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setAttribute(Qt::WA_NoSystemBackground);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

components::Rect FormWindow::availableArea() const {
    QScreen* where = screen() ? screen() : QGuiApplication::primaryScreen();
    return where ? toRect(where->availableGeometry()) : components::Rect{};
}

void FormWindow::open() {
    adaptToScreen();
    const components::Size client = m_window.ClientSizeForPanel();
    const components::Rect available = availableArea();
    const components::Rect opening = m_window.OpeningClientArea(available, {});
    resize(opening.width > 0 ? opening.width : client.width,
           opening.height > 0 ? opening.height : client.height);
    // The opening place is the outer window's top-left corner, as move() takes it for a top-level window. A
    // platform that places windows itself ignores it.
    move(opening.x, opening.y);
    show();
    // The frame's size is known once the window exists: where it pushes the window past the screen's edge,
    // the window moves, and shrinks if need be, to lie within the screen.
    const QRect outer = frameGeometry();
    const QRect inner = geometry();
    const components::FrameMargins frame{inner.left() - outer.left(), inner.top() - outer.top(),
                                         outer.right() - inner.right(), outer.bottom() - inner.bottom()};
    if (!available.isEmpty() && !toQRect(available).contains(outer)) {
        const components::Rect within = m_window.OpeningClientArea(available, frame);
        resize(within.width, within.height);
        move(within.x - frame.left, within.y - frame.top);
    }
}

void FormWindow::adaptToScreen() {
    const double ratio = devicePixelRatioF();
    const components::Rect available = availableArea();
    m_window.SetScreen(ratio, ratio, {available.width, available.height});
    layOutScrollBars();
    viewport()->update();
}

void FormWindow::layOutScrollBars() {
    if (m_layingOut)
        return;
    m_layingOut = true;
    const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const components::ScrollGeometry geometry =
        m_window.LayoutScrolling({width(), height()}, {extent, extent});
    setHorizontalScrollBarPolicy(geometry.horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(geometry.vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    horizontalScrollBar()->setRange(0, geometry.maxX);
    horizontalScrollBar()->setPageStep(geometry.viewport.width);
    verticalScrollBar()->setRange(0, geometry.maxY);
    verticalScrollBar()->setPageStep(geometry.viewport.height);
    m_window.SetScrollPosition(horizontalScrollBar()->value(), verticalScrollBar()->value());
    m_layingOut = false;
}

void FormWindow::present(std::span<const components::Rect> areas) {
    QRegion region;
    for (const components::Rect& area : m_plan.Merge(areas))
        region += toQRect(m_window.ClientRectCovering(area));
    if (!paintNow(region))
        viewport()->update(region);
}

const QImage& FormWindow::frameImage() {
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

void FormWindow::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    paint(painter, event->region(), {});
}

// Straight into the window's backing store and on to the screen, without a round through Qt's repaint
// queue: a tick's few small areas cost a fraction of what a paint event costs. Not while the window is
// hidden or not yet shown; then the areas wait for the paint event that showing it brings.
bool FormWindow::paintNow(const QRegion& region) {
    QBackingStore* store = backingStore();
    QWindow* handle = windowHandle();
    if (store == nullptr || handle == nullptr || !handle->isExposed())
        return false;
    const QPoint offset = viewport()->mapTo(this, QPoint());
    const QRegion onWindow = (region & viewport()->rect()).translated(offset);
    if (onWindow.isEmpty())
        return true;
    store->beginPaint(onWindow);
    if (QPaintDevice* device = store->paintDevice()) {
        QPainter painter(device);
        paint(painter, region, offset);
    }
    store->endPaint();
    store->flush(onWindow, handle);
    return true;
}

// The viewport is painted in device pixels, so every panel pixel lands on whole device pixels, whatever
// fraction of them a window unit is. The region is in viewport units; the viewport lies at offset on the
// painter's device.
void FormWindow::paint(QPainter& painter, const QRegion& region, QPoint offset) {
    // Nearest-neighbour: a panel pixel becomes a sharp square, never a blur.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // The painter's own scale undone (below a ratio of 1 the backing store is not scaled at all).
    const double painterScale = painter.deviceTransform().m11();
    painter.setTransform(QTransform::fromScale(1.0 / painterScale, 1.0 / painterScale));
    painter.translate(offset.x() * painterScale, offset.y() * painterScale);

    const double ratio = m_window.Scale().devicePixelsPerUnit;
    const int factor = m_window.Scale().factor;
    const components::TPoint scroll = m_window.ScrollPosition();
    const QPoint origin(-int(std::lround(scroll.X * ratio)), -int(std::lround(scroll.Y * ratio)));
    const components::Size panel = m_window.PanelSize();
    const QRect panelOnDevice(origin, QSize(panel.width * factor, panel.height * factor));
    const auto toDevice = [ratio](const QRect& r) {
        const int left = int(std::floor(r.x() * ratio)), top = int(std::floor(r.y() * ratio));
        return QRect(QPoint(left, top), QPoint(int(std::ceil((r.x() + r.width()) * ratio)) - 1,
                                               int(std::ceil((r.y() + r.height()) * ratio)) - 1));
    };

    // Whatever the frame does not cover shows the form's colour.
    QRegion beyond;
    for (const QRect& area : region)
        beyond += toDevice(area);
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

void FormWindow::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    layOutScrollBars();
}

void FormWindow::scrollContentsBy(int, int) {
    m_window.SetScrollPosition(horizontalScrollBar()->value(), verticalScrollBar()->value());
    viewport()->update();
}

void FormWindow::mousePressEvent(QMouseEvent* event) {
    // The up-down arrows answer the primary button only.
    if (event->button() == Qt::LeftButton)
        m_window.ButtonDown(event->position().x(), event->position().y());
}

// A quick second press is a press like any other: each one steps the arrow.
void FormWindow::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
}

void FormWindow::mouseMoveEvent(QMouseEvent* event) {
    m_window.PointerMove(event->position().x(), event->position().y());
}

void FormWindow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        m_window.ButtonUp(event->position().x(), event->position().y());
}

bool FormWindow::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::WindowDeactivate:
    case QEvent::WindowBlocked:
        // Another window took the mouse: a held button counts as let go elsewhere.
        m_window.PointerLost();
        break;
    case QEvent::ScreenChangeInternal:
        adaptToScreen();
        break;
    default:
        break;
    }
    return QAbstractScrollArea::event(event);
}

void FormWindow::closeEvent(QCloseEvent* event) {
    m_window.Close();
    event->accept();
}

void FormWindow::hideEvent(QHideEvent* event) {
    m_window.PointerLost();
    QAbstractScrollArea::hideEvent(event);
}

} // namespace qthost
