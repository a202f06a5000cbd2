// The display-side platform layers: the portal's appearance settings over a
// private session bus, symbols by name, and announcements.

#include "platform/announcer/Announcer.h"
#include "platform/announcer/fake/AnnouncementRecorder.h"
#include "platform/appearance/Appearance.h"
#include "platform/appearance/linux/PortalAppearanceSource.h"
#include "platform/desktop/DesktopBackends.h"
#include "platform/symbols/Symbols.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QProcess>
#include <QTest>
#include <QThread>
#include <QWidget>

#include <memory>

#include <gtest/gtest.h>

namespace {

// The settings half of an XDG desktop portal, answering from a table.
class FakePortal : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    QHash<QString, QVariant> values;  // "namespace key" -> value

public Q_SLOTS:
    QDBusVariant ReadOne(const QString& space, const QString& key) {
        const auto it = values.constFind(space + QLatin1Char(' ') + key);
        if (it == values.cend()) {
            sendErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"),
                           QStringLiteral("no such setting"));
            return {};
        }
        return QDBusVariant(*it);
    }

Q_SIGNALS:
    void SettingChanged(const QString& space, const QString& key, const QDBusVariant& value);
};

// A session bus of the test's own, with the fake portal served from a thread
// of its own (the program's reads block the main thread).
class PrivateBus {
public:
    PrivateBus() {
        daemon.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                                     QStringLiteral("--print-address=1")});
        if (!daemon.waitForStarted(5000) || !daemon.waitForReadyRead(5000))
            return;
        address = QString::fromUtf8(daemon.readLine()).trimmed();
        portalThread.start();
        portal.moveToThread(&portalThread);
        QMetaObject::invokeMethod(
            &portal,
            [this] {
                QDBusConnection served = QDBusConnection::connectToBus(address, QStringLiteral("portal"));
                served.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &portal,
                                      QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals);
                served.registerService(QStringLiteral("org.freedesktop.portal.Desktop"));
            },
            Qt::BlockingQueuedConnection);
    }
    ~PrivateBus() {
        // The portal leaves the bus, and comes home, in its own thread.
        QThread* home = QThread::currentThread();
        if (portalThread.isRunning())
            QMetaObject::invokeMethod(
                &portal,
                [this, home] {
                    QDBusConnection(QStringLiteral("portal"))
                        .unregisterObject(QStringLiteral("/org/freedesktop/portal/desktop"));
                    QDBusConnection::disconnectFromBus(QStringLiteral("portal"));
                    portal.moveToThread(home);
                },
                Qt::BlockingQueuedConnection);
        QDBusConnection::disconnectFromBus(QStringLiteral("program"));
        portalThread.quit();
        portalThread.wait();
        daemon.kill();
        daemon.waitForFinished();
    }
    QDBusConnection program() { return QDBusConnection::connectToBus(address, QStringLiteral("program")); }
    void change(const QString& space, const QString& key, const QVariant& value) {
        QMetaObject::invokeMethod(
            &portal,
            [=, this] {
                portal.values.insert(space + QLatin1Char(' ') + key, value);
                Q_EMIT portal.SettingChanged(space, key, QDBusVariant(value));
            },
            Qt::BlockingQueuedConnection);
    }

    QProcess daemon;
    QString address;
    QThread portalThread;
    FakePortal portal;
};

TEST(DesktopLayersTest, ThePortalsColourSchemeAndAnimationSettingAreReadAndFollowed) {
    PrivateBus bus;
    ASSERT_FALSE(bus.address.isEmpty()) << "dbus-daemon did not start";
    bus.portal.values.insert(QStringLiteral("org.freedesktop.appearance color-scheme"), 1u);
    bus.portal.values.insert(QStringLiteral("org.gnome.desktop.interface enable-animations"), false);

    auto source = std::make_unique<PortalAppearanceSource>(bus.program());
    EXPECT_TRUE(source->prefersDark());
    EXPECT_TRUE(source->reducesMotion());

    int changes = 0;
    Appearance::shared().useSource(std::move(source));
    QObject::connect(&Appearance::shared(), &Appearance::effectiveChanged,
                     [&](Appearance::Mode) { ++changes; });
    EXPECT_TRUE(Appearance::shared().isDark());

    bus.change(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"), 2u);
    EXPECT_TRUE(QTest::qWaitFor([&] { return changes == 1; }, 3000));
    EXPECT_FALSE(Appearance::shared().isDark());
    bus.change(QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("enable-animations"), true);
    EXPECT_TRUE(QTest::qWaitFor([] { return !Appearance::shared().reducesMotion(); }, 3000));

    Appearance::shared().useSource(nullptr);
    QObject::disconnect(&Appearance::shared(), nullptr, nullptr, nullptr);
}

TEST(DesktopLayersTest, WithoutASettingOrABusTheDesktopIsLightAndAnimated) {
    PrivateBus bus;
    ASSERT_FALSE(bus.address.isEmpty());
    PortalAppearanceSource quiet(bus.program());
    EXPECT_FALSE(quiet.prefersDark());
    EXPECT_FALSE(quiet.reducesMotion());

    PortalAppearanceSource absent(QDBusConnection(QStringLiteral("never-connected")));
    EXPECT_FALSE(absent.prefersDark());
    EXPECT_FALSE(absent.reducesMotion());
}

TEST(DesktopLayersTest, SymbolsMapKnownNamesOnly) {
    EXPECT_EQ(Symbols::iconName(QStringLiteral("checkmark.circle.fill")),
              QStringLiteral("check_circle-fill"));
    EXPECT_EQ(Symbols::iconName(QStringLiteral("checkmark.circle.fil")), std::nullopt);
    EXPECT_EQ(Symbols::file(QStringLiteral("")), std::nullopt);
    EXPECT_TRUE(Symbols::symbolNames().contains(QStringLiteral("sparkles")));
    EXPECT_LE(Symbols::iconNames().size(), Symbols::symbolNames().size());
}

TEST(DesktopLayersTest, AnnouncementsReachTheInstalledBackEnd) {
    const DesktopBackends::Fakes fakes = DesktopBackends::installFakes();
    QWidget toast;
    Announcer::announce(QStringLiteral("Copied"), &toast);
    Announcer::announce(QStringLiteral("   "));  // nothing to say
    Announcer::announce(QStringLiteral("تم النسخ"));
    EXPECT_EQ(fakes.announcements->texts(),
              (QStringList{QStringLiteral("Copied"), QStringLiteral("تم النسخ")}));
    EXPECT_EQ(fakes.announcements->announcements().front().source, &toast);

    // The desktop's back end runs without an assistive technology listening.
    Announcer::useBackend(nullptr);
    Announcer::announce(QStringLiteral("Saved"), &toast);
}

}  // namespace

#include "DesktopLayersTest.moc"
