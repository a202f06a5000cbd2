#pragma once

#include "vocabulary/Lang.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

// An English/Arabic text pair. Every text a user can see is one.
//
// Made in code, Words(english, arabic) stores the Arabic half with
// Arabic-Indic digits (see arabicDigits); pairs decoded from documents keep
// their halves exactly as read.
struct Words {
    QString en;
    QString ar;

    Words() = default;
    Words(QString english, const QString& arabic);

    // A pair kept exactly as given: no digit conversion.
    static Words verbatim(QString english, QString arabic);

    const QString& operator[](Lang lang) const { return lang == Lang::ar ? ar : en; }

    // Both members "en" and "ar" are required strings; anything else is nothing.
    static std::optional<Words> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;

    friend bool operator==(const Words&, const Words&) = default;
};
