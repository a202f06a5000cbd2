#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

// One scheduled change of a model's base prices (dollars per million tokens).
struct PriceChange {
    QString from;  // first day the new prices hold, "yyyy-MM-dd"
    double input = 0;
    double output = 0;
    std::optional<double> cachedInput;  // nothing: a quarter of the new input price

    static std::optional<PriceChange> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;

    friend bool operator==(const PriceChange&, const PriceChange&) = default;
};
