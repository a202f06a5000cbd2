#include "mcp/ServerProcess.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QThread>

#include <gtest/gtest.h>

namespace {

const QByteArray ping = R"({"jsonrpc":"2.0","id":%1,"method":"ping"})";

QByteArray pingWith(int id) {
    return QByteArray(ping).replace("%1", QByteArray::number(id));
}

// The executable as a file of its own, so that a test may replace or delete it.
QString copyOfExecutable(const QString& name) {
    const QString path = TestEnvironment::home() + QLatin1Char('/') + name;
    QFile::remove(path);
    EXPECT_TRUE(QFile::copy(QStringLiteral(ZV_EXECUTABLE), path));
    return path;
}

// Replaces the file at `path` with a new one (new inode) holding `content`.
void replaceFile(const QString& path, const QByteArray& content) {
    // The server looks at its file just after each reply; let that look at
    // the last reply end first, so the switch follows the next request.
    QThread::msleep(200);
    const QString fresh = path + QStringLiteral(".new");
    QFile file(fresh);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    ASSERT_EQ(::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(path).constData()), 0);
}

class MCPServerProcessTest : public ::testing::Test {
protected:
    void SetUp() override { TestEnvironment::reset(); }
};

TEST_F(MCPServerProcessTest, StartsWithoutADisplayAndAnswersInitialize) {
    ServerProcess server;
    const QJsonObject reply = server.request(
        R"({"jsonrpc":"2.0","id":1,"method":"initialize","params":{"protocolVersion":"2025-06-18","capabilities":{},"clientInfo":{"name":"t","version":"1"}}})");
    EXPECT_EQ(reply.value("id").toInt(), 1);
    EXPECT_EQ(reply.value("result").toObject().value("protocolVersion").toString(), "2025-06-18");
    EXPECT_EQ(reply.value("result").toObject().value("serverInfo").toObject().value("name").toString(),
              "zorvane-prompts");

    // Nothing of the display side is even loaded.
    QFile maps(QStringLiteral("/proc/%1/maps").arg(server.process().processId()));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    EXPECT_TRUE(mapped.contains("libQt6Core"));
    for (const char* library : {"libQt6Gui", "libQt6Widgets", "libxcb", "libGL", "zorvane-prompts-desktop"})
        EXPECT_FALSE(mapped.contains(library)) << library;
    server.closeInput();
    ASSERT_TRUE(server.waitForExit());
    EXPECT_EQ(server.process().exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(server.process().exitCode(), 0);
    EXPECT_TRUE(server.process().readAllStandardError().isEmpty());
}

TEST_F(MCPServerProcessTest, KeepsServingAfterEveryLineThatGetsNoReply) {
    ServerProcess server;
    const QList<QByteArray> silent{
        "{not json",
        QByteArray(10 * 1024 * 1024, 'x'),
        "\"" + QByteArray(10 * 1024 * 1024, 'y') + "\"",
        QByteArray(4096, '\0'),
        R"([{"jsonrpc":"2.0","id":1,"method":"ping"}])",
        R"({"jsonrpc":"2.0","method":"ping"})",
        R"({"jsonrpc":"2.0","method":"notifications/initialized"})",
        R"({"jsonrpc":"2.0","id":1,"method":42})",
        R"({"jsonrpc":"2.0","id":1})",
        "",
        "\xff\xfe\xfd",
    };
    int id = 100;
    for (const QByteArray& line : silent) {
        server.sendLine(line);
        // The one reply that follows must be the ping's: the bad line got none.
        server.sendLine(pingWith(++id));
        const std::optional<QByteArray> reply = server.readLine(20000);
        ASSERT_TRUE(reply) << "no answer after a line of " << line.size() << " bytes";
        EXPECT_EQ(*reply,
                  QByteArray(R"({"id":)") + QByteArray::number(id) + R"(,"jsonrpc":"2.0","result":{}})");
    }
}

TEST_F(MCPServerProcessTest, AnswersRequestsSentTogetherInOrder) {
    ServerProcess server;
    server.send(pingWith(1) + '\n' + R"({"jsonrpc":"2.0","id":2,"method":"nope"})" + "\r\n" + pingWith(3));
    EXPECT_EQ(server.readReply().value("id").toInt(), 1);
    EXPECT_EQ(server.readReply().value("error").toObject().value("code").toInt(), -32601);
    // A last line without a line break is answered when the input ends.
    server.closeInput();
    EXPECT_EQ(server.readReply().value("id").toInt(), 3);
    EXPECT_TRUE(server.waitForExit());
}

TEST_F(MCPServerProcessTest, ClosedInputEndsTheProcessSilently) {
    ServerProcess server;
    server.closeInput();
    ASSERT_TRUE(server.waitForExit());
    EXPECT_EQ(server.process().exitCode(), 0);
    EXPECT_TRUE(server.process().readAllStandardOutput().isEmpty());
}

TEST_F(MCPServerProcessTest, ReexecutesWithTheSameArgumentsAfterTheExecutableWasReplaced) {
    const QString path = copyOfExecutable(QStringLiteral("replaced-server"));
    ServerProcess server(path, {QStringLiteral("--mcp"), QStringLiteral("--keep-me")});
    ASSERT_EQ(server.request(pingWith(1)).value("id").toInt(), 1);

    // The new "version" says how it was started, then serves as a plain echo.
    replaceFile(path, "#!/bin/sh\nprintf '{\"argv0\":\"%s\",\"args\":\"%s\"}\\n' \"$0\" \"$*\"\nexec cat\n");
    const QJsonObject reply = server.request(pingWith(2));
    EXPECT_EQ(reply.value("id").toInt(), 2) << "the reply comes before the switch";
    const QJsonObject started = server.readReply();
    EXPECT_EQ(started.value("argv0").toString(), path);
    EXPECT_EQ(started.value("args").toString(), "--mcp --keep-me");
    server.sendLine("still here");
    EXPECT_EQ(server.readLine(), QByteArray("still here"));
}

TEST_F(MCPServerProcessTest, ReexecutesIntoARealNewBuild) {
    const QString path = copyOfExecutable(QStringLiteral("rebuilt-server"));
    ServerProcess server(path);
    ASSERT_EQ(server.request(pingWith(1)).value("id").toInt(), 1);
    QFile original(QStringLiteral(ZV_EXECUTABLE));
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    replaceFile(path, original.readAll());
    ASSERT_EQ(server.request(pingWith(2)).value("id").toInt(), 2);

    // The same process now runs the file at the path rather than the deleted one.
    const QString exe = QStringLiteral("/proc/%1/exe").arg(server.process().processId());
    QDeadlineTimer deadline(5000);
    while (QFileInfo(exe).symLinkTarget() != path && !deadline.hasExpired())
        QThread::msleep(10);
    EXPECT_EQ(QFileInfo(exe).symLinkTarget(), path);
    EXPECT_EQ(server.request(pingWith(3)).value("id").toInt(), 3);
}

TEST_F(MCPServerProcessTest, DeletedExecutableKeepsTheRunningServer) {
    const QString path = copyOfExecutable(QStringLiteral("deleted-server"));
    ServerProcess server(path);
    ASSERT_EQ(server.request(pingWith(1)).value("id").toInt(), 1);
    ASSERT_TRUE(QFile::remove(path));
    for (int id = 2; id < 5; ++id)
        EXPECT_EQ(server.request(pingWith(id)).value("id").toInt(), id);
    const QJsonObject tools = server.request(R"({"jsonrpc":"2.0","id":9,"method":"tools/list"})");
    EXPECT_EQ(tools.value("result").toObject().value("tools").toArray().size(), 6);
}

}  // namespace
