#pragma once

#include "content/Field.h"
#include "vocabulary/Lang.h"
#include "vocabulary/Words.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// One library template: a hand-written ready prompt, or one generated from a
// situation (then it carries a goal and an empty prompt).
struct Template {
    QString kind;  // a prompt kind id ("image", "email" ...)
    Words title;   // the English title is the template's identity when catalogues merge
    Words prompt;  // the ready prompt; an empty pair in generated templates
    Words why;     // what the template is good for
    std::optional<Words> situation;
    std::optional<Words> goal;  // the goal the text is composed from; absent in hand-written ones
    std::optional<QList<Field>> fields;
    std::optional<QString> category;

    // A hand-written template with a ready prompt.
    bool isFeatured() const { return !goal.has_value(); }

    // The prompt in a language: the ready prompt, or for a generated template
    // one freshly composed from its goal (never cached).
    QString text(Lang lang) const;

    static std::optional<Template> fromJson(const QJsonValue& value, QString* error = nullptr,
                                            const QString& where = QString());
    QJsonObject toJson() const;

    friend bool operator==(const Template& a, const Template& b);
};
