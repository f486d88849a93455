// Reference: a plain Qt widget that shows a 497 x 609 image and repaints all of it every 20 ms, the naive way
// to animate the panel.
#include "FirstFrame.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>

namespace {

// The picture is drawn once, in the constructor; each paint then only copies it, so a tick costs a
// full-size copy and no drawing.
class WholeImage : public QWidget {
  public:
    explicit WholeImage(bool empty)
        : m_empty(empty), m_image(reference::kPanelWidth, reference::kPanelHeight, QImage::Format_RGB32) {
        setFixedSize(reference::kPanelWidth, reference::kPanelHeight);
        // Qt then skips filling the background before a paint, work that the full-size image would
        // cover anyway.
        setAttribute(Qt::WA_OpaquePaintEvent);
        m_image.fill(Qt::white);
        QPainter painter(&m_image);
        painter.fillRect(184, 43, 236, 122, QColor(255, 255, 0)); // a channel
        painter.fillRect(0, 304, 497, 2, Qt::black);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        if (m_empty)
            return;
        QPainter painter(this);
        painter.drawImage(0, 0, m_image);
    }

  private:
    bool m_empty;
    QImage m_image;
};

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const reference::Options options = reference::Options::parse(argc, argv);
    WholeImage widget(options.empty);
    widget.setWindowTitle("Whole image");
    QTimer timer;
    // Without a rectangle, update() marks the whole widget; the paint itself comes later, from the
    // event loop.
    QObject::connect(&timer, &QTimer::timeout, &widget, [&widget] { widget.update(); });
    if (!options.empty)
        timer.start(reference::kTickMs);
    // Created before show(), so its event filter is in place for the first paint, and declared
    // after the widget it refers to, so destroyed first.
    std::unique_ptr<reference::FirstPaintProbe> probe;
    if (options.probeLaunchNs > 0)
        probe = std::make_unique<reference::FirstPaintProbe>(widget, options.probeLaunchNs);
    widget.show();
    return QApplication::exec();
}
