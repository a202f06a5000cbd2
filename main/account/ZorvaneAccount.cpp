#include "account/ZorvaneAccount.h"

#include <QHostAddress>

ZorvaneAccount& ZorvaneAccount::shared() {
    static ZorvaneAccount instance;
    return instance;
}

std::optional<QString> ZorvaneAccount::authorization() const {
    return std::nullopt;  // signed out until the account store exists
}

std::optional<QString> ZorvaneAccount::authorization(const QUrl& url) const {
    if (!mayCarryToken(url))
        return std::nullopt;
    return authorization();
}

std::optional<QString> ZorvaneAccount::displayName() const {
    return std::nullopt;
}

bool ZorvaneAccount::mayCarryToken(const QUrl& url) {
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == u"https")
        return true;
    if (scheme != u"http")
        return false;
    const QString host = url.host();
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}
