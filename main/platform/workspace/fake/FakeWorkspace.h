#pragma once

#include "platform/workspace/Workspace.h"

#include <QList>
#include <QMap>

// A workspace for tests: installed applications are scripted, and every
// request is recorded instead of carried out.
class FakeWorkspace : public Workspace {
public:
    struct Lookup {
        QString id;
        QStringList names;
        friend bool operator==(const Lookup&, const Lookup&) = default;
    };

    // Makes findApplication give `location` for this id or (ignoring case) this name.
    void addApplication(const QString& idOrName, const QString& location);

    bool openURL(const QUrl& url) override;
    std::optional<QString> findApplication(const QString& id, const QStringList& names) override;
    bool launchApplication(const QString& location) override;

    QList<QUrl> openedURLs;  // in the order asked
    QList<Lookup> lookups;   // every findApplication call
    QStringList launched;    // locations, in the order asked

private:
    QMap<QString, QString> applications_;
};
