// Reference: a plain Qt widget that shows a 497 x 609 image with 29 red dots moving one pixel every 20 ms,
// each tick calling update(QRect) for each dot's old and new place as one small rectangle.
#include "FirstFrame.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>

#include <array>

namespace {

constexpr int kDots = 29;
constexpr int kDotSize = 5;

class MovingDots : public QWidget {
  public:
    MovingDots() : m_image(reference::kPanelWidth, reference::kPanelHeight, QImage::Format_RGB32) {
        setFixedSize(reference::kPanelWidth, reference::kPanelHeight);
        setAttribute(Qt::WA_OpaquePaintEvent);
        m_image.fill(Qt::white);
        QPainter painter(&m_image);
        painter.fillRect(184, 43, 236, 122, QColor(255, 255, 0));
        painter.fillRect(0, 304, 497, 2, Qt::black);
        // Scattered over the channel like the electrons, each on a row of its own.
        for (int k = 0; k < kDots; ++k)
            m_dots[std::size_t(k)] = QPoint(186 + (k * 53) % 228, 74 + (k * 19) % 55);
    }

    void tick() {
        for (QPoint& dot : m_dots) {
            dot.rx() = dot.x() >= 415 ? 184 : dot.x() + 1;
            // The old place and the new one: one pixel wider than the dot.
            update(QRect(dot.x() - 1, dot.y(), kDotSize + 1, kDotSize));
            if (dot.x() == 184)
                update(QRect(415, dot.y(), kDotSize, kDotSize));
        }
    }

  protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        for (const QRect& rect : event->region())
            painter.drawImage(rect, m_image, rect);
        for (const QPoint& dot : m_dots) {
            const QRect area(dot, QSize(kDotSize, kDotSize));
            if (event->region().intersects(area))
                painter.fillRect(area, Qt::red);
        }
    }

  private:
    QImage m_image;
    std::array<QPoint, kDots> m_dots;
};

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const reference::Options options = reference::Options::parse(argc, argv);
    MovingDots widget;
    widget.setWindowTitle("Moving dots");
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, &widget, [&widget] { widget.tick(); });
    timer.start(reference::kTickMs);
    std::unique_ptr<reference::FirstPaintProbe> probe;
    if (options.probeLaunchNs > 0)
        probe = std::make_unique<reference::FirstPaintProbe>(widget, options.probeLaunchNs);
    widget.show();
    return QApplication::exec();
}
