// How soon the program shows its first frame, and its memory then, printed as the reference widgets print
// theirs. Run it as
//     program_first_frame $(date +%s%N)
// on a desktop: it starts the program as the desktop program does, and once the panel's first paint is done
// it prints the milliseconds since that moment and the resident memory, and closes the window.
#include "FirstFrame.h"

#include "hosts/qt/DesktopProgram.h"
#include "hosts/qt/FormWindow.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

// Waits for the first paint of the panel; once it has run and the event loop is free again, reports.
class FirstPaintWatch : public QObject {
  public:
    explicit FirstPaintWatch(long long launchedNs) : m_launchedNs(launchedNs) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!m_seen && event->type() == QEvent::Paint && dynamic_cast<qthost::FormWindow*>(watched)) {
            m_seen = true;
            QTimer::singleShot(0, [this] { report(); });
        }
        return false;
    }

  private:
    void report() const {
        double ms = m_launchedNs > 0 ? double(reference::nowNs() - m_launchedNs) / 1e6 : -1.0;
        std::printf("first frame %.1f ms after launch, resident memory %s\n", ms,
                    reference::residentMemory().constData());
        QApplication::closeAllWindows();
    }

    long long m_launchedNs;
    bool m_seen = false;
};

} // namespace

// The program's own start, with the watch added.
int main(int argc, char** argv) {
    const long long launchedNs = argc > 1 ? std::atoll(argv[1]) : 0;
    FirstPaintWatch watch(launchedNs);
    return qthost::RunOnDesktop(argc, argv, 0,
                                [&watch] { QApplication::instance()->installEventFilter(&watch); });
}
