#include "mcp/MCPServer.h"

#include "vocabulary/AppVersion.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QUtf8StringView>

// How one received line becomes one reply line. The reader loop is in
// MCPServerLoop.cpp, the tools' texts in MCPServerCalls.cpp.

namespace {

const QString instructions = QStringLiteral(
    "Zorvane AI Prompts writes strong, structured prompts in English and Arabic. For a vague or complex "
    "request: call ask_questions, ask the person only the questions this chat hasn't already answered, "
    "call write_prompt with the goal and their answers, show the prompt, then carry it out. A request "
    "that's already clear goes straight to write_prompt.");

const QString promptDescription = QStringLiteral("Zorvane AI Prompts takes the lead");

// A request as far as the dispatch reads it.
struct Request {
    QJsonValue id;
    QString method;
    QJsonObject params;
};

// The request in a line, or nothing for a line that gets no reply: not JSON,
// not an object (a batch array included), no text "method", or no "id".
std::optional<Request> readRequest(const QString& line) {
    QJsonParseError problem;
    const QJsonDocument document = QJsonDocument::fromJson(line.toUtf8(), &problem);
    if (problem.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject message = document.object();
    const QJsonValue method = message.value(QStringLiteral("method"));
    if (!method.isString())
        return std::nullopt;
    const auto id = message.constFind(QStringLiteral("id"));
    if (id == message.constEnd())
        return std::nullopt;
    return Request{*id, method.toString(), message.value(QStringLiteral("params")).toObject()};
}

QString success(const QJsonValue& id, const QJsonObject& result) {
    return MCPServer::encode({{QStringLiteral("jsonrpc"), QStringLiteral("2.0")},
                              {QStringLiteral("id"), id},
                              {QStringLiteral("result"), result}});
}

QJsonObject textResult(const QString& text) {
    const QJsonObject content{{QStringLiteral("type"), QStringLiteral("text")},
                              {QStringLiteral("text"), text}};
    return {{QStringLiteral("content"), QJsonArray{content}}, {QStringLiteral("isError"), false}};
}

// The name and arguments of "tools/call" and "prompts/get"; a mistyped member counts as missing.
QString nameOf(const QJsonObject& params) {
    return params.value(QStringLiteral("name")).toString();
}
QJsonObject argumentsOf(const QJsonObject& params) {
    return params.value(QStringLiteral("arguments")).toObject();
}

QJsonObject initializeResult(const QJsonObject& params) {
    // A client asking for a version this server doesn't speak is told the one
    // it does, so that it can decide whether to go on, rather than being led
    // to believe the server follows rules it doesn't know.
    const QJsonValue asked = params.value(QStringLiteral("protocolVersion"));
    const QString version = asked.isString() && MCPServer::spokenVersions().contains(asked.toString())
                                ? asked.toString()
                                : MCPServer::version;
    const QJsonObject serverInfo{{QStringLiteral("name"), QStringLiteral("zorvane-prompts")},
                                 {QStringLiteral("title"), QStringLiteral("Zorvane AI Prompts")},
                                 {QStringLiteral("version"), MCPServer::appVersion()}};
    const QJsonObject capabilities{{QStringLiteral("tools"), QJsonObject()},
                                   {QStringLiteral("prompts"), QJsonObject()}};
    return {{QStringLiteral("protocolVersion"), version},
            {QStringLiteral("capabilities"), capabilities},
            {QStringLiteral("serverInfo"), serverInfo},
            {QStringLiteral("instructions"), instructions}};
}

QString dispatch(const Request& request) {
    const QString& method = request.method;
    if (method == u"initialize")
        return success(request.id, initializeResult(request.params));
    if (method == u"ping")
        return success(request.id, QJsonObject());
    if (method == u"tools/list")
        return success(request.id, {{QStringLiteral("tools"), MCPServer::tools()}});
    if (method == u"prompts/list")
        return success(request.id, {{QStringLiteral("prompts"), MCPServer::prompts()}});
    if (method == u"tools/call") {
        const QString name = nameOf(request.params);
        const std::optional<QString> text = MCPServer::call(name, argumentsOf(request.params));
        if (!text)
            return MCPServer::error(request.id, -32602, QStringLiteral("Unknown tool: ") + name);
        return success(request.id, textResult(*text));
    }
    if (method == u"prompts/get") {
        const QString name = nameOf(request.params);
        const std::optional<QString> text = MCPServer::prompt(name, argumentsOf(request.params));
        if (!text)
            return MCPServer::error(request.id, -32602, QStringLiteral("Unknown prompt: ") + name);
        const QJsonObject content{{QStringLiteral("type"), QStringLiteral("text")},
                                  {QStringLiteral("text"), *text}};
        const QJsonObject message{{QStringLiteral("role"), QStringLiteral("user")},
                                  {QStringLiteral("content"), content}};
        return success(request.id, {{QStringLiteral("description"), promptDescription},
                                    {QStringLiteral("messages"), QJsonArray{message}}});
    }
    return MCPServer::error(request.id, -32601, QStringLiteral("Method not found: ") + method);
}

}  // namespace

namespace MCPServer {

const QStringList& spokenVersions() {
    // The two earlier revisions ask nothing of a tools-and-prompts server
    // over standard input that this one doesn't do.
    static const QStringList versions{version, QStringLiteral("2025-03-26"), QStringLiteral("2024-11-05")};
    return versions;
}

QString appVersion() {
    return AppVersion::version.isEmpty() ? QStringLiteral("1.0") : AppVersion::version;
}

QString encode(const QJsonObject& object) {
    // QJsonObject keeps its keys sorted at every level; the writer escapes
    // control characters (so a reply is one line) and leaves slashes alone.
    const QByteArray bytes = QJsonDocument(object).toJson(QJsonDocument::Compact);
    if (bytes.isEmpty() || !QUtf8StringView(bytes).isValidUtf8())
        return QStringLiteral("{}");
    return QString::fromUtf8(bytes);
}

QString error(const QJsonValue& id, int code, const QString& message) {
    const QJsonObject problem{{QStringLiteral("code"), code}, {QStringLiteral("message"), message}};
    return encode({{QStringLiteral("jsonrpc"), QStringLiteral("2.0")},
                   {QStringLiteral("id"), id},
                   {QStringLiteral("error"), problem}});
}

std::optional<QString> handle(const QString& line) {
    const std::optional<Request> request = readRequest(line);
    if (!request)
        return std::nullopt;
    return dispatch(*request);
}

QCoro::Task<std::optional<QString>> answer(QString line) {
    const std::optional<Request> request = readRequest(line);
    if (!request)
        co_return std::nullopt;
    // Only a call of write_prompt may get a better answer from the AI writer
    // (params that aren't an object name no tool); the rest is answered locally.
    if (request->method != u"tools/call" || nameOf(request->params) != u"write_prompt")
        co_return dispatch(*request);
    const std::optional<QString> written = co_await smartWrite(argumentsOf(request->params));
    if (!written)
        co_return dispatch(*request);
    co_return success(request->id, textResult(*written));
}

}  // namespace MCPServer
