#include "content/TrendsFile.h"

#include "content/CatalogueFields.h"

#include <QJsonArray>

std::optional<TrendsFile> TrendsFile::fromJson(const QJsonValue& value, QString* error,
                                               const QString& where) {
    CatalogueFields json(value, error, where);
    TrendsFile file;
    file.updated = json.text(QStringLiteral("updated"));
    file.items = json.list<Trend>(QStringLiteral("items"), Trend::fromJson);
    if (!json.ok())
        return std::nullopt;
    return file;
}

QJsonObject TrendsFile::toJson() const {
    QJsonArray list;
    for (const Trend& trend : items)
        list.append(trend.toJson());
    return QJsonObject{{QStringLiteral("updated"), updated}, {QStringLiteral("items"), list}};
}

std::optional<TrendsFile> TrendsFile::decode(const QByteArray& bytes, QString* error) {
    const std::optional<QJsonObject> object = CatalogueFields::documentObject(bytes, error);
    if (!object)
        return std::nullopt;
    return fromJson(*object, error);
}

QByteArray TrendsFile::encode() const {
    return CatalogueFields::compact(toJson());
}
