#include "support/TestEnvironment.h"

#include "platform/defaults/Defaults.h"

#include <QDir>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>

namespace {
std::unique_ptr<QTemporaryDir> folder;

void setEnv(const char* name, const QString& value) {
    qputenv(name, value.toUtf8());
}
}  // namespace

namespace TestEnvironment {

void install() {
    folder = std::make_unique<QTemporaryDir>();
    folder->setAutoRemove(true);
    const QString root = folder->path();
    setEnv("HOME", root);
    setEnv("XDG_CONFIG_HOME", root + QStringLiteral("/.config"));
    setEnv("XDG_DATA_HOME", root + QStringLiteral("/.local/share"));
    setEnv("XDG_STATE_HOME", root + QStringLiteral("/.local/state"));
    setEnv("XDG_CACHE_HOME", root + QStringLiteral("/.cache"));
    reset();
}

QString home() {
    return folder ? folder->path() : QString();
}

void reset() {
    QDir dir(home());
    for (const QString& entry : dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        QFileInfo info(dir.filePath(entry));
        if (info.isDir() && !info.isSymLink())
            QDir(info.filePath()).removeRecursively();
        else
            QFile::remove(info.filePath());
    }
    Defaults::standard().useFile(Defaults::defaultFilePath());
}

QString shotsFolder() {
    QString path = qEnvironmentVariable("ZV_SHOTS_DIR");
    if (path.isEmpty())
        path = QStringLiteral(ZV_SOURCE_RESOURCES "/../build/shots");
    QDir().mkpath(path);
    return QDir::cleanPath(path);
}

}  // namespace TestEnvironment
