#include "mcp/Connections.h"
#include "platform/defaults/Defaults.h"
#include "platform/paths/Paths.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

using Format = Connections::Client::Format;
using Kind = Connections::Outcome::Kind;

// A path with the characters that break a naively quoted string.
const QString oddExecutable = QStringLiteral(R"(/opt/Zorvane "Prompts"/a\b/zorvane-prompts)");

QString home(const QString& relative) {
    return TestEnvironment::home() + QLatin1Char('/') + relative;
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads a settings file with Python's own JSON or TOML reader and gives it
// back as JSON, so that what a client's parser sees is checked, not our text.
QJsonObject parsedByPython(const QString& path, const char* reader) {
    const QString script = QStringLiteral(
        "import json, sys, tomllib\n"
        "path = sys.argv[2]\n"
        "if sys.argv[1] == 'toml':\n"
        "    data = tomllib.load(open(path, 'rb'))\n"
        "else:\n"
        "    data = json.load(open(path, encoding='utf-8'))\n"
        "print(json.dumps(data))\n");
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"), script, QString::fromLatin1(reader), path});
    EXPECT_TRUE(python.waitForFinished(20000));
    EXPECT_EQ(python.exitCode(), 0) << python.readAllStandardError().constData();
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

QStringList backups() {
    return QDir(Connections::backupsFolder()).entryList(QDir::Files, QDir::Name);
}

Connections::Client client(const QString& name) {
    for (const Connections::Client& c : Connections::clients())
        if (c.name == name)
            return c;
    ADD_FAILURE() << "no client " << name.toStdString();
    return {};
}

class ConnectionsTest : public ::testing::Test {
protected:
    void SetUp() override { TestEnvironment::reset(); }
};

TEST_F(ConnectionsTest, TheTableUsesTheConfigFolderForDesktopClients) {
    const QList<Connections::Client> clients = Connections::clients();
    ASSERT_EQ(clients.size(), 9);
    EXPECT_EQ(client("Claude").file, Paths::config() + "/Claude/claude_desktop_config.json");
    EXPECT_EQ(client("VS Code").sign, Paths::config() + "/Code/User");
    EXPECT_EQ(client("ChatGPT").file, home(".codex/config.toml"));
    EXPECT_EQ(client("Zed").file, home(".config/zed/settings.json"));
    EXPECT_EQ(Connections::backupsFolder(), Paths::dataFolder() + "/Backups");
}

TEST_F(ConnectionsTest, ConnectAllWritesEveryDialectThatRealParsersRead) {
    QDir().mkpath(home(".codex"));
    QDir().mkpath(Paths::config() + "/Claude");
    QDir().mkpath(Paths::config() + "/Code/User");
    QDir().mkpath(home(".config/zed"));
    writeFile(home(".claude.json"), R"({"numStartups": 3, "projects": {"/a/b": {"x": 1}}})");

    const auto results = Connections::connectAll(oddExecutable, std::nullopt);
    ASSERT_EQ(results.size(), 9);
    QStringList outcomes;
    for (const auto& [c, outcome] : results)
        outcomes.append(c.name + "=" + QString::number(int(outcome.kind)));
    const auto connected = QString::number(int(Kind::connected));
    const auto absent = QString::number(int(Kind::absent));
    EXPECT_EQ(outcomes,
              (QStringList{"ChatGPT=" + connected, "Claude=" + connected, "Claude Code=" + connected,
                           "Cursor=" + absent, "Windsurf=" + absent, "VS Code=" + connected,
                           "Gemini CLI=" + absent, "LM Studio=" + absent, "Zed=" + connected}));
    EXPECT_TRUE(Defaults::standard().boolean(Connections::everywhereKey));

    const QJsonArray args{"--mcp"};
    const QJsonObject codex = parsedByPython(home(".codex/config.toml"), "toml");
    EXPECT_EQ(codex.value("mcp_servers").toObject().value("zorvane").toObject(),
              (QJsonObject{{"command", oddExecutable}, {"args", args}}));
    const QJsonObject claude = parsedByPython(client("Claude").file, "json");
    EXPECT_EQ(
        claude,
        (QJsonObject{{"mcpServers",
                      QJsonObject{{"zorvane", QJsonObject{{"command", oddExecutable}, {"args", args}}}}}}));
    const QJsonObject code = parsedByPython(client("VS Code").file, "json");
    EXPECT_EQ(code.value("servers").toObject().value("zorvane").toObject(),
              (QJsonObject{{"type", "stdio"}, {"command", oddExecutable}, {"args", args}}));
    const QJsonObject zed = parsedByPython(home(".config/zed/settings.json"), "json");
    EXPECT_EQ(zed.value("context_servers").toObject().value("zorvane").toObject(),
              (QJsonObject{{"command", QJsonObject{{"path", oddExecutable}, {"args", args}}}}));

    // The user's own settings survive beside the entry, and the old file was kept.
    const QJsonObject claudeCode = parsedByPython(home(".claude.json"), "json");
    EXPECT_EQ(claudeCode.value("numStartups").toInt(), 3);
    EXPECT_EQ(claudeCode.value("projects").toObject().value("/a/b").toObject().value("x").toInt(), 1);
    EXPECT_EQ(
        claudeCode.value("mcpServers").toObject().value("zorvane").toObject().value("command").toString(),
        oddExecutable);
    ASSERT_EQ(backups().size(), 1) << "only the file that existed is backed up";
    EXPECT_TRUE(backups().first().startsWith("Claude Code 20"));
    EXPECT_TRUE(backups().first().endsWith("Z .claude.json"));
    EXPECT_FALSE(backups().first().contains(':'));
    EXPECT_EQ(readFile(Connections::backupsFolder() + "/" + backups().first()),
              QByteArray(R"({"numStartups": 3, "projects": {"/a/b": {"x": 1}}})"));

    // A second run finds every entry in place and writes nothing.
    const QByteArray before = readFile(home(".claude.json"));
    for (const auto& [c, outcome] : Connections::connectAll(oddExecutable, std::nullopt))
        EXPECT_TRUE(outcome.kind == Kind::already || outcome.kind == Kind::absent) << c.name.toStdString();
    EXPECT_EQ(backups().size(), 1);
    EXPECT_EQ(readFile(home(".claude.json")), before);
}

TEST_F(ConnectionsTest, FilesThatCantBeUnderstoodAreLeftExactlyAsTheyWere) {
    struct Case {
        const char* client;
        QByteArray content;
        QString reason;
    };
    const QList<Case> cases{
        {"Cursor", "// my servers\n{\"mcpServers\": {}}\n", Connections::notPlainJSON},
        {"Cursor", "{\"mcpServers\": {},}\n", Connections::notPlainJSON},
        {"Cursor", "[1, 2]\n", Connections::notPlainJSON},
        {"Cursor", "{\"a\": \"\xff\xfe\"}\n", Connections::notPlainJSON},
        {"ChatGPT", "model = \"\xc3\x28\"\n", Connections::notPlainText},
    };
    for (const Case& c : cases) {
        TestEnvironment::reset();
        const Connections::Client target = client(c.client);
        writeFile(target.file, c.content);
        EXPECT_EQ(Connections::connect(target, "/usr/bin/zp"), Connections::Outcome::failed(c.reason))
            << c.content.constData();
        EXPECT_EQ(readFile(target.file), c.content);
        EXPECT_TRUE(backups().isEmpty());
    }

    // A settings "file" that can't be read at all is refused with the system's reason.
    const Connections::Client cursor = client("Cursor");
    QDir().mkpath(cursor.file);
    const Connections::Outcome outcome = Connections::connect(cursor, "/usr/bin/zp");
    EXPECT_EQ(outcome.kind, Kind::failed);
    EXPECT_FALSE(outcome.reason.isEmpty());
    EXPECT_TRUE(QFileInfo(cursor.file).isDir());
}

TEST_F(ConnectionsTest, TomlEntryIsAddedOrOnlyItsCommandLineChanges) {
    EXPECT_EQ(Connections::codexEntry("", "/x/zp"),
              QStringLiteral("\n[mcp_servers.zorvane]\ncommand = \"/x/zp\"\nargs = [\"--mcp\"]\n"));
    EXPECT_EQ(
        Connections::codexEntry("model = \"o3\"", "/x/zp"),
        QStringLiteral("model = \"o3\"\n\n[mcp_servers.zorvane]\ncommand = \"/x/zp\"\nargs = [\"--mcp\"]\n"));

    const QString existing = QStringLiteral(
        "model = \"o3\"\n"
        "[mcp_servers.zorvane]\n"
        "command = \"/old/path\"\n"
        "args = [\"--mcp\"]\n"
        "env = { A = \"1\" }\n"
        "[mcp_servers.other]\n"
        "command = \"/other\"\n"
        "[mcp_servers.zorvane]\n"
        "command = \"/second\"\n");
    const QString updated = Connections::codexEntry(existing, "/new/zp");
    QString expected = existing;
    expected.replace("command = \"/old/path\"", "command = \"/new/zp\"");
    EXPECT_EQ(updated, expected);

    // An escaped quote inside an earlier value is part of that value.
    const QString escaped = Connections::codexEntry("", oddExecutable);
    EXPECT_EQ(Connections::codexEntry(escaped, "/y/zp"), Connections::codexEntry("", "/y/zp"));
    // A table without a command line stays as it was.
    const QString bare = QStringLiteral("[mcp_servers.zorvane]\nargs = [\"--mcp\"]\n");
    EXPECT_EQ(Connections::codexEntry(bare, "/x/zp"), bare);
}

TEST_F(ConnectionsTest, TomlFileIsUpdatedInPlaceAndStaysValid) {
    const Connections::Client codex = client("ChatGPT");
    writeFile(codex.file,
              "model = \"o3\"\n\n[mcp_servers.zorvane]\ncommand = \"/old\"\nargs = [\"--mcp\"]\n"
              "startup_timeout_sec = 20\n\n[mcp_servers.other]\ncommand = \"/other\"");
    EXPECT_EQ(Connections::connect(codex, oddExecutable), Connections::Outcome::connected());
    const QJsonObject parsed = parsedByPython(codex.file, "toml");
    EXPECT_EQ(parsed.value("model").toString(), "o3");
    const QJsonObject servers = parsed.value("mcp_servers").toObject();
    EXPECT_EQ(servers.value("zorvane").toObject(),
              (QJsonObject{
                  {"command", oddExecutable}, {"args", QJsonArray{"--mcp"}}, {"startup_timeout_sec", 20}}));
    EXPECT_EQ(servers.value("other").toObject().value("command").toString(), "/other");
    EXPECT_EQ(backups().size(), 1);
    EXPECT_EQ(Connections::connect(codex, oddExecutable), Connections::Outcome::already());
}

TEST_F(ConnectionsTest, JsonEntryReplacesAStaleEntryWholeAndKeepsEqualOnes) {
    const QString fresh = *Connections::jsonEntry("", Format::mcpServers, "/x/zp");
    EXPECT_EQ(Connections::jsonEntry(fresh, Format::mcpServers, "/x/zp"), fresh);
    EXPECT_TRUE(fresh.endsWith('\n'));
    EXPECT_EQ(Connections::jsonEntry("  \n\t", Format::mcpServers, "/x/zp"), fresh);

    const QString stale = QStringLiteral(
        R"({"mcpServers": {"zorvane": {"command": "/x/zp", "args": ["--mcp"], "env": {}}, "b": {"command": "c"}}})");
    const QJsonObject servers =
        QJsonDocument::fromJson(Connections::jsonEntry(stale, Format::mcpServers, "/x/zp")->toUtf8())
            .object()
            .value("mcpServers")
            .toObject();
    EXPECT_EQ(servers.value("zorvane").toObject(),
              (QJsonObject{{"command", "/x/zp"}, {"args", QJsonArray{"--mcp"}}}));
    EXPECT_EQ(servers.value("b").toObject().value("command").toString(), "c");

    // A container of the wrong type is replaced.
    const QJsonObject replaced =
        QJsonDocument::fromJson(Connections::jsonEntry(R"({"servers": 5})", Format::vscode, "/x")->toUtf8())
            .object();
    EXPECT_TRUE(replaced.value("servers").toObject().contains("zorvane"));
    EXPECT_FALSE(Connections::jsonEntry("null", Format::zed, "/x"));
}

TEST_F(ConnectionsTest, RefreshWaitsForTheUserToConnectEverything) {
    QDir().mkpath(home(".cursor"));
    const QString cursor = client("Cursor").file;
    Connections::refresh("/x/zp", std::nullopt);
    EXPECT_FALSE(QFileInfo::exists(cursor));

    Defaults::standard().set(Connections::everywhereKey, true);
    Connections::refresh("/x/zp", std::nullopt);
    EXPECT_EQ(parsedByPython(cursor, "json")
                  .value("mcpServers")
                  .toObject()
                  .value("zorvane")
                  .toObject()
                  .value("command"),
              QJsonValue("/x/zp"));
}

TEST_F(ConnectionsTest, SkillFolderIsCopiedWhereItDiffers) {
    const QString skill = home("skill-source");
    writeFile(skill + "/SKILL.md", "# Zorvane\n");
    writeFile(skill + "/scripts/run.sh", "echo hi\n");
    const QString destination = home(".claude/skills/zorvane");
    writeFile(destination + "/SKILL.md", "old\n");
    writeFile(destination + "/scripts/stale.sh", "stale\n");
    writeFile(destination + "/mine.txt", "kept\n");

    Connections::installSkill(skill, client("Claude Code"));
    EXPECT_EQ(readFile(destination + "/SKILL.md"), QByteArray("# Zorvane\n"));
    EXPECT_EQ(readFile(destination + "/scripts/run.sh"), QByteArray("echo hi\n"));
    EXPECT_FALSE(QFileInfo::exists(destination + "/scripts/stale.sh"))
        << "a differing folder is replaced whole";
    EXPECT_EQ(readFile(destination + "/mine.txt"), QByteArray("kept\n"));

    // Clients without a skills folder get nothing.
    Connections::installSkill(skill, client("Cursor"));
    EXPECT_FALSE(QFileInfo::exists(home(".cursor")));

    // connectAll copies the skill only into present clients that take skills.
    QDir().mkpath(home(".codex"));
    Connections::connectAll("/x/zp", skill);
    EXPECT_EQ(readFile(home(".codex/skills/zorvane/SKILL.md")), QByteArray("# Zorvane\n"));
}

}  // namespace
