#include "mcp/MCPServer.h"

#include "vocabulary/Kinds.h"
#include "vocabulary/Target.h"

#include <QJsonDocument>
#include <QUtf8StringView>

// What the server announces in "tools/list" and "prompts/list". Built once,
// on first use, from the kind and tool catalogues.

namespace {

QJsonArray kindIDs() {
    QJsonArray ids;
    for (const Kind& kind : Kinds::everything())
        ids.append(kind.id);
    return ids;
}

QJsonArray targetIDs() {
    QJsonArray ids;
    for (Target target : Targets::all())
        ids.append(rawValue(target));
    return ids;
}

const QJsonArray languages{QStringLiteral("en"), QStringLiteral("ar")};

QJsonObject text(const QString& description = QString()) {
    QJsonObject property{{QStringLiteral("type"), QStringLiteral("string")}};
    if (!description.isEmpty())
        property.insert(QStringLiteral("description"), description);
    return property;
}

QJsonObject choice(const QJsonArray& values, const QString& description = QString()) {
    QJsonObject property = text(description);
    property.insert(QStringLiteral("enum"), values);
    return property;
}

QJsonObject schema(const QJsonObject& properties, const QStringList& required = {}) {
    QJsonObject object{{QStringLiteral("type"), QStringLiteral("object")},
                       {QStringLiteral("properties"), properties}};
    if (!required.isEmpty())
        object.insert(QStringLiteral("required"), QJsonArray::fromStringList(required));
    return object;
}

QJsonObject tool(const QString& name, const QString& title, const QString& description,
                 const QJsonObject& inputSchema) {
    return {{QStringLiteral("name"), name},
            {QStringLiteral("title"), title},
            {QStringLiteral("description"), description},
            {QStringLiteral("inputSchema"), inputSchema}};
}

QJsonArray makeTools() {
    const QJsonArray kinds = kindIDs();
    const QJsonObject answers{
        {QStringLiteral("type"), QStringLiteral("object")},
        {QStringLiteral("description"), QStringLiteral("Answers to ask_questions, keyed by question id.")},
        {QStringLiteral("additionalProperties"),
         QJsonObject{{QStringLiteral("type"), QStringLiteral("string")}}}};
    return {
        tool(
            QStringLiteral("ask_questions"), QStringLiteral("Ask the right questions"),
            QStringLiteral("Before writing a prompt, get the few questions that matter most for this request "
                           "(three at most, fewer when the request already says a lot), each with ready "
                           "answers. Skip any the chat has already answered, ask the person the rest, then "
                           "call write_prompt with their answers."),
            schema({{QStringLiteral("goal"),
                     text(QStringLiteral("What the person wants, in their words (English or Arabic)."))}},
                   {QStringLiteral("goal")})),
        tool(QStringLiteral("write_prompt"), QStringLiteral("Write a strong prompt"),
             QStringLiteral("Turns a plain description into a clear, structured prompt for any AI tool, in "
                            "English or Arabic. Tuned for the chosen tool (for example Midjourney or "
                            "Higgsfield for images and video)."),
             schema(
                 {{QStringLiteral("goal"), text(QStringLiteral("What the person wants."))},
                  {QStringLiteral("kind"),
                   choice(kinds, QStringLiteral("The kind of job. Leave out to detect it."))},
                  {QStringLiteral("target"),
                   choice(targetIDs(), QStringLiteral("The AI tool the prompt is for. Leave out for any."))},
                  {QStringLiteral("answers"), answers},
                  {QStringLiteral("language"),
                   choice(languages, QStringLiteral("Leave out to match the goal's language."))}},
                 {QStringLiteral("goal")})),
        tool(QStringLiteral("check_prompt"), QStringLiteral("Check a prompt"),
             QStringLiteral(
                 "Scores a prompt out of 100, lists what's missing and what that costs in redos and "
                 "time, and gives a better version."),
             schema({{QStringLiteral("prompt"), text()}}, {QStringLiteral("prompt")})),
        tool(QStringLiteral("find_templates"), QStringLiteral("Find starting prompts"),
             QStringLiteral("Searches Zorvane's library of starting prompts, each with why it works."),
             schema({{QStringLiteral("query"), text()}, {QStringLiteral("kind"), choice(kinds)}})),
        tool(QStringLiteral("trends"), QStringLiteral("What's new in prompting"),
             QStringLiteral("The latest prompting trends and techniques, each with a ready prompt."),
             schema(QJsonObject())),
        tool(QStringLiteral("take_over_chat"), QStringLiteral("Let Zorvane lead"),
             QStringLiteral("Zorvane takes the lead in this chat: sums up what the person wants, asks what's "
                            "missing, then sends one clear instruction."),
             schema({{QStringLiteral("goal"), text()}, {QStringLiteral("language"), choice(languages)}})),
    };
}

QJsonObject argument(const QString& name, const QString& description, bool required) {
    return {{QStringLiteral("name"), name},
            {QStringLiteral("description"), description},
            {QStringLiteral("required"), required}};
}

QJsonArray makePrompts() {
    const QJsonObject lead{
        {QStringLiteral("name"), QStringLiteral("zorvane")},
        {QStringLiteral("title"), QStringLiteral("Zorvane: take the lead")},
        {QStringLiteral("description"),
         QStringLiteral("Zorvane reads this chat, asks what you want and writes one clear instruction.")},
        {QStringLiteral("arguments"),
         QJsonArray{argument(QStringLiteral("goal"), QStringLiteral("What you want (optional)"), false)}}};
    const QJsonObject check{
        {QStringLiteral("name"), QStringLiteral("zorvane-check")},
        {QStringLiteral("title"), QStringLiteral("Zorvane: check my prompt")},
        {QStringLiteral("description"), QStringLiteral("Scores your prompt and gives a better one.")},
        {QStringLiteral("arguments"),
         QJsonArray{argument(QStringLiteral("prompt"), QStringLiteral("The prompt to check"), true)}}};
    return {lead, check};
}

}  // namespace

namespace MCPServer {

const QJsonArray& tools() {
    static const QJsonArray list = makeTools();
    return list;
}

const QJsonArray& prompts() {
    static const QJsonArray list = makePrompts();
    return list;
}

QString setup(const QString& executable) {
    const QJsonObject server{{QStringLiteral("command"), executable},
                             {QStringLiteral("args"), QJsonArray{QStringLiteral("--mcp")}}};
    const QJsonObject config{
        {QStringLiteral("mcpServers"), QJsonObject{{QStringLiteral("zorvane"), server}}}};
    const QByteArray bytes = QJsonDocument(config).toJson(QJsonDocument::Indented);
    if (bytes.isEmpty() || !QUtf8StringView(bytes).isValidUtf8())
        return QString();
    return QString::fromUtf8(bytes);
}

}  // namespace MCPServer
