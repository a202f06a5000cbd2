#include "vocabulary/AppConfig.h"

#include "platform/defaults/Defaults.h"

namespace {
const QString builtInWebsite = QStringLiteral("https://zorvane.com");
const QString builtInTeamID = QStringLiteral("7ZV2QP4M8K");
}  // namespace

namespace AppConfig {

QString website() {
    QString address = Defaults::standard().string(websiteKey).value_or(QString()).trimmed();
    if (address.isEmpty())
        address = builtInWebsite;
    while (address.endsWith(QLatin1Char('/')))
        address.chop(1);
    return address;
}

QString appleTeamID() {
    const QString stored = Defaults::standard().string(teamIDKey).value_or(QString()).trimmed();
    return stored.isEmpty() ? builtInTeamID : stored;
}

}  // namespace AppConfig
