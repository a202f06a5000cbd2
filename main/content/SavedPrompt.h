#pragma once

#include "vocabulary/Lang.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QUuid>

#include <optional>

class JsonReader;

// One prompt of the saved-prompts history.
struct SavedPrompt {
    QUuid id = QUuid::createUuid();                    // never changes
    QDateTime date = QDateTime::currentDateTimeUtc();  // when the entry was made; stored to the second
    QString goal;
    QString kind;    // prompt kind id
    QString target;  // tool raw value ("chatGPT")
    QString prompt;
    qint64 score = 0;  // out of 100
    Lang lang = Lang::en;
    bool starred = false;
    bool sent = false;
    std::optional<qint64> savedMinutes;
    std::optional<qint64> savedTokens;

    // One JSON object: every key but the last two required, dates as internet
    // date-time texts, unknown keys skipped. Nothing when anything is wrong.
    static std::optional<SavedPrompt> read(JsonReader& reader);
    // The same test as read() without keeping the texts: true when read() would give an entry.
    static bool check(JsonReader& reader);
    // The same object, one member a line, indented by `indent` blanks; absent
    // values leave their keys out.
    void write(QByteArray& out, int indent) const;

    friend bool operator==(const SavedPrompt&, const SavedPrompt&) = default;
};
