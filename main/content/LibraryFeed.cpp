#include "content/LibraryFeed.h"

#include "content/CatalogueFields.h"

namespace Library {

std::optional<Feed> Feed::fromJson(const QJsonValue& value, QString* error, const QString& where) {
    CatalogueFields json(value, error, where);
    Feed feed;
    feed.updated = json.text(QStringLiteral("updated"));
    feed.trends = json.list<Trend>(QStringLiteral("trends"), Trend::fromJson);
    feed.templates = json.list<Template>(QStringLiteral("templates"), Template::fromJson);
    if (!json.ok())
        return std::nullopt;
    return feed;
}

std::optional<Feed> Feed::decode(const QByteArray& bytes, QString* error) {
    const std::optional<QJsonObject> object = CatalogueFields::documentObject(bytes, error);
    if (!object)
        return std::nullopt;
    return fromJson(*object, error);
}

}  // namespace Library
