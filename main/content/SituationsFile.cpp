#include "content/SituationsFile.h"

#include "content/CatalogueFields.h"

#include <QJsonArray>

std::optional<SituationsFile::Angle> SituationsFile::Angle::fromJson(const QJsonValue& value, QString* error,
                                                                     const QString& where) {
    CatalogueFields json(value, error, where);
    Angle angle;
    angle.id = json.text(QStringLiteral("id"));
    angle.title = json.words(QStringLiteral("title"));
    angle.goal = json.words(QStringLiteral("goal"));
    angle.why = json.words(QStringLiteral("why"));
    if (!json.ok())
        return std::nullopt;
    return angle;
}

QJsonObject SituationsFile::Angle::toJson() const {
    return QJsonObject{{QStringLiteral("id"), id},
                       {QStringLiteral("title"), title.toJson()},
                       {QStringLiteral("goal"), goal.toJson()},
                       {QStringLiteral("why"), why.toJson()}};
}

std::optional<SituationsFile::Pack> SituationsFile::Pack::fromJson(const QJsonValue& value, QString* error,
                                                                   const QString& where) {
    CatalogueFields json(value, error, where);
    Pack pack;
    pack.kind = json.optionalText(QStringLiteral("kind"));
    pack.category = json.optionalText(QStringLiteral("category"));
    pack.situations = json.list<Words>(QStringLiteral("situations"), CatalogueFields::wordsAt);
    pack.angles = json.list<Angle>(QStringLiteral("angles"), Angle::fromJson);
    if (!json.ok())
        return std::nullopt;
    return pack;
}

QJsonObject SituationsFile::Pack::toJson() const {
    QJsonArray situationList;
    for (const Words& situation : situations)
        situationList.append(situation.toJson());
    QJsonArray angleList;
    for (const Angle& angle : angles)
        angleList.append(angle.toJson());
    QJsonObject object{{QStringLiteral("situations"), situationList}, {QStringLiteral("angles"), angleList}};
    if (kind)
        object.insert(QStringLiteral("kind"), *kind);
    if (category)
        object.insert(QStringLiteral("category"), *category);
    return object;
}

std::optional<SituationsFile> SituationsFile::fromJson(const QJsonValue& value, QString* error,
                                                       const QString& where) {
    CatalogueFields json(value, error, where);
    SituationsFile file;
    file.version = json.integer(QStringLiteral("version"));
    file.kinds = json.map<Pack>(QStringLiteral("kinds"), Pack::fromJson);
    file.packs = json.optionalList<Pack>(QStringLiteral("packs"), Pack::fromJson);
    if (!json.ok())
        return std::nullopt;
    return file;
}

QJsonObject SituationsFile::toJson() const {
    QJsonObject kindMap;
    for (auto it = kinds.begin(); it != kinds.end(); ++it)
        kindMap.insert(it.key(), it.value().toJson());
    QJsonObject object{{QStringLiteral("version"), version}, {QStringLiteral("kinds"), kindMap}};
    if (packs) {
        QJsonArray list;
        for (const Pack& pack : *packs)
            list.append(pack.toJson());
        object.insert(QStringLiteral("packs"), list);
    }
    return object;
}

std::optional<SituationsFile> SituationsFile::decode(const QByteArray& bytes, QString* error) {
    const std::optional<QJsonObject> object = CatalogueFields::documentObject(bytes, error);
    if (!object)
        return std::nullopt;
    return fromJson(*object, error);
}

QByteArray SituationsFile::encode() const {
    return CatalogueFields::compact(toJson());
}
