#include "PanelView.h"

#include "components/Form.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace qthost {

PanelView::PanelView(components::TForm& form, QWidget* parent) : QWidget(parent), m_form(form) {
    // Every pixel of the view is drawn by paintEvent, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    adaptToScreen();
}

QSize PanelView::panelSize() const {
    const components::Rect& panel = m_form.ClientPanel()->BoundsRect();
    return {panel.right(), panel.bottom()};
}

void PanelView::adaptToScreen() {
    PixelScale scale = PixelScale::forDevicePixelRatio(devicePixelRatioF());
    QSize size = scale.logicalSize(panelSize());
    if (scale == m_scale && size == this->size())
        return;
    m_scale = scale;
    setFixedSize(size);
    update();
}

void PanelView::showPanelArea(const components::Rect& area) {
    update(m_scale.logicalRectCovering(area));
}

const QImage& PanelView::frameImage() {
    const components::Bitmap& frame = m_form.Frame();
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

void PanelView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // Nearest-neighbour: a panel pixel becomes a sharp square, never a blur.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QImage& image = frameImage();
    const QRect panelRect(QPoint(0, 0), image.size());

    // Whatever the frame does not cover (before the first paint, or the last part of a logical pixel when
    // the panel does not fill it) shows the form's colour.
    QRegion beyond = event->region().subtracted(m_scale.logicalRectInside(panelRect));
    if (!beyond.isEmpty()) {
        components::TColor color = m_form.Color;
        QColor fill(color.red(), color.green(), color.blue());
        for (const QRect& rect : beyond)
            painter.fillRect(rect, fill);
    }
    if (image.isNull())
        return;
    for (const QRect& area : event->region()) {
        QRect source = m_scale.panelRectCovering(area).intersected(panelRect);
        if (!source.isEmpty())
            painter.drawImage(m_scale.logicalRectF(source), image, source);
    }
}

void PanelView::mousePressEvent(QMouseEvent* event) {
    // The up-down arrows answer the primary button only.
    if (event->button() != Qt::LeftButton)
        return;
    m_buttonDown = true;
    QPoint at = m_scale.panelPointAt(event->position());
    m_form.MouseDown(at.x(), at.y());
}

void PanelView::mouseMoveEvent(QMouseEvent* event) {
    if (!m_buttonDown)
        return;
    QPoint at = m_scale.panelPointAt(event->position());
    m_form.MouseMove(at.x(), at.y());
}

void PanelView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !m_buttonDown)
        return;
    m_buttonDown = false;
    QPoint at = m_scale.panelPointAt(event->position());
    m_form.MouseUp(at.x(), at.y());
}

void PanelView::loseMouse() {
    if (!m_buttonDown)
        return;
    m_buttonDown = false;
    m_form.MouseCaptureLost();
}

bool PanelView::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::WindowDeactivate:
    case QEvent::WindowBlocked:
        loseMouse();
        break;
    case QEvent::ScreenChangeInternal:
        adaptToScreen();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void PanelView::hideEvent(QHideEvent* event) {
    loseMouse();
    QWidget::hideEvent(event);
}

void PanelView::showEvent(QShowEvent* event) {
    adaptToScreen();
    QWidget::showEvent(event);
}

} // namespace qthost
