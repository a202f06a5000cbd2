#include "platform/paths/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMutex>

namespace {

QString xdg(const char* variable, const char* fallbackUnderHome) {
    const QString value = qEnvironmentVariable(variable);
    // The XDG rules ignore relative paths.
    if (!value.isEmpty() && QDir::isAbsolutePath(value))
        return QDir::cleanPath(value);
    return QDir::cleanPath(Paths::home() + QLatin1Char('/') + QLatin1String(fallbackUnderHome));
}

QMutex overrideMutex;
QString resourcesOverride;

}  // namespace

namespace Paths {

QString home() {
    const QString h = qEnvironmentVariable("HOME");
    return h.isEmpty() ? QDir::homePath() : QDir::cleanPath(h);
}

QString appSupport() {
    return xdg("XDG_DATA_HOME", ".local/share");
}

QString dataFolder() {
    return appSupport() + QStringLiteral("/Zorvane Prompts");
}

QString logs() {
    return xdg("XDG_STATE_HOME", ".local/state");
}

QString config() {
    return xdg("XDG_CONFIG_HOME", ".config");
}

void setResourcesOverride(const QString& folder) {
    QMutexLocker lock(&overrideMutex);
    resourcesOverride = folder;
}

QString resources() {
    {
        QMutexLocker lock(&overrideMutex);
        if (!resourcesOverride.isEmpty())
            return resourcesOverride;
    }
    const QString fromEnv = qEnvironmentVariable("ZV_RESOURCES");
    if (!fromEnv.isEmpty())
        return QDir::cleanPath(fromEnv);
    if (QCoreApplication::instance()) {
        const QString installed = QDir::cleanPath(QCoreApplication::applicationDirPath() +
                                                  QStringLiteral("/../share/zorvane-prompts"));
        if (QFileInfo(installed).isDir())
            return installed;
    }
    return QStringLiteral(ZV_SOURCE_RESOURCES);
}

}  // namespace Paths
