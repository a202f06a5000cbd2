#include "platform/appearance/linux/PortalAppearanceSource.h"

#include <QDBusArgument>
#include <QDBusMessage>

namespace {
const QString service = QStringLiteral("org.freedesktop.portal.Desktop");
const QString path = QStringLiteral("/org/freedesktop/portal/desktop");
const QString interface = QStringLiteral("org.freedesktop.portal.Settings");
const QString appearanceSpace = QStringLiteral("org.freedesktop.appearance");
const QString schemeKey = QStringLiteral("color-scheme");
const QString gnomeSpace = QStringLiteral("org.gnome.desktop.interface");
const QString animationsKey = QStringLiteral("enable-animations");
// A portal that does not answer must not hold up the start of the program.
constexpr int replyTimeoutMs = 800;

// The portal's Read wraps the value in a second variant; ReadOne does not.
QVariant unwrap(QVariant value) {
    while (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    if (value.userType() == qMetaTypeId<QDBusArgument>()) {
        const auto argument = value.value<QDBusArgument>();
        if (argument.currentType() == QDBusArgument::VariantType) {
            QDBusVariant inner;
            argument >> inner;
            return unwrap(inner.variant());
        }
    }
    return value;
}
}  // namespace

PortalAppearanceSource::PortalAppearanceSource(QDBusConnection bus) : bus_(std::move(bus)) {
    if (!bus_.isConnected())
        return;
    apply(appearanceSpace, schemeKey, read(appearanceSpace, schemeKey));
    apply(gnomeSpace, animationsKey, read(gnomeSpace, animationsKey));
    bus_.connect(service, path, interface, QStringLiteral("SettingChanged"), this,
                 SLOT(settingChanged(QString, QString, QDBusVariant)));
}

QVariant PortalAppearanceSource::read(const QString& space, const QString& key) const {
    for (const char* method : {"ReadOne", "Read"}) {
        QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, QLatin1String(method));
        call << space << key;
        const QDBusMessage reply = bus_.call(call, QDBus::Block, replyTimeoutMs);
        if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty())
            return unwrap(reply.arguments().constFirst());
        // An unknown method means an older portal: try Read. Any other error
        // (no portal, no such setting) ends the look-up.
        if (reply.errorName() != QLatin1String("org.freedesktop.DBus.Error.UnknownMethod"))
            return {};
    }
    return {};
}

bool PortalAppearanceSource::apply(const QString& space, const QString& key, const QVariant& value) {
    if (!value.isValid())
        return false;
    if (space == appearanceSpace && key == schemeKey) {
        const bool dark = value.toUInt() == 1;
        const bool changed = dark != dark_;
        dark_ = dark;
        return changed;
    }
    if (space == gnomeSpace && key == animationsKey) {
        const bool still = !value.toBool();
        const bool changed = still != still_;
        still_ = still;
        return changed;
    }
    return false;
}

void PortalAppearanceSource::settingChanged(const QString& space, const QString& key,
                                            const QDBusVariant& value) {
    if (apply(space, key, unwrap(value.variant())) && onChange_)
        onChange_();
}
