#pragma once

#include "content/Trend.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// "Trends.json" and "trends-update.json".
struct TrendsFile {
    QString updated;  // when the list was made, carried as given
    QList<Trend> items;

    static std::optional<TrendsFile> fromJson(const QJsonValue& value, QString* error = nullptr,
                                              const QString& where = QString());
    QJsonObject toJson() const;

    // The whole document; one bad trend makes it fail.
    static std::optional<TrendsFile> decode(const QByteArray& bytes, QString* error = nullptr);
    QByteArray encode() const;  // compact JSON
};
