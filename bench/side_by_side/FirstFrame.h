#pragma once

// What both reference widgets share: how soon their first frame is on screen and their memory then, printed
// as the program's own probe prints it, and the launch moment from the command line.
#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace reference {

inline long long nowNs() {
    using namespace std::chrono;
    return duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
}

inline QByteArray residentMemory() {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return "unknown";
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed();
    return "unknown";
}

// The options of both widgets: `--probe NS` reports the first frame, counted from NS (ns since the epoch,
// as `date +%s%N` gives), and quits; `--empty` shows the window with nothing drawn and nothing ticking.
struct Options {
    long long probeLaunchNs = 0;
    bool empty = false;

    static Options parse(int argc, char** argv) {
        Options options;
        for (int i = 1; i < argc; ++i) {
            if (std::strcmp(argv[i], "--probe") == 0 && i + 1 < argc)
                options.probeLaunchNs = std::atoll(argv[++i]);
            else if (std::strcmp(argv[i], "--empty") == 0)
                options.empty = true;
        }
        return options;
    }
};

// Once the widget's first paint has run and the event loop is free again, prints and quits.
class FirstPaintProbe : public QObject {
  public:
    FirstPaintProbe(QWidget& widget, long long launchedNs) : m_widget(widget), m_launchedNs(launchedNs) {
        widget.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!m_seen && watched == &m_widget && event->type() == QEvent::Paint) {
            m_seen = true;
            QTimer::singleShot(0, [this] {
                std::printf("first frame %.1f ms after launch, resident memory %s\n",
                            double(nowNs() - m_launchedNs) / 1e6, residentMemory().constData());
                std::fflush(stdout);
                QApplication::quit();
            });
        }
        return false;
    }

  private:
    QWidget& m_widget;
    long long m_launchedNs;
    bool m_seen = false;
};

// The program's panel: the image both widgets show.
inline constexpr int kPanelWidth = 497;
inline constexpr int kPanelHeight = 609;
inline constexpr int kTickMs = 20;

} // namespace reference
