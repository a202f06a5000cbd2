#include "mcp/MCPServer.h"
#include "support/TestEnvironment.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

QJsonObject reply(const QByteArray& line) {
    const std::optional<QString> text = MCPServer::handle(QString::fromUtf8(line));
    EXPECT_TRUE(text) << line.constData();
    if (!text)
        return {};
    EXPECT_FALSE(text->contains(QLatin1Char('\n')));
    return QJsonDocument::fromJson(text->toUtf8()).object();
}

QJsonObject result(const QByteArray& line) {
    return reply(line).value("result").toObject();
}

QStringList names(const QJsonArray& list) {
    QStringList out;
    for (const QJsonValue& item : list)
        out.append(item.toObject().value("name").toString());
    return out;
}

TEST(MCPServerTest, LinesThatAreNotRequestsGetNoReply) {
    const QList<QByteArray> silent{
        "",
        "not json",
        "{\"id\":1,\"method\":\"ping\"",
        QByteArray(64, '\0'),
        "[]",
        R"([{"jsonrpc":"2.0","id":1,"method":"ping"}])",
        "42",
        "\"ping\"",
        R"({"jsonrpc":"2.0","id":1})",
        R"({"jsonrpc":"2.0","id":1,"method":null})",
        R"({"jsonrpc":"2.0","id":1,"method":["ping"]})",
        // Without an id nothing is answered, whatever the method.
        R"({"jsonrpc":"2.0","method":"ping"})",
        R"({"jsonrpc":"2.0","method":"initialize","params":{}})",
        R"({"jsonrpc":"2.0","method":"tools/call","params":{"name":"check_prompt"}})",
        R"({"jsonrpc":"2.0","method":"no/such"})",
        R"({"jsonrpc":"2.0","method":"notifications/initialized"})",
    };
    for (const QByteArray& line : silent)
        EXPECT_FALSE(MCPServer::handle(QString::fromUtf8(line))) << line.constData();
}

TEST(MCPServerTest, ErrorsNameWhatWasNotFound) {
    struct Case {
        QByteArray line;
        int code;
        QString message;
    };
    const QList<Case> cases{
        {R"({"jsonrpc":"2.0","id":1,"method":"resources/list"})", -32601, "Method not found: resources/list"},
        {R"({"jsonrpc":"2.0","id":1,"method":"Ping"})", -32601, "Method not found: Ping"},
        {R"({"jsonrpc":"2.0","id":1,"method":""})", -32601, "Method not found: "},
        {R"({"jsonrpc":"2.0","id":1,"method":"tools/call"})", -32602, "Unknown tool: "},
        {R"({"jsonrpc":"2.0","id":1,"method":"tools/call","params":[1]})", -32602, "Unknown tool: "},
        {R"({"jsonrpc":"2.0","id":1,"method":"tools/call","params":{"name":7}})", -32602, "Unknown tool: "},
        {R"({"jsonrpc":"2.0","id":1,"method":"tools/call","params":{"name":"Check_Prompt"}})", -32602,
         "Unknown tool: Check_Prompt"},
        {R"({"jsonrpc":"2.0","id":1,"method":"prompts/get","params":{"name":"zorvane-x"}})", -32602,
         "Unknown prompt: zorvane-x"},
        {R"({"jsonrpc":"2.0","id":1,"method":"prompts/get"})", -32602, "Unknown prompt: "},
    };
    for (const Case& c : cases) {
        const QJsonObject object = reply(c.line);
        EXPECT_EQ(object.value("jsonrpc").toString(), "2.0");
        EXPECT_EQ(object.value("id").toInt(), 1);
        EXPECT_FALSE(object.contains("result"));
        EXPECT_EQ(object.value("error").toObject().value("code").toInt(), c.code) << c.line.constData();
        EXPECT_EQ(object.value("error").toObject().value("message").toString(), c.message);
    }
}

TEST(MCPServerTest, RepliesEchoTheIdAndAreCompactSortedAndOneLine) {
    EXPECT_EQ(MCPServer::handle(R"({"jsonrpc":"2.0","id":7,"method":"ping"})"),
              QStringLiteral(R"({"id":7,"jsonrpc":"2.0","result":{}})"));
    EXPECT_EQ(MCPServer::handle(R"({"method":"ping","id":null})"),
              QStringLiteral(R"({"id":null,"jsonrpc":"2.0","result":{}})"));
    EXPECT_EQ(MCPServer::handle(R"({"method":"ping","id":"a/b"})"),
              QStringLiteral(R"({"id":"a/b","jsonrpc":"2.0","result":{}})"));
    EXPECT_EQ(MCPServer::handle(R"({"method":"ping","id":{"z":1,"a":[2]},"params":5})"),
              QStringLiteral(R"({"id":{"a":[2],"z":1},"jsonrpc":"2.0","result":{}})"));

    const QString encoded =
        MCPServer::encode({{"b", QStringLiteral("/usr/bin\nline\ttab\u0001 \"q\" \\ عربي")},
                           {"a", QJsonObject{{"y", 1}, {"x", 2}}}});
    EXPECT_EQ(encoded,
              QStringLiteral(R"({"a":{"x":2,"y":1},"b":"/usr/bin\nline\ttab\u0001 \"q\" \\ عربي"})"));
    EXPECT_EQ(MCPServer::error(QJsonValue("x"), -32601, "m"),
              QStringLiteral(R"({"error":{"code":-32601,"message":"m"},"id":"x","jsonrpc":"2.0"})"));
}

TEST(MCPServerTest, InitializeNamesTheServerAndAVersionItSpeaks) {
    const QJsonObject answer = result(R"({"jsonrpc":"2.0","id":1,"method":"initialize"})");
    EXPECT_EQ(answer.value("protocolVersion").toString(), "2025-06-18");
    EXPECT_EQ(answer.value("capabilities").toObject(),
              (QJsonObject{{"tools", QJsonObject()}, {"prompts", QJsonObject()}}));
    EXPECT_EQ(
        answer.value("serverInfo").toObject(),
        (QJsonObject{{"name", "zorvane-prompts"}, {"title", "Zorvane AI Prompts"}, {"version", "1.7"}}));
    EXPECT_TRUE(
        answer.value("instructions")
            .toString()
            .startsWith("Zorvane AI Prompts writes strong, structured prompts in English and Arabic."));
    EXPECT_TRUE(answer.value("instructions").toString().endsWith("goes straight to write_prompt."));

    const QList<QPair<QByteArray, QString>> versions{
        {R"("2025-06-18")", "2025-06-18"},
        {R"("2025-03-26")", "2025-03-26"},
        {R"("2024-11-05")", "2024-11-05"},
        // A version the server doesn't speak is not echoed: the client learns
        // the one it does and decides whether to go on.
        {R"("2099-01-01")", "2025-06-18"},
        {R"("")", "2025-06-18"},
        {"20250618", "2025-06-18"},
        {"null", "2025-06-18"},
    };
    for (const auto& [asked, expected] : versions) {
        const QByteArray line =
            R"({"jsonrpc":"2.0","id":2,"method":"initialize","params":{"protocolVersion":)" + asked + "}}";
        EXPECT_EQ(result(line).value("protocolVersion").toString(), expected) << asked.constData();
    }
}

TEST(MCPServerTest, ListsTheSixToolsAndTwoPrompts) {
    const QJsonArray tools =
        result(R"({"jsonrpc":"2.0","id":1,"method":"tools/list"})").value("tools").toArray();
    EXPECT_EQ(names(tools), (QStringList{"ask_questions", "write_prompt", "check_prompt", "find_templates",
                                         "trends", "take_over_chat"}));
    QStringList withRequired;
    for (const QJsonValue& tool : tools) {
        const QJsonObject schema = tool.toObject().value("inputSchema").toObject();
        EXPECT_EQ(schema.value("type").toString(), "object");
        EXPECT_TRUE(schema.value("properties").isObject());
        EXPECT_FALSE(tool.toObject().value("title").toString().isEmpty());
        if (schema.contains("required"))
            withRequired.append(tool.toObject().value("name").toString() + ":" +
                                schema.value("required").toArray().first().toString());
    }
    EXPECT_EQ(withRequired, (QStringList{"ask_questions:goal", "write_prompt:goal", "check_prompt:prompt"}));

    const QJsonObject write =
        tools.at(1).toObject().value("inputSchema").toObject().value("properties").toObject();
    const QJsonArray kinds = write.value("kind").toObject().value("enum").toArray();
    const QJsonArray targets = write.value("target").toObject().value("enum").toArray();
    EXPECT_EQ(kinds.size(), 16);
    EXPECT_EQ(kinds.first().toString(), "writing");
    EXPECT_EQ(kinds.last().toString(), "general");
    EXPECT_EQ(targets.size(), 23);
    EXPECT_EQ(targets.first().toString(), "any");
    EXPECT_EQ(targets.last().toString(), "elevenlabs");
    EXPECT_EQ(write.value("answers").toObject().value("additionalProperties").toObject(),
              (QJsonObject{{"type", "string"}}));
    const QJsonObject trends = tools.at(4).toObject().value("inputSchema").toObject();
    EXPECT_TRUE(trends.value("properties").toObject().isEmpty());

    const QJsonArray prompts =
        result(R"({"jsonrpc":"2.0","id":1,"method":"prompts/list"})").value("prompts").toArray();
    EXPECT_EQ(names(prompts), (QStringList{"zorvane", "zorvane-check"}));
    EXPECT_EQ(prompts.at(0).toObject().value("arguments").toArray().first().toObject().value("required"),
              QJsonValue(false));
    EXPECT_EQ(prompts.at(1).toObject().value("arguments").toArray().first().toObject().value("required"),
              QJsonValue(true));
}

TEST(MCPServerTest, SetupKeepsThePathAsItIs) {
    const QString path = QStringLiteral("/opt/Zorvane Prompts/bin/zorvane-prompts");
    const QString text = MCPServer::setup(path);
    EXPECT_TRUE(text.contains(QStringLiteral("\"/opt/Zorvane Prompts/bin/zorvane-prompts\"")));
    EXPECT_GT(text.count(QLatin1Char('\n')), 3);
    const QJsonObject server = QJsonDocument::fromJson(text.toUtf8())
                                   .object()
                                   .value("mcpServers")
                                   .toObject()
                                   .value("zorvane")
                                   .toObject();
    EXPECT_EQ(server, (QJsonObject{{"command", path}, {"args", QJsonArray{"--mcp"}}}));
}

}  // namespace
