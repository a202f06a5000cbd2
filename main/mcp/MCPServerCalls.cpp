#include "mcp/MCPServer.h"

#include "content/Library.h"
#include "services/ChatLead.h"
#include "services/Writer.h"
#include "vocabulary/Digits.h"
#include "vocabulary/Kinds.h"
#include "vocabulary/PromptCheck.h"
#include "vocabulary/PromptWriter.h"
#include "vocabulary/Target.h"

#include <QMap>

// What the six tools and the two prompts answer: one plain text each, in
// English or Arabic, from the local prompt engine, the content library, the
// chat-lead instruction and, for write_prompt, the AI writer.

namespace {

// An argument counts only with the expected JSON type.
std::optional<QString> textArgument(const QJsonObject& arguments, const char* name) {
    const QJsonValue value = arguments.value(QLatin1String(name));
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}

QString textOrEmpty(const QJsonObject& arguments, const char* name) {
    return textArgument(arguments, name).value_or(QString());
}

// The "answers" object's text members by question id, in ascending id order.
QMap<QString, QString> answersOf(const QJsonObject& arguments) {
    QMap<QString, QString> answers;
    const QJsonObject given = arguments.value(QStringLiteral("answers")).toObject();
    for (auto it = given.begin(); it != given.end(); ++it)
        if (it.value().isString())
            answers.insert(it.key(), it.value().toString());
    return answers;
}

// The tool named by "target", else the one the goal names, else any.
Target targetOf(const QJsonObject& arguments, const QString& goal) {
    if (const auto raw = textArgument(arguments, "target"))
        if (const std::optional<Target> named = targetFromRaw(*raw))
            return *named;
    return PromptWriter::detectTarget(goal).value_or(Target::any);
}

QString pick(Lang lang, const QString& english, const QString& arabic) {
    return lang == Lang::ar ? arabic : english;
}

QString askQuestions(const QJsonObject& arguments) {
    const QString goal = textOrEmpty(arguments, "goal");
    const Lang lang = MCPServer::lang(arguments, goal);
    const Kind kind = PromptWriter::detectKind(goal).kind;
    const QList<Question> questions = PromptWriter::questions(goal, kind);
    if (questions.isEmpty()) {
        if (lang == Lang::ar)
            return arabicDigits(QStringLiteral("لا حاجة لأسئلة. استدعِ write_prompt مباشرة. النوع: ") +
                                kind.id);
        return QStringLiteral("No questions needed. Call write_prompt now. Kind: ") + kind.id;
    }
    QString header = pick(lang, QStringLiteral("Kind: "), QStringLiteral("النوع: ")) + kind.name[lang] +
                     QStringLiteral(" (") + kind.id +
                     pick(lang, QStringLiteral("). Ask only what this chat hasn't already answered:"),
                          QStringLiteral("). اسأل فقط ما لم تُجب عنه المحادثة:"));
    QStringList lines{lang == Lang::ar ? arabicDigits(header) : header};
    for (const Question& question : questions) {
        QStringList choices;
        for (const Words& choice : question.choices)
            choices.append(choice[lang]);
        lines.append(QStringLiteral("- [") + question.id + QStringLiteral("] ") + question.ask[lang] +
                     QLatin1Char(' ') + choices.join(QStringLiteral(" / ")));
    }
    return lines.join(QLatin1Char('\n'));
}

QString writePrompt(const QJsonObject& arguments) {
    const QString goal = textOrEmpty(arguments, "goal");
    if (goal.isEmpty())
        return QStringLiteral("Give a goal: what the person wants.");
    const auto kindID = textArgument(arguments, "kind");
    const Kind kind = kindID ? Kinds::kind(*kindID) : PromptWriter::detectKind(goal).kind;
    PromptRequest request;
    request.goal = goal;
    request.kindID = kind.id;
    request.target = targetOf(arguments, goal);
    const QMap<QString, QString> answers = answersOf(arguments);
    for (auto it = answers.begin(); it != answers.end(); ++it)
        request.answers.insert(it.key(), it.value());
    request.lang = MCPServer::lang(arguments, goal);
    return PromptWriter::write(request);
}

QString checkPrompt(const QJsonObject& arguments) {
    const PromptCheck::Report report =
        PromptCheck::check(textOrEmpty(arguments, "prompt"), std::nullopt, Target::any);
    const Lang lang = report.lang;
    QStringList lines;
    const QString score =
        QString::number(report.score) + QStringLiteral("/100 (") + report.grade()[lang] + QLatin1Char(')');
    lines.append(lang == Lang::ar ? arabicDigits(QStringLiteral("النتيجة: ") + score)
                                  : QStringLiteral("Score: ") + score);
    lines.append(report.costWords());
    const QList<PromptCheck::Point> missing = report.missing();
    if (!missing.isEmpty()) {
        lines.append(pick(lang, QStringLiteral("What's missing:"), QStringLiteral("ما ينقص:")));
        for (const PromptCheck::Point& point : missing)
            lines.append(QStringLiteral("- ") + point.name[lang] + QStringLiteral(": ") + point.cost[lang]);
    }
    if (!report.vagueWords.isEmpty())
        lines.append(pick(lang, QStringLiteral("Vague words: "), QStringLiteral("كلمات مبهمة: ")) +
                     report.vagueWords.join(QStringLiteral(", ")));
    lines.append(QString());
    if (report.alreadyStrong()) {
        lines.append(pick(lang, QStringLiteral("This prompt is strong as it is. Send it unchanged."),
                          QStringLiteral("هذا الأمر قوي كما هو. أرسله دون تغيير.")));
    } else {
        const QString betterScore = QString::number(report.betterScore) + QStringLiteral("/100):");
        lines.append(lang == Lang::ar ? arabicDigits(QStringLiteral("النسخة الأفضل (") + betterScore)
                                      : QStringLiteral("Better version (") + betterScore);
        lines.append(report.better);
    }
    return lines.join(QLatin1Char('\n'));
}

QString findTemplates(const QJsonObject& arguments) {
    const QString query = textOrEmpty(arguments, "query");
    const Lang lang = PromptWriter::language(query);
    QList<Template> found = Library::search(query, lang);
    if (const auto kind = textArgument(arguments, "kind"))
        found.removeIf([&](const Template& item) { return item.kind != *kind; });
    if (found.isEmpty())
        return pick(lang, QStringLiteral("Nothing found."), QStringLiteral("لا توجد نتائج."));
    QStringList entries;
    for (const Template& item : found.first(qMin<qsizetype>(found.size(), 8)))
        entries.append(QStringLiteral("## ") + item.title[lang] + QLatin1Char('\n') + item.text(lang) +
                       QLatin1Char('\n') +
                       pick(lang, QStringLiteral("Why it works"), QStringLiteral("لماذا ينجح")) +
                       QStringLiteral(": ") + item.why[lang]);
    return entries.join(QStringLiteral("\n\n"));
}

// English only, whatever the client speaks: the trends are written in English first.
QString trends() {
    const QList<Trend> all = Library::trends();
    QStringList entries;
    for (const Trend& trend : all.first(qMin<qsizetype>(all.size(), 8)))
        entries.append(QStringLiteral("## ") + trend.title.en + QStringLiteral(" (") + trend.date +
                       QStringLiteral(")\n") + trend.summary.en + QStringLiteral("\nPrompt: ") +
                       trend.prompt.en + QStringLiteral("\nCredit: ") + trend.credit.en);
    return entries.join(QStringLiteral("\n\n"));
}

QString takeOverChat(const QJsonObject& arguments) {
    const std::optional<QString> goal = textArgument(arguments, "goal");
    return ChatLead::takeover(goal, MCPServer::lang(arguments, goal.value_or(QString())));
}

}  // namespace

namespace MCPServer {

Lang lang(const QJsonObject& arguments, const QString& text) {
    if (const auto language = textArgument(arguments, "language"))
        if (const std::optional<Lang> chosen = langFromRaw(*language))
            return *chosen;
    return PromptWriter::language(text);
}

std::optional<QString> call(const QString& name, const QJsonObject& arguments) {
    if (name == u"ask_questions")
        return askQuestions(arguments);
    if (name == u"write_prompt")
        return writePrompt(arguments);
    if (name == u"check_prompt")
        return checkPrompt(arguments);
    if (name == u"find_templates")
        return findTemplates(arguments);
    if (name == u"trends")
        return trends();
    if (name == u"take_over_chat")
        return takeOverChat(arguments);
    return std::nullopt;
}

std::optional<QString> prompt(const QString& name, const QJsonObject& arguments) {
    if (name == u"zorvane") {
        // The goal alone decides the language here: the prompt takes no "language".
        const std::optional<QString> goal = textArgument(arguments, "goal");
        return ChatLead::takeover(goal, PromptWriter::language(goal.value_or(QString())));
    }
    if (name == u"zorvane-check")
        return call(QStringLiteral("check_prompt"), arguments);
    return std::nullopt;
}

QCoro::Task<std::optional<QString>> smartWrite(QJsonObject arguments) {
    const QString goal = textOrEmpty(arguments, "goal");
    if (goal.isEmpty())
        co_return std::nullopt;
    const QMap<QString, QString> answers = answersOf(arguments);
    QStringList words{goal};
    for (auto it = answers.begin(); it != answers.end(); ++it)
        words.append(it.key() + QStringLiteral(": ") + it.value());
    const Target target = targetOf(arguments, goal);

    Writer::Request request;
    request.mode = Writer::Mode::prompt;
    request.words = words.join(QLatin1Char('\n'));
    request.tool = target == Target::any ? QString() : Targets::name(target);
    request.lang = lang(arguments, goal);
    const Writer::Outcome outcome = co_await Writer::write(request, [](const Writer::Result&) {});

    const auto* result = std::get_if<Writer::Result>(&outcome);
    if (!result || result->options.isEmpty() || result->options.first().message.isEmpty())
        co_return std::nullopt;
    QString text = result->options.first().message;
    if (!result->note.isEmpty())
        text += QStringLiteral("\n\n(Zorvane: ") + result->note + QLatin1Char(')');
    co_return text;
}

}  // namespace MCPServer
