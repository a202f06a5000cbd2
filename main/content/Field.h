#pragma once

#include "vocabulary/Lang.h"
#include "vocabulary/Words.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// One fill-in gap of a template or a trend: a placeholder written in the
// prompt, the question that fills it and the answers offered.
struct Field {
    QString id;            // key of the chosen answer handed to fill()
    Words gap;             // the placeholder, exactly as written in the prompt
    Words question;        // asked of the user for this gap
    QList<Words> answers;  // offered answers; may be empty
    Words defaultAnswer;   // JSON "default": used when the user chose none

    static std::optional<Field> fromJson(const QJsonValue& value, QString* error = nullptr,
                                         const QString& where = QString());
    QJsonObject toJson() const;

    friend bool operator==(const Field& a, const Field& b);
};

// The text with each field's placeholder replaced by its chosen answer (by the
// field's id in `chosen`), else by its default, field by field in list order;
// a later field also sees the answers the earlier ones put in.
QString fill(const QList<Field>& fields, const QString& text, Lang lang,
             const QHash<QString, Words>& chosen = {});
