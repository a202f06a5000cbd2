#include "mcp/MCPServer.h"

#include "services/Writer.h"
#include "vocabulary/Digits.h"
#include "vocabulary/Kinds.h"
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
#ifndef ZV_MCP_ENGINE
    return Target::any;
#else
    return PromptWriter::detectTarget(goal).value_or(Target::any);
#endif
}

const QString& pick(Lang lang, const QString& english, const QString& arabic) {
    return lang == Lang::ar ? arabic : english;
}

#ifdef ZV_MCP_ENGINE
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
#endif

}  // namespace

namespace MCPServer {

Lang lang(const QJsonObject& arguments, const QString& text) {
    if (const auto language = textArgument(arguments, "language"))
        if (const std::optional<Lang> chosen = langFromRaw(*language))
            return *chosen;
    return PromptWriter::language(text);
}

std::optional<QString> call(const QString& name, const QJsonObject& arguments) {
#ifdef ZV_MCP_ENGINE
    if (name == u"ask_questions")
        return askQuestions(arguments);
    if (name == u"write_prompt")
        return writePrompt(arguments);
#endif
    return std::nullopt;
}

std::optional<QString> prompt(const QString& name, const QJsonObject& arguments) {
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
#ifndef ZV_MCP_ENGINE
    const Writer::Outcome outcome = Writer::Failure::unavailable();
#else
    const Writer::Outcome outcome = co_await Writer::write(request, [](const Writer::Result&) {});
#endif

    const auto* result = std::get_if<Writer::Result>(&outcome);
    if (!result || result->options.isEmpty() || result->options.first().message.isEmpty())
        co_return std::nullopt;
    QString text = result->options.first().message;
    if (!result->note.isEmpty())
        text += QStringLiteral("\n\n(Zorvane: ") + result->note + QLatin1Char(')');
    co_return text;
}

}  // namespace MCPServer
