#pragma once

#include "content/Field.h"
#include "vocabulary/Words.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// One trending prompt: what is popular now, or what the calendar brings back
// every year.
struct Trend {
    QString id;      // the trend's identity (merging, the "open" link)
    QString date;    // publication day "yyyy-MM-dd"; lists sort on it as text, newest first
    QString kind;    // prompt kind id; decides the group when the category does not
    qint64 hue = 0;  // colour hint, carried unchanged
    Words title;
    Words summary;
    Words prompt;
    Words credit;
    std::optional<QString> image;     // web address of an example picture
    std::optional<QString> category;  // a name of categories()
    std::optional<QString> when;      // yearly day of a seasonal trend: "MM-dd", any middle character
    std::optional<Words> share;       // handed to the panel with the prompt
    std::optional<QString> needs;     // material to attach: "photo", "menu", "logo", ...
    std::optional<Words> why;
    std::optional<QList<Field>> fields;
    std::optional<bool> exclusive;

    // The program's own exclusive trends.
    bool isExclusive() const { return exclusive.value_or(false); }

    // One of the fixed trend categories.
    struct Category {
        QString name;  // the English title, also the category's identity
        Words words;   // bilingual title
        QString symbol;
    };
    // The 33 categories in their fixed order; safe to read from any thread.
    static const QList<Category>& categories();

    // The name of the category this trend is listed under: its own category
    // when that names one of categories(), else one chosen by its kind.
    QString group() const;

    // The next day, from the day of `from` on (today included), that matches
    // `when`, as the start of that day in local time; nothing when the trend
    // is not seasonal or `when` can't be read.
    std::optional<QDateTime> next(const QDateTime& from) const;
    // Whole calendar days from the day of `from` to next(from); 0 is today.
    std::optional<int> daysAway(const QDateTime& from) const;

    // The text with every "Zorvane Prompts" replaced by the application's name.
    static QString withCurrentName(const QString& text);

    static std::optional<Trend> fromJson(const QJsonValue& value, QString* error = nullptr,
                                         const QString& where = QString());
    QJsonObject toJson() const;

    friend bool operator==(const Trend& a, const Trend& b);
};
