#pragma once

#include <QString>
#include <QUrl>

#include <optional>

// The signed-in account, as far as the web service's requests need it.
// Until sign-in arrives the program is always signed out: every request goes
// unsigned through authorization(url).
class ZorvaneAccount {
public:
    static ZorvaneAccount& shared();

    // "Bearer <token>" when a token is stored, else nothing.
    std::optional<QString> authorization() const;

    // The header value for a request to `url`: a token only ever travels over
    // https, or plain http to a loopback address (the tests' stub server).
    std::optional<QString> authorization(const QUrl& url) const;

    // The account holder's display name, when the account knows one.
    std::optional<QString> displayName() const;

    // Whether a bearer token may be sent to this address.
    static bool mayCarryToken(const QUrl& url);

private:
    ZorvaneAccount() = default;
};
