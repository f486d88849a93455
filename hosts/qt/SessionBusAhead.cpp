#include "SessionBusAhead.h"

#include <QDBusConnection>
#include <QGuiApplication>

namespace qthost {

SessionBusAhead::SessionBusAhead()
    : m_connecting([] {
          // The application's default session bus, the one connection the bridge asks for: Qt keeps it for
          // the whole process, whichever thread made it.
          QDBusConnection::sessionBus();
      }) {}

SessionBusAhead::~SessionBusAhead() {
    m_connecting.join();
}

bool SessionBusAhead::PlatformConnectsOnShow() {
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"));
}

} // namespace qthost
