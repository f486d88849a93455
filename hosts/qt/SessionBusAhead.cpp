#include "SessionBusAhead.h"

#include <QDBusConnection>
#include <QGuiApplication>

namespace qthost {

SessionBusAhead::SessionBusAhead() : m_connecting([this] { connectThenStay(); }) {}

SessionBusAhead::~SessionBusAhead() {
    {
        const std::lock_guard lock(m_mutex);
        m_ending = true;
    }
    m_released.notify_one();
    m_connecting.join();
}

void SessionBusAhead::connectThenStay() {
    // The application's default session bus, the one connection the bridge asks for: Qt keeps it for the
    // whole process, whichever thread made it.
    QDBusConnection::sessionBus();
    std::unique_lock lock(m_mutex);
    m_released.wait(lock, [this] { return m_ending; });
}

bool SessionBusAhead::PlatformConnectsOnShow() {
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"));
}

} // namespace qthost
