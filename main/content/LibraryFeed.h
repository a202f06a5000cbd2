#pragma once

#include "content/Template.h"
#include "content/Trend.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace Library {

// The body of the web service's content feed; only ever read.
struct Feed {
    QString updated;  // becomes the `updated` of "trends-update.json"
    QList<Trend> trends;
    QList<Template> templates;

    static std::optional<Feed> fromJson(const QJsonValue& value, QString* error = nullptr,
                                        const QString& where = QString());
    static std::optional<Feed> decode(const QByteArray& bytes, QString* error = nullptr);
};

}  // namespace Library
