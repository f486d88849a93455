#include "FormWindow.h"

#include "PanelView.h"

#include "components/Form.h"

#include <QGuiApplication>
#include <QScreen>

namespace qthost {

FormWindow::FormWindow(components::TForm& form) : m_form(form), m_view(new PanelView(form)) {
    setWindowTitle(QString::fromStdString(form.Caption));
    // No frame of its own: the viewport is the whole client area, and the panel sits at its origin.
    setFrameShape(QFrame::NoFrame);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWidgetResizable(false);

    QPalette palette = viewport()->palette();
    components::TColor color = form.Color;
    palette.setColor(QPalette::Window, QColor(color.red(), color.green(), color.blue()));
    viewport()->setPalette(palette);
    viewport()->setBackgroundRole(QPalette::Window);
    viewport()->setAutoFillBackground(true);

    // Sized before the view goes in, so the scroll bars are worked out for the final size: no scroll bar
    // shows for a moment when the window opens.
    resize(m_view->size());
    setWidget(m_view);
}

void FormWindow::moveToDesignedPlace() {
    // The designed place is the outer window's top-left corner, as move() takes it for a top-level window.
    // A platform that places windows itself ignores it.
    const components::Rect& designed = m_form.DesignedBounds;
    if (designed.isEmpty())
        return;
    QScreen* screen = QGuiApplication::screenAt({designed.x, designed.y});
    if (screen && screen->availableGeometry().contains(designed.x, designed.y))
        move(designed.x, designed.y);
}

} // namespace qthost
