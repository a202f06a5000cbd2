#include "content/Field.h"

#include "content/CanonicalText.h"
#include "content/CatalogueFields.h"

#include <QJsonArray>

std::optional<Field> Field::fromJson(const QJsonValue& value, QString* error, const QString& where) {
    CatalogueFields json(value, error, where);
    Field field;
    field.id = json.text(QStringLiteral("id"));
    field.gap = json.words(QStringLiteral("gap"));
    field.question = json.words(QStringLiteral("question"));
    field.answers = json.list<Words>(QStringLiteral("answers"), CatalogueFields::wordsAt);
    field.defaultAnswer = json.words(QStringLiteral("default"));
    if (!json.ok())
        return std::nullopt;
    return field;
}

QJsonObject Field::toJson() const {
    QJsonArray offered;
    for (const Words& answer : answers)
        offered.append(answer.toJson());
    return QJsonObject{{QStringLiteral("id"), id},
                       {QStringLiteral("gap"), gap.toJson()},
                       {QStringLiteral("question"), question.toJson()},
                       {QStringLiteral("answers"), offered},
                       {QStringLiteral("default"), defaultAnswer.toJson()}};
}

bool operator==(const Field& a, const Field& b) {
    using CanonicalText::same;
    return same(a.id, b.id) && same(a.gap, b.gap) && same(a.question, b.question) &&
           same(a.answers, b.answers) && same(a.defaultAnswer, b.defaultAnswer);
}

QString fill(const QList<Field>& fields, const QString& text, Lang lang,
             const QHash<QString, Words>& chosen) {
    QString result = text;
    for (const Field& field : fields) {
        const QString& placeholder = field.gap[lang];
        if (placeholder.isEmpty())
            continue;
        const auto answer = chosen.constFind(field.id);
        result.replace(placeholder, (answer != chosen.cend() ? *answer : field.defaultAnswer)[lang]);
    }
    return result;
}
