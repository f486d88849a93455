// The session bus connected ahead of the window's show: on a bus of the test's own, the connection is made
// on its own thread and is the very one the application's later calls get. Each test runs in a process of
// its own (as CTest runs them), since Qt keeps the default session bus for the whole process.
#include "hosts/qt/SessionBusAhead.h"

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QProcess>

#include <unistd.h>

namespace qthost_test {
namespace {

// A session bus daemon of the test's own, told to the process as its session bus.
class PrivateSessionBus : public ::testing::Test {
  protected:
    void SetUp() override {
        m_daemon.start("dbus-daemon", {"--session", "--nofork", "--print-address=1"});
        ASSERT_TRUE(m_daemon.waitForStarted(5000)) << "dbus-daemon did not start";
        while (!m_daemon.canReadLine())
            ASSERT_TRUE(m_daemon.waitForReadyRead(5000)) << "dbus-daemon told no address";
        m_address = QString::fromUtf8(m_daemon.readLine().trimmed());
        qputenv("DBUS_SESSION_BUS_ADDRESS", m_address.toUtf8());
    }

    void TearDown() override {
        m_daemon.kill();
        m_daemon.waitForFinished(5000);
    }

    // How many connections this process holds on the bus, as a connection of its own (counted too) sees.
    [[nodiscard]] int connectionsOfThisProcess() const {
        const QDBusConnection observer = QDBusConnection::connectToBus(m_address, "observer");
        const QStringList names = observer.interface()->registeredServiceNames().value();
        int count = 0;
        for (const QString& name : names)
            if (name.startsWith(':') && observer.interface()->servicePid(name).value() == uint(getpid()))
                ++count;
        return count;
    }

  private:
    QProcess m_daemon;
    QString m_address;
};

TEST_F(PrivateSessionBus, TheConnectionMadeAheadIsTheOneTheApplicationGets) {
    { qthost::SessionBusAhead ahead; }
    EXPECT_EQ(connectionsOfThisProcess(), 2) << "the observer and the connection made ahead";

    EXPECT_TRUE(QDBusConnection::sessionBus().isConnected());
    EXPECT_EQ(connectionsOfThisProcess(), 2) << "no second connection of the application's own";
}

TEST(SessionBusAhead, WithNoBusToReachItEndsAndTheProgramGoesOn) {
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/session-bus");
    { qthost::SessionBusAhead ahead; }
    EXPECT_FALSE(QDBusConnection::sessionBus().isConnected());
}

} // namespace
} // namespace qthost_test
