#include "content/LibraryFile.h"

#include "content/CatalogueFields.h"

#include <QJsonArray>

std::optional<LibraryFile> LibraryFile::fromJson(const QJsonValue& value, QString* error,
                                                 const QString& where) {
    CatalogueFields json(value, error, where);
    LibraryFile file;
    file.version = json.integer(QStringLiteral("version"));
    file.templates = json.list<Template>(QStringLiteral("templates"), Template::fromJson);
    if (!json.ok())
        return std::nullopt;
    return file;
}

QJsonObject LibraryFile::toJson() const {
    QJsonArray list;
    for (const Template& t : templates)
        list.append(t.toJson());
    return QJsonObject{{QStringLiteral("version"), version}, {QStringLiteral("templates"), list}};
}

std::optional<LibraryFile> LibraryFile::decode(const QByteArray& bytes, QString* error) {
    const std::optional<QJsonObject> object = CatalogueFields::documentObject(bytes, error);
    if (!object)
        return std::nullopt;
    return fromJson(*object, error);
}

QByteArray LibraryFile::encode() const {
    return CatalogueFields::compact(toJson());
}
