#pragma once

#include "content/PriceChange.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The API prices of one model, in US dollars per million tokens.
struct ModelPrice {
    QString id;      // the vendor's model identifier, unique in a table
    QString name;    // display name; what rounds record and advice shows
    QString vendor;  // "anthropic", "openai" or "google"
    double input = 0;
    double output = 0;                  // thinking tokens are charged at this price too
    int tier = 2;                       // 3 the strongest, 2 standard, 1 small
    QStringList aliases;                // lower-case fragments of a chat's model label
    std::optional<double> cachedInput;  // nothing: a quarter of the input price
    std::optional<qint64> longFrom;     // prompt size above which long-context prices apply
    std::optional<double> longInput;
    std::optional<double> longOutput;
    std::optional<double> longCached;
    std::optional<QList<PriceChange>> changes;
    std::optional<double> tokensPerSecond;  // thinking speed; nothing: 40

    static std::optional<ModelPrice> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;

    friend bool operator==(const ModelPrice&, const ModelPrice&) = default;
};
