#include "content/Library.h"

#include "platform/paths/Paths.h"

#include <QFileInfo>
#include <QMutex>

namespace {
QMutex pathsMutex;
QString folderOverride;
std::optional<std::optional<QString>> resourcesOverride;
}  // namespace

namespace Library {

QString folder() {
    QMutexLocker lock(&pathsMutex);
    return folderOverride.isEmpty() ? Paths::dataFolder() : folderOverride;
}

void setFolder(const QString& path) {
    QMutexLocker lock(&pathsMutex);
    folderOverride = path;
}

std::optional<QString> resources() {
    {
        QMutexLocker lock(&pathsMutex);
        if (resourcesOverride)
            return *resourcesOverride;
    }
    const QString path = Paths::resources();
    if (!QFileInfo(path).isDir())
        return std::nullopt;
    return path;
}

void setResources(const std::optional<QString>& path) {
    QMutexLocker lock(&pathsMutex);
    resourcesOverride = path;
}

}  // namespace Library
