#include "platform/defaults/Defaults.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

Defaults& Defaults::standard() {
    static Defaults instance(defaultFilePath());
    return instance;
}

Defaults::Defaults(const QString& filePath)
    : settings_(std::make_unique<QSettings>(filePath, QSettings::IniFormat)) {}

Defaults::~Defaults() = default;

QString Defaults::defaultFilePath() {
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(config).filePath(QStringLiteral("Zorvane Prompts/defaults.ini"));
}

QVariant Defaults::value(const QString& key) const {
    std::lock_guard lock(mutex_);
    if (auto it = arguments_.constFind(key); it != arguments_.constEnd())
        return *it;
    return settings_->value(key);
}

bool Defaults::contains(const QString& key) const {
    std::lock_guard lock(mutex_);
    return arguments_.contains(key) || settings_->contains(key);
}

std::optional<QString> Defaults::string(const QString& key) const {
    const QVariant v = value(key);
    if (!v.isValid() || !v.canConvert<QString>())
        return std::nullopt;
    return v.toString();
}

bool Defaults::boolean(const QString& key, bool fallback) const {
    const QVariant v = value(key);
    if (!v.isValid())
        return fallback;
    // INI files hand booleans back as the strings "true" and "false".
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString().trimmed().toLower();
        if (s == u"true" || s == u"yes" || s == u"1")
            return true;
        if (s == u"false" || s == u"no" || s == u"0" || s.isEmpty())
            return false;
        return fallback;
    }
    return v.toBool();
}

void Defaults::set(const QString& key, const QVariant& value) {
    std::lock_guard lock(mutex_);
    QDir().mkpath(QFileInfo(settings_->fileName()).absolutePath());
    settings_->setValue(key, value);
    settings_->sync();
}

void Defaults::remove(const QString& key) {
    std::lock_guard lock(mutex_);
    settings_->remove(key);
    settings_->sync();
}

void Defaults::setArgument(const QString& key, const QVariant& value) {
    std::lock_guard lock(mutex_);
    arguments_.insert(key, value);
}

void Defaults::clearArguments() {
    std::lock_guard lock(mutex_);
    arguments_.clear();
}

void Defaults::useFile(const QString& filePath) {
    std::lock_guard lock(mutex_);
    settings_->sync();
    settings_ = std::make_unique<QSettings>(filePath, QSettings::IniFormat);
    arguments_.clear();
}

QString Defaults::filePath() const {
    std::lock_guard lock(mutex_);
    return settings_->fileName();
}

void Defaults::sync() {
    std::lock_guard lock(mutex_);
    settings_->sync();
}
