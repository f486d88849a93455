#include "FormWindow.h"

#include "QtGeometry.h"

#include "components/HostWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>

#include <optional>

namespace qthost {

namespace {

// A scroll bar's value, 0 for a bar never made.
int valueOf(const QScrollBar* bar) {
    return bar ? bar->value() : 0;
}

void placeBar(QScrollBar& bar, const QRect& place, int maximum, int pageStep, bool shown) {
    bar.setGeometry(place);
    bar.setRange(0, maximum);
    bar.setPageStep(pageStep);
    bar.setVisible(shown);
}

} // namespace

FormWindow::FormWindow(components::HostWindow& window) : PanelView(window, nullptr), m_window(window) {
    setWindowTitle(QString::fromStdString(window.Title()));
    // The panel sits at the client area's top-left, its scroll bars right and below, in either direction.
    setLayoutDirection(Qt::LeftToRight);
    // Focus for the keys that scroll, as in any scrolling window.
    setFocusPolicy(Qt::StrongFocus);
}

FormWindow::~FormWindow() = default;

QScrollBar* FormWindow::horizontalScrollBar() {
    return m_horizontal ? m_horizontal : (m_horizontal = makeBar(Qt::Horizontal));
}

QScrollBar* FormWindow::verticalScrollBar() {
    return m_vertical ? m_vertical : (m_vertical = makeBar(Qt::Vertical));
}

QScrollBar* FormWindow::makeBar(Qt::Orientation orientation) {
    auto* bar = new QScrollBar(orientation, this);
    bar->setRange(0, 0);
    bar->setSingleStep(components::kScrollLine);
    bar->hide();
    connect(bar, &QScrollBar::valueChanged, this, [this] { scrolled(); });
    return bar;
}

components::Rect FormWindow::availableArea() const {
    QScreen* where = screen() ? screen() : QGuiApplication::primaryScreen();
    return where ? toRect(where->availableGeometry()) : components::Rect{};
}

void FormWindow::open() {
    takeScreen();
    const components::Rect opening = m_window.OpeningClientArea(availableArea(), {});
    resize(opening.width, opening.height);
    // The opening place is the outer window's top-left corner, as move() takes it for a top-level window. A
    // platform that places windows itself ignores it.
    move(opening.x, opening.y);
    layOutScrollBars();
    show();
    // A window manager frames the window only after it is shown, and tells the frame's size later still: the
    // fit waits for the first move or resize that comes with a frame, if there is none yet.
    fitFrame();
    m_framePending = !hasFrame();
}

bool FormWindow::hasFrame() const {
    return frameGeometry() != geometry();
}

void FormWindow::fitFrame() {
    // Where the frame pushes the window past the screen's edge, the window moves, and shrinks if need be, to
    // lie within the screen.
    const components::Rect available = availableArea();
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

void FormWindow::takeScreen() {
    const double ratio = devicePixelRatioF();
    const components::Rect available = availableArea();
    m_window.SetScreen(ratio, ratio, {available.width, available.height});
}

void FormWindow::adaptToScreen() {
    takeScreen();
    // The size the layer gives the window on this screen, within the screen's area for windows.
    const components::Size client = m_window.ClientSizeOnScreen();
    resize(client.width, client.height);
    layOutScrollBars();
    update();
}

void FormWindow::layOutScrollBars() {
    if (m_layingOut)
        return;
    m_layingOut = true;
    const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const components::ScrollGeometry geometry =
        m_window.LayoutScrolling({width(), height()}, {extent, extent});
    const components::Size view = geometry.viewport;
    setViewArea({0, 0, view.width, view.height});
    // A bar is made only once it is needed; once made, it is kept in step, hidden or not.
    if (geometry.horizontal || m_horizontal)
        placeBar(*horizontalScrollBar(), {0, view.height, view.width, extent}, geometry.maxX, view.width,
                 geometry.horizontal);
    if (geometry.vertical || m_vertical)
        placeBar(*verticalScrollBar(), {view.width, 0, extent, view.height}, geometry.maxY, view.height,
                 geometry.vertical);
    m_window.SetScrollPosition(valueOf(m_horizontal), valueOf(m_vertical));
    m_layingOut = false;
}

void FormWindow::scrolled() {
    m_window.SetScrollPosition(valueOf(m_horizontal), valueOf(m_vertical));
    update();
}

void FormWindow::present(const components::Showing& showing) {
    QRegion region;
    for (const components::FramePut& put : showing.puts)
        region += toQRect(m_window.UnitsCovering(put.target));
    redraw(region);
}

void FormWindow::followScrollPosition() {
    const components::TPoint at = m_window.ScrollPosition();
    if (m_horizontal)
        m_horizontal->setValue(at.X);
    if (m_vertical)
        m_vertical->setValue(at.Y);
    update();
}

void FormWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layOutScrollBars();
}

// The wheel and the keys scroll as the layer says; Qt counts a turn up and left as positive. A notch scrolls
// the lines the system's setting asks for, read at each turn since the setting may change while the program
// runs.
void FormWindow::wheelEvent(QWheelEvent* event) {
    const int linesPerNotch = QApplication::wheelScrollLines();
    if (linesPerNotch != m_wheelLines) {
        m_wheelLines = linesPerNotch;
        m_window.SetWheelStep(linesPerNotch);
    }
    const QPoint turn = event->angleDelta();
    if (m_window.Wheel(-turn.x(), -turn.y()))
        followScrollPosition();
    event->accept();
}

namespace {

// The layer's key for a Qt key press, with Shift and the system's repeat: Shift only with Tab (Qt calls
// Shift+Tab Backtab), no other modifier but the keypad's.
std::optional<components::KeyPress> layerKey(const QKeyEvent& event) {
    static constexpr struct {
        int qtKey;
        components::Key key;
    } kKeys[] = {{Qt::Key_Up, components::Key::Up},         {Qt::Key_Down, components::Key::Down},
                 {Qt::Key_Left, components::Key::Left},     {Qt::Key_Right, components::Key::Right},
                 {Qt::Key_PageUp, components::Key::PageUp}, {Qt::Key_PageDown, components::Key::PageDown},
                 {Qt::Key_Home, components::Key::Home},     {Qt::Key_End, components::Key::End},
                 {Qt::Key_Tab, components::Key::Tab},       {Qt::Key_Backtab, components::Key::Tab},
                 {Qt::Key_Escape, components::Key::Escape}};
    const bool tab = event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab;
    const Qt::KeyboardModifiers allowed = Qt::KeypadModifier | (tab ? Qt::ShiftModifier : Qt::NoModifier);
    if (event.modifiers() & ~allowed)
        return std::nullopt;
    for (const auto& entry : kKeys)
        if (event.key() == entry.qtKey)
            return components::KeyPress(entry.key)
                .Shifted(event.key() == Qt::Key_Backtab || (event.modifiers() & Qt::ShiftModifier))
                .Repeated(event.isAutoRepeat());
    return std::nullopt;
}

} // namespace

// The layer decides what a key does: the focus, a step of an up-down, or scrolling.
bool FormWindow::passKey(QKeyEvent& event) {
    const std::optional<components::KeyPress> press = layerKey(event);
    if (!press || !m_window.KeyDown(*press))
        return false;
    followScrollPosition();
    event.accept();
    return true;
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
    if (!passKey(*event))
        QWidget::keyPressEvent(event);
}

bool FormWindow::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
        // Qt moves its own focus with Tab before the key reaches keyPressEvent: the layer has it first.
        if (auto* key = static_cast<QKeyEvent*>(event);
            (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) && passKey(*key))
            return true;
        break;
    case QEvent::WindowDeactivate:
    case QEvent::WindowBlocked:
        // Another window took the mouse: a held button counts as let go elsewhere.
        m_window.WindowHidden();
        break;
    case QEvent::WindowStateChange:
        if (isMinimized())
            m_window.WindowHidden();
        break;
    case QEvent::ScreenChangeInternal:
        // Qt tells of the new screen while it still applies the move that brought the window there, and
        // that move's geometry, at the old screen's size, comes after: the layer learns the screen at once,
        // the window takes its new size once the move is done.
        takeScreen();
        QMetaObject::invokeMethod(
            this, [this] { adaptToScreen(); }, Qt::QueuedConnection);
        break;
    case QEvent::Move:
    case QEvent::Resize:
        if (m_framePending && isVisible() && hasFrame()) {
            m_framePending = false; // before the fit, whose own move and resize come back here
            fitFrame();
        }
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void FormWindow::closeEvent(QCloseEvent* event) {
    m_window.Close();
    event->accept();
}

void FormWindow::hideEvent(QHideEvent* event) {
    m_window.WindowHidden();
    QWidget::hideEvent(event);
}

} // namespace qthost
