#pragma once

#include "vocabulary/Lang.h"
#include "vocabulary/PromptRequest.h"
#include "vocabulary/Target.h"

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QString>

#include <optional>

// What the program learns, on this computer only, about how the user writes
// prompts: their usual answers, the checklist points their own words leave
// out, the tools they write for, and the coach replies they pick. Kept in
// "habits.json" in the data folder with no cache: load, change, save.
//
// A holder of a long-lived copy loads again right before counting, so counts
// saved meanwhile by others (the coach's reply picks) are not lost.
struct Habits {
    // kind id → question id → answer text → count
    QHash<QString, QHash<QString, QHash<QString, qint64>>> answers;
    QHash<QString, qint64> gaps;        // checklist point id → count
    QHash<QString, qint64> targets;     // tool raw value → count; "any" is never counted
    qint64 written = 0;                 // finished requests counted
    QHash<QString, qint64> replyPicks;  // reply style id → count
    qint64 wordsTyped = 0;

    // "habits.json" in the data folder.
    static QString file();
    // The stored habits; empty habits when the file is missing or unreadable.
    static Habits load();
    // Replaces the file atomically; a failure leaves the old file. A file that
    // could not be read is first moved aside, never overwritten.
    void save() const;
    // Deletes the file.
    static void forget();

    // Counts a finished request.
    void learn(const PromptRequest& request);
    // Counts a sent coach reply of one style.
    void notePick(const QString& style);

    // The answer given at least twice to a kind's question, the most frequent one.
    std::optional<QString> usual(const QString& kind, const QString& question) const;
    // The tool written for most often.
    std::optional<Target> usualTarget() const;
    // The checklist point missed in at least half of three or more requests.
    std::optional<QString> commonGap() const;
    // One line about the most common gap.
    std::optional<QString> tip(Lang lang) const;

    // Every key may be missing; a value of the wrong type anywhere gives nothing.
    static std::optional<Habits> fromJson(const QByteArray& bytes);
    QJsonObject toJson() const;

    friend bool operator==(const Habits&, const Habits&) = default;
};
