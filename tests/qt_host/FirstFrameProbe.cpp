// Measures how soon the program shows its first frame, and its memory then. Run it as
//     qt_first_frame_probe $(date +%s%N)
// on a desktop: it starts the program as the desktop program does, and once the panel's first paint is done
// it prints the milliseconds since that moment and the resident memory, and closes the window.
#include "hosts/qt/DesktopProgram.h"
#include "hosts/qt/FormWindow.h"
#include "hosts/qt/QtHost.h"

#include "src/Program.h"

#include <QApplication>
#include <QFile>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

long long nowNs() {
    using namespace std::chrono;
    return duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
}

QByteArray residentMemory() {
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return "unknown";
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed();
    return "unknown";
}

// Waits for the first paint of the panel; once it has run and the event loop is free again, reports.
class FirstPaintWatch : public QObject {
  public:
    explicit FirstPaintWatch(long long launchedNs) : m_launchedNs(launchedNs) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!m_seen && event->type() == QEvent::Paint && watched->parent() &&
            dynamic_cast<qthost::FormWindow*>(watched->parent())) {
            m_seen = true;
            QTimer::singleShot(0, [this] { report(); });
        }
        return false;
    }

  private:
    void report() const {
        double ms = m_launchedNs > 0 ? double(nowNs() - m_launchedNs) / 1e6 : -1.0;
        std::printf("first frame %.1f ms after launch, resident memory %s\n", ms,
                    residentMemory().constData());
        QApplication::closeAllWindows();
    }

    long long m_launchedNs;
    bool m_seen = false;
};

} // namespace

int main(int argc, char** argv) {
    long long launchedNs = argc > 1 ? std::atoll(argv[1]) : 0;
    QApplication application(argc, argv);
    FirstPaintWatch watch(launchedNs);
    application.installEventFilter(&watch);
    qthost::QtHost host;
    return qthost::RunUntilClosed(host);
}
