#pragma once

#include "vocabulary/Words.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>

// "Situations.json": packs of situations and of angles; every pairing of a
// situation with an angle of its pack becomes one generated template.
struct SituationsFile {
    // One way of turning a situation into a template; "{s}" in the title and
    // the goal stands for the situation.
    struct Angle {
        QString id;
        Words title;
        Words goal;
        Words why;

        static std::optional<Angle> fromJson(const QJsonValue& value, QString* error = nullptr,
                                             const QString& where = QString());
        QJsonObject toJson() const;
    };

    // Situations with the angles that apply to all of them.
    struct Pack {
        std::optional<QString> kind;      // names the kind of a pack of `packs`
        std::optional<QString> category;  // given to every template of the pack
        QList<Words> situations;
        QList<Angle> angles;

        static std::optional<Pack> fromJson(const QJsonValue& value, QString* error = nullptr,
                                            const QString& where = QString());
        QJsonObject toJson() const;
    };

    qint64 version = 1;                // read, never consulted
    QMap<QString, Pack> kinds;         // one pack per prompt kind id
    std::optional<QList<Pack>> packs;  // further packs, each naming its kind

    static std::optional<SituationsFile> fromJson(const QJsonValue& value, QString* error = nullptr,
                                                  const QString& where = QString());
    QJsonObject toJson() const;

    // The whole document; nothing when any part of it fails to read.
    static std::optional<SituationsFile> decode(const QByteArray& bytes, QString* error = nullptr);
    QByteArray encode() const;  // compact JSON
};
