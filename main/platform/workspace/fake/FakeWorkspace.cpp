#include "platform/workspace/fake/FakeWorkspace.h"

void FakeWorkspace::addApplication(const QString& idOrName, const QString& location) {
    applications_.insert(idOrName, location);
}

bool FakeWorkspace::openURL(const QUrl& url) {
    openedURLs.append(url);
    return true;
}

std::optional<QString> FakeWorkspace::findApplication(const QString& id, const QStringList& names) {
    lookups.append({id, names});
    if (auto it = applications_.constFind(id); it != applications_.constEnd())
        return *it;
    for (const QString& name : names)
        for (auto it = applications_.constBegin(); it != applications_.constEnd(); ++it)
            if (it.key().compare(name, Qt::CaseInsensitive) == 0)
                return it.value();
    return std::nullopt;
}

bool FakeWorkspace::launchApplication(const QString& location) {
    launched.append(location);
    return true;
}
