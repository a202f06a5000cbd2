#pragma once

#include "content/Template.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>

#include <optional>

// "Library.json" and "library-update.json": templates in catalogue order.
struct LibraryFile {
    qint64 version = 1;  // every writer writes 1; readers ignore it
    QList<Template> templates;

    static std::optional<LibraryFile> fromJson(const QJsonValue& value, QString* error = nullptr,
                                               const QString& where = QString());
    QJsonObject toJson() const;

    // The whole document; one bad template makes it fail.
    static std::optional<LibraryFile> decode(const QByteArray& bytes, QString* error = nullptr);
    QByteArray encode() const;  // compact JSON
};
