#include "content/Habits.h"

#include "content/JsonFields.h"
#include "content/Library.h"
#include "content/StoreFile.h"
#include "vocabulary/PromptCheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

namespace {

using Counts = QHash<QString, qint64>;

// The entry with the highest count; ties go to the smallest key so that the
// answer does not change from run to run.
std::optional<std::pair<QString, qint64>> mostFrequent(const Counts& counts) {
    std::optional<std::pair<QString, qint64>> best;
    for (auto it = counts.begin(); it != counts.end(); ++it)
        if (!best || it.value() > best->second || (it.value() == best->second && it.key() < best->first))
            best = std::make_pair(it.key(), it.value());
    return best;
}

qint64 wordCount(const QString& text) {
    qint64 words = 0;
    bool inWord = false;
    for (QChar c : text) {
        const bool space = c.isSpace();
        if (!space && !inWord)
            ++words;
        inWord = !space;
    }
    return words;
}

bool isMissing(const QJsonValue& value) {
    return value.isUndefined() || value.isNull();
}

std::optional<Counts> countsFrom(const QJsonValue& value) {
    if (isMissing(value))
        return Counts();
    if (!value.isObject())
        return std::nullopt;
    Counts counts;
    const QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it) {
        const std::optional<qint64> n = JsonFields::toInteger(it.value());
        if (!n)
            return std::nullopt;
        counts.insert(it.key(), *n);
    }
    return counts;
}

QJsonObject countsJson(const Counts& counts) {
    QJsonObject object;
    for (auto it = counts.begin(); it != counts.end(); ++it)
        object.insert(it.key(), it.value());
    return object;
}

}  // namespace

QString Habits::file() {
    return QDir(Library::folder()).filePath(QStringLiteral("habits.json"));
}

Habits Habits::load() {
    const std::optional<QByteArray> bytes = StoreFile::read(file());
    if (!bytes)
        return {};
    return fromJson(*bytes).value_or(Habits());
}

void Habits::save() const {
    const QString path = file();
    if (QFileInfo::exists(path)) {
        const std::optional<QByteArray> old = StoreFile::read(path);
        if (!old || !fromJson(*old))
            StoreFile::moveAside(path);
    }
    StoreFile::write(path, QJsonDocument(toJson()).toJson(QJsonDocument::Compact));
}

void Habits::forget() {
    QFile::remove(file());
}

void Habits::learn(const PromptRequest& request) {
    written += 1;
    wordsTyped += wordCount(request.goal);
    for (auto it = request.answers.begin(); it != request.answers.end(); ++it)
        if (!it.value().isEmpty())
            answers[request.kindID][it.key()][it.value()] += 1;
    if (request.target != Target::any)
        targets[rawValue(request.target)] += 1;
    for (const PromptCheck::Point& point : PromptCheck::points(request.goal))
        if (!point.passed)
            gaps[point.id] += 1;
}

void Habits::notePick(const QString& style) {
    replyPicks[style] += 1;
}

std::optional<QString> Habits::usual(const QString& kind, const QString& question) const {
    const auto byKind = answers.constFind(kind);
    if (byKind == answers.constEnd())
        return std::nullopt;
    const auto byQuestion = byKind->constFind(question);
    if (byQuestion == byKind->constEnd())
        return std::nullopt;
    const auto best = mostFrequent(*byQuestion);
    if (!best || best->second <= 1)
        return std::nullopt;
    return best->first;
}

std::optional<Target> Habits::usualTarget() const {
    const auto best = mostFrequent(targets);
    if (!best)
        return std::nullopt;
    return targetFromRaw(best->first);
}

std::optional<QString> Habits::commonGap() const {
    if (written <= 2)
        return std::nullopt;
    const auto best = mostFrequent(gaps);
    if (!best || double(best->second) / double(written) < 0.5)
        return std::nullopt;
    return best->first;
}

std::optional<QString> Habits::tip(Lang lang) const {
    const std::optional<QString> gap = commonGap();
    if (!gap)
        return std::nullopt;
    for (const PromptCheck::Point& point : PromptCheck::points(QString())) {
        if (point.id != *gap)
            continue;
        if (lang == Lang::ar)
            return QStringLiteral("لاحظنا أنك غالبًا لا تذكر «") + point.name.ar +
                   QStringLiteral("». سنسألك عنه ونضيفه لك.");
        return QStringLiteral("You often leave out \"") + point.name.en.toLower() +
               QStringLiteral("\". Zorvane asks about it and adds it for you.");
    }
    return std::nullopt;
}

std::optional<Habits> Habits::fromJson(const QByteArray& bytes) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    Habits habits;

    const QJsonValue answers = object.value(QLatin1String("answers"));
    if (!isMissing(answers)) {
        if (!answers.isObject())
            return std::nullopt;
        const QJsonObject kinds = answers.toObject();
        for (auto kind = kinds.begin(); kind != kinds.end(); ++kind) {
            if (!kind.value().isObject())
                return std::nullopt;
            const QJsonObject questions = kind.value().toObject();
            auto& byQuestion = habits.answers[kind.key()];
            for (auto question = questions.begin(); question != questions.end(); ++question) {
                // A null here is a value of the wrong type, not a missing key.
                const std::optional<Counts> counts =
                    question.value().isObject() ? countsFrom(question.value()) : std::nullopt;
                if (!counts)
                    return std::nullopt;
                byQuestion.insert(question.key(), *counts);
            }
        }
    }
    const std::optional<Counts> gaps = countsFrom(object.value(QLatin1String("gaps")));
    const std::optional<Counts> targets = countsFrom(object.value(QLatin1String("targets")));
    const std::optional<Counts> picks = countsFrom(object.value(QLatin1String("replyPicks")));
    if (!gaps || !targets || !picks)
        return std::nullopt;
    habits.gaps = *gaps;
    habits.targets = *targets;
    habits.replyPicks = *picks;
    for (const auto& [key, field] :
         {std::pair{"written", &habits.written}, {"wordsTyped", &habits.wordsTyped}}) {
        const QJsonValue value = object.value(QLatin1String(key));
        if (isMissing(value))
            continue;
        const std::optional<qint64> n = JsonFields::toInteger(value);
        if (!n)
            return std::nullopt;
        *field = *n;
    }
    return habits;
}

QJsonObject Habits::toJson() const {
    QJsonObject kinds;
    for (auto kind = answers.begin(); kind != answers.end(); ++kind) {
        QJsonObject questions;
        for (auto question = kind->begin(); question != kind->end(); ++question)
            questions.insert(question.key(), countsJson(question.value()));
        kinds.insert(kind.key(), questions);
    }
    return QJsonObject{{QStringLiteral("answers"), kinds},
                       {QStringLiteral("gaps"), countsJson(gaps)},
                       {QStringLiteral("targets"), countsJson(targets)},
                       {QStringLiteral("written"), written},
                       {QStringLiteral("replyPicks"), countsJson(replyPicks)},
                       {QStringLiteral("wordsTyped"), wordsTyped}};
}
