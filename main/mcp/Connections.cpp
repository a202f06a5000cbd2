#include "mcp/Connections.h"

#include "platform/defaults/Defaults.h"
#include "platform/paths/Paths.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QRegularExpression>
#include <QSaveFile>
#include <QUtf8StringView>

#include <filesystem>
#include <system_error>

namespace {

using Format = Connections::Client::Format;

QString underHome(const QString& relative) {
    return Paths::home() + QLatin1Char('/') + relative;
}
QString underConfig(const QString& relative) {
    return Paths::config() + QLatin1Char('/') + relative;
}

const QString tableHeader = QStringLiteral("[mcp_servers.zorvane]");

// A TOML basic string: quotes, backslashes and control characters escaped,
// so that no path can end the string early or break the file.
QString tomlString(const QString& text) {
    QString quoted = QStringLiteral("\"");
    for (const QChar c : text) {
        switch (c.unicode()) {
            case '"':
                quoted += QStringLiteral("\\\"");
                break;
            case '\\':
                quoted += QStringLiteral("\\\\");
                break;
            case '\b':
                quoted += QStringLiteral("\\b");
                break;
            case '\t':
                quoted += QStringLiteral("\\t");
                break;
            case '\n':
                quoted += QStringLiteral("\\n");
                break;
            case '\f':
                quoted += QStringLiteral("\\f");
                break;
            case '\r':
                quoted += QStringLiteral("\\r");
                break;
            default:
                if (c.unicode() < 0x20 || c.unicode() == 0x7f)
                    quoted += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
                else
                    quoted += c;
        }
    }
    return quoted + QLatin1Char('"');
}

QString commandLine(const QString& executable) {
    return QStringLiteral("command = ") + tomlString(executable);
}

QString containerName(Format format) {
    switch (format) {
        case Format::vscode:
            return QStringLiteral("servers");
        case Format::zed:
            return QStringLiteral("context_servers");
        case Format::mcpServers:
        case Format::codex:
            break;
    }
    return QStringLiteral("mcpServers");
}

QJsonObject entry(Format format, const QString& executable) {
    const QJsonArray args{QStringLiteral("--mcp")};
    switch (format) {
        case Format::vscode:
            return {{QStringLiteral("type"), QStringLiteral("stdio")},
                    {QStringLiteral("command"), executable},
                    {QStringLiteral("args"), args}};
        case Format::zed:
            return {{QStringLiteral("command"),
                     QJsonObject{{QStringLiteral("path"), executable}, {QStringLiteral("args"), args}}}};
        case Format::mcpServers:
        case Format::codex:
            break;
    }
    return {{QStringLiteral("command"), executable}, {QStringLiteral("args"), args}};
}

// The settings file's text: empty for a missing file, nothing (with the
// reason) for one that can't be read or isn't UTF-8, so that it is left alone.
std::optional<QString> readSettings(const QString& path, Format format, QString& reason) {
    QFile file(path);
    if (!file.exists())
        return QString();
    if (!file.open(QIODevice::ReadOnly)) {
        reason = file.errorString();
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        reason = file.errorString();
        return std::nullopt;
    }
    if (!QUtf8StringView(bytes).isValidUtf8()) {
        reason = format == Format::codex ? Connections::notPlainText : Connections::notPlainJSON;
        return std::nullopt;
    }
    return QString::fromUtf8(bytes);
}

bool sameContents(const QString& a, const QString& b) {
    const QFileInfo left(a);
    const QFileInfo right(b);
    if (!left.exists() || !right.exists() || left.isDir() != right.isDir())
        return false;
    if (left.isDir()) {
        const auto filter = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
        const QStringList names = QDir(a).entryList(filter, QDir::Name);
        if (names != QDir(b).entryList(filter, QDir::Name))
            return false;
        for (const QString& name : names)
            if (!sameContents(a + QLatin1Char('/') + name, b + QLatin1Char('/') + name))
                return false;
        return true;
    }
    if (left.size() != right.size())
        return false;
    QFile one(a);
    QFile two(b);
    if (!one.open(QIODevice::ReadOnly) || !two.open(QIODevice::ReadOnly))
        return false;
    return one.readAll() == two.readAll();
}

void copyItem(const QString& from, const QString& to) {
    std::error_code ignored;
    std::filesystem::copy(QFile::encodeName(from).toStdString(), QFile::encodeName(to).toStdString(),
                          std::filesystem::copy_options::recursive, ignored);
}

void removeItem(const QString& path) {
    std::error_code ignored;
    std::filesystem::remove_all(QFile::encodeName(path).toStdString(), ignored);
}

// Keeps a copy of a settings file before it is changed; failures are ignored.
void backup(const QString& path, const QString& clientName) {
    if (!QFileInfo::exists(path))
        return;
    const QString folder = Connections::backupsFolder();
    QDir().mkpath(folder);
    QString stamp = QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
    stamp.replace(QLatin1Char(':'), QLatin1Char('-'));
    const QString name =
        clientName + QLatin1Char(' ') + stamp + QLatin1Char(' ') + QFileInfo(path).fileName();
    QFile::copy(path, folder + QLatin1Char('/') + name);
}

}  // namespace

namespace Connections {

QList<Client> clients() {
    return {
        {QStringLiteral("ChatGPT"), underHome(QStringLiteral(".codex/config.toml")),
         underHome(QStringLiteral(".codex")), Format::codex, underHome(QStringLiteral(".codex/skills")),
         true},
        {QStringLiteral("Claude"), underConfig(QStringLiteral("Claude/claude_desktop_config.json")),
         underConfig(QStringLiteral("Claude")), Format::mcpServers, std::nullopt, true},
        {QStringLiteral("Claude Code"), underHome(QStringLiteral(".claude.json")),
         underHome(QStringLiteral(".claude.json")), Format::mcpServers,
         underHome(QStringLiteral(".claude/skills")), false},
        {QStringLiteral("Cursor"), underHome(QStringLiteral(".cursor/mcp.json")),
         underHome(QStringLiteral(".cursor")), Format::mcpServers, std::nullopt, false},
        {QStringLiteral("Windsurf"), underHome(QStringLiteral(".codeium/windsurf/mcp_config.json")),
         underHome(QStringLiteral(".codeium/windsurf")), Format::mcpServers, std::nullopt, false},
        {QStringLiteral("VS Code"), underConfig(QStringLiteral("Code/User/mcp.json")),
         underConfig(QStringLiteral("Code/User")), Format::vscode, std::nullopt, false},
        {QStringLiteral("Gemini CLI"), underHome(QStringLiteral(".gemini/settings.json")),
         underHome(QStringLiteral(".gemini")), Format::mcpServers, std::nullopt, true},
        {QStringLiteral("LM Studio"), underHome(QStringLiteral(".lmstudio/mcp.json")),
         underHome(QStringLiteral(".lmstudio")), Format::mcpServers, std::nullopt, false},
        {QStringLiteral("Zed"), underHome(QStringLiteral(".config/zed/settings.json")),
         underHome(QStringLiteral(".config/zed")), Format::zed, std::nullopt, false},
    };
}

QList<Client> present() {
    QList<Client> found;
    for (const Client& client : clients())
        if (QFileInfo::exists(client.sign))
            found.append(client);
    return found;
}

QString backupsFolder() {
    return Paths::dataFolder() + QStringLiteral("/Backups");
}

QString codexEntry(const QString& text, const QString& executable) {
    const qsizetype header = text.indexOf(tableHeader);
    if (header < 0) {
        QString result = text;
        if (!result.isEmpty() && !result.endsWith(QLatin1Char('\n')))
            result += QLatin1Char('\n');
        return result + QLatin1Char('\n') + tableHeader + QLatin1Char('\n') + commandLine(executable) +
               QStringLiteral("\nargs = [\"--mcp\"]\n");
    }
    const qsizetype bodyStart = header + tableHeader.size();
    qsizetype bodyEnd = text.indexOf(QStringLiteral("\n["), bodyStart);
    if (bodyEnd < 0)
        bodyEnd = text.size();

    // A command value may hold escaped quotes (as this program writes them), so
    // the match runs to the first quote that isn't escaped. The new line goes
    // in literally: no part of the path is read as a back-reference.
    static const QRegularExpression command(QStringLiteral(R"(command = "(?:[^"\\]|\\.)*")"));
    const QString body = text.mid(bodyStart, bodyEnd - bodyStart);
    const QString line = commandLine(executable);
    QString newBody;
    qsizetype done = 0;
    for (auto matches = command.globalMatch(body); matches.hasNext();) {
        const QRegularExpressionMatch match = matches.next();
        newBody += body.mid(done, match.capturedStart() - done) + line;
        done = match.capturedEnd();
    }
    newBody += body.mid(done);
    return text.left(bodyStart) + newBody + text.mid(bodyEnd);
}

std::optional<QString> jsonEntry(const QString& text, Client::Format format, const QString& executable) {
    QJsonObject root;
    if (!text.trimmed().isEmpty()) {
        QJsonParseError problem;
        const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &problem);
        if (problem.error != QJsonParseError::NoError || !document.isObject())
            return std::nullopt;
        root = document.object();
    }
    const QString name = containerName(format);
    QJsonObject container = root.value(name).toObject();
    const QJsonObject fresh = entry(format, executable);
    const QJsonValue existing = container.value(QStringLiteral("zorvane"));
    if (existing.isObject() && existing.toObject() == fresh)
        return text;
    container.insert(QStringLiteral("zorvane"), fresh);
    root.insert(name, container);
    const QByteArray bytes = QJsonDocument(root).toJson(QJsonDocument::Indented);
    if (bytes.isEmpty() || !QUtf8StringView(bytes).isValidUtf8())
        return std::nullopt;
    QString written = QString::fromUtf8(bytes);
    if (!written.endsWith(QLatin1Char('\n')))
        written += QLatin1Char('\n');
    return written;
}

Outcome connect(const Client& client, const QString& executable) {
    QString reason;
    const std::optional<QString> old = readSettings(client.file, client.format, reason);
    if (!old)
        return Outcome::failed(reason);
    QString fresh;
    if (client.format == Format::codex) {
        fresh = codexEntry(*old, executable);
    } else {
        const std::optional<QString> changed = jsonEntry(*old, client.format, executable);
        if (!changed)
            return Outcome::failed(notPlainJSON);
        fresh = *changed;
    }
    if (fresh == *old)
        return Outcome::already();

    backup(client.file, client.name);

    std::error_code problem;
    std::filesystem::create_directories(
        QFile::encodeName(QFileInfo(client.file).absolutePath()).toStdString(), problem);
    if (problem)
        return Outcome::failed(QString::fromStdString(problem.message()));

    QSaveFile file(client.file);
    if (!file.open(QIODevice::WriteOnly))
        return Outcome::failed(file.errorString());
    file.write(fresh.toUtf8());
    if (!file.commit())
        return Outcome::failed(file.errorString());
    return Outcome::connected();
}

QList<QPair<Client, Outcome>> connectAll(const QString& executable, const std::optional<QString>& skill) {
    QList<QPair<Client, Outcome>> results;
    for (const Client& client : clients()) {
        Outcome outcome = Outcome::absent();
        if (QFileInfo::exists(client.sign)) {
            outcome = connect(client, executable);
            const bool written =
                outcome.kind == Outcome::Kind::connected || outcome.kind == Outcome::Kind::already;
            if (written && skill)
                installSkill(*skill, client);
        }
        results.append({client, outcome});
    }
    Defaults::standard().set(everywhereKey, true);
    return results;
}

void refresh(const QString& executable, const std::optional<QString>& skill) {
    if (!Defaults::standard().boolean(everywhereKey))
        return;
    for (const Client& client : present()) {
        connect(client, executable);
        if (skill)
            installSkill(*skill, client);
    }
}

void installSkill(const QString& skill, const Client& client) {
    if (!client.skills)
        return;
    const QString destination = *client.skills + QStringLiteral("/zorvane");
    QDir().mkpath(destination);
    const auto filter = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    for (const QString& name : QDir(skill).entryList(filter, QDir::Name)) {
        const QString from = skill + QLatin1Char('/') + name;
        const QString to = destination + QLatin1Char('/') + name;
        if (sameContents(from, to))
            continue;
        removeItem(to);
        copyItem(from, to);
    }
}

}  // namespace Connections
