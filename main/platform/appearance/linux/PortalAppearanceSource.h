#pragma once

#include "platform/appearance/AppearanceSource.h"

#include <QDBusConnection>
#include <QDBusVariant>
#include <QObject>

// The desktop's settings through the XDG desktop portal
// (org.freedesktop.portal.Settings): "color-scheme" of the
// "org.freedesktop.appearance" namespace (1 means dark), and GNOME's
// "enable-animations" of "org.gnome.desktop.interface" (false means keep
// still). Read once when made and followed through SettingChanged. Without a
// session bus or a portal the desktop counts as light and animated.
class PortalAppearanceSource : public QObject, public AppearanceSource {
    Q_OBJECT
public:
    explicit PortalAppearanceSource(QDBusConnection bus = QDBusConnection::sessionBus());

    bool prefersDark() const override { return dark_; }
    bool reducesMotion() const override { return still_; }
    void setOnChange(std::function<void()> handler) override { onChange_ = std::move(handler); }

private Q_SLOTS:
    void settingChanged(const QString& space, const QString& key, const QDBusVariant& value);

private:
    QVariant read(const QString& space, const QString& key) const;
    bool apply(const QString& space, const QString& key, const QVariant& value);

    QDBusConnection bus_;
    bool dark_ = false;
    bool still_ = false;
    std::function<void()> onChange_;
};
