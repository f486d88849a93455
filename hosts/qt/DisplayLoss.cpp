#include "DisplayLoss.h"

#include "desktop/About.h"

#include <QGuiApplication>
#include <QString>

#include <cstdio>
#include <xcb/xcb.h>

namespace qthost {

namespace {

// Qt's message handler is one plain function for the whole process, so what it needs lives here.
QtMessageHandler previousHandler = nullptr;
xcb_connection_t* watchedConnection = nullptr;
bool lossSaid = false;

// Qt's X11 plugin finds the connection broken on its next look at it, warns, and exits: any message while the
// connection is broken is of its end.
void watchMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (watchedConnection == nullptr || xcb_connection_has_error(watchedConnection) == 0) {
        previousHandler(type, context, text);
        return;
    }
    if (lossSaid)
        return;
    lossSaid = true;
    std::fprintf(stderr, "%s: the connection to the display was lost\n", about::kProgramName);
    std::fflush(stderr);
}

xcb_connection_t* qtConnection() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

} // namespace

DisplayLoss::DisplayLoss() {
    watchedConnection = qtConnection();
    if (watchedConnection != nullptr)
        previousHandler = qInstallMessageHandler(watchMessage);
}

DisplayLoss::~DisplayLoss() {
    if (watchedConnection != nullptr)
        qInstallMessageHandler(previousHandler);
    watchedConnection = nullptr;
}

} // namespace qthost
