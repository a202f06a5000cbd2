#include "platform/languages/SystemLanguages.h"

#include <QLocale>
#include <QMutex>

namespace {
QMutex mutex;
std::optional<QStringList> override;
}  // namespace

namespace SystemLanguages {

QStringList preferred() {
    {
        QMutexLocker lock(&mutex);
        if (override)
            return *override;
    }
    // An unset or "C" locale leaves the list empty.
    QStringList list;
    for (const QString& tag : QLocale::system().uiLanguages()) {
        if (tag != u"C" && tag != u"POSIX")
            list << tag;
    }
    return list;
}

void setOverride(std::optional<QStringList> languages) {
    QMutexLocker lock(&mutex);
    override = std::move(languages);
}

}  // namespace SystemLanguages
