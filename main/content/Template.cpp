#include "content/Template.h"

#include "content/CanonicalText.h"
#include "content/CatalogueFields.h"
#include "vocabulary/PromptRequest.h"
#include "vocabulary/PromptWriter.h"

#include <QJsonArray>

QString Template::text(Lang lang) const {
    if (!goal)
        return prompt[lang];
    PromptRequest request;
    request.goal = (*goal)[lang];
    request.kindID = kind;
    request.target = Target::any;
    request.lang = lang;
    return PromptWriter::write(request);
}

std::optional<Template> Template::fromJson(const QJsonValue& value, QString* error, const QString& where) {
    CatalogueFields json(value, error, where);
    Template t;
    t.kind = json.text(QStringLiteral("kind"));
    t.title = json.words(QStringLiteral("title"));
    t.prompt = json.words(QStringLiteral("prompt"));
    t.why = json.words(QStringLiteral("why"));
    t.situation = json.optionalWords(QStringLiteral("situation"));
    t.goal = json.optionalWords(QStringLiteral("goal"));
    t.fields = json.optionalList<Field>(QStringLiteral("fields"), Field::fromJson);
    t.category = json.optionalText(QStringLiteral("category"));
    if (!json.ok())
        return std::nullopt;
    return t;
}

QJsonObject Template::toJson() const {
    QJsonObject object{{QStringLiteral("kind"), kind},
                       {QStringLiteral("title"), title.toJson()},
                       {QStringLiteral("prompt"), prompt.toJson()},
                       {QStringLiteral("why"), why.toJson()}};
    if (situation)
        object.insert(QStringLiteral("situation"), situation->toJson());
    if (goal)
        object.insert(QStringLiteral("goal"), goal->toJson());
    if (fields) {
        QJsonArray gaps;
        for (const Field& field : *fields)
            gaps.append(field.toJson());
        object.insert(QStringLiteral("fields"), gaps);
    }
    if (category)
        object.insert(QStringLiteral("category"), *category);
    return object;
}

bool operator==(const Template& a, const Template& b) {
    using CanonicalText::same;
    return same(a.kind, b.kind) && same(a.title, b.title) && same(a.prompt, b.prompt) && same(a.why, b.why) &&
           same(a.situation, b.situation) && same(a.goal, b.goal) && same(a.fields, b.fields) &&
           same(a.category, b.category);
}
