#pragma once

#include "components/DrawingTypes.h"
#include "drawing/Geometry.h"

#include "components/Host.h"

#include "PanelView.h"

#include <QWidget>

#include <span>

class QKeyEvent;
class QScrollBar;

namespace components {
class HostWindow;
}

namespace qthost {

// The main form's top-level window: the view of the panel at the client area's top-left whatever the layout
// direction, and scroll bars right and below it when the client area is smaller than the panel. The layer
// decides the scale, the scroll bars and what beyond the panel shows; only the areas the layer presents are
// drawn again.
class FormWindow : public PanelView {
  public:
    explicit FormWindow(components::HostWindow& window);
    ~FormWindow() override;

    // Sizes the window for the whole panel, places it as the layer says for the screen, and shows it.
    void open();
    // A paint's rectangles of the frame, to put on screen.
    void present(const components::Showing& showing);
    [[nodiscard]] components::HostWindow& hostWindow() const { return m_window; }

    // The widget that shows the panel and takes its input: the window itself, the panel in its viewArea().
    [[nodiscard]] QWidget* viewport() { return this; }
    // The scroll bars, made when first needed (most windows never need them); hidden while the panel fits.
    QScrollBar* horizontalScrollBar();
    QScrollBar* verticalScrollBar();

  protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    // Tells the layer the screen's density and area: the layer picks the factor.
    void takeScreen();
    // Follows the screen's density: the layer picks the factor, and the scroll bars are laid out again.
    void adaptToScreen();
    void layOutScrollBars();
    // Keeps the window and its frame within the screen's area for windows.
    void fitFrame();
    // Whether the window manager's frame around the window is known (none is, until it has framed it).
    [[nodiscard]] bool hasFrame() const;
    QScrollBar* makeBar(Qt::Orientation orientation);
    void scrolled();
    // Hands a key press to the layer; returns whether it took it.
    bool passKey(QKeyEvent& event);
    // Moves the bars to the layer's scroll position after the wheel or a key moved it.
    void followScrollPosition();
    // The screen's area for windows, in window units.
    [[nodiscard]] components::Rect availableArea() const;

    components::HostWindow& m_window;
    int m_wheelLines = -1; // the system's lines per notch as last handed to the layer; none yet
    QScrollBar* m_horizontal = nullptr;
    QScrollBar* m_vertical = nullptr;
    bool m_layingOut = false;
    bool m_framePending = false; // shown, and the frame not yet fitted to the screen
};

} // namespace qthost
