#pragma once

#include <QList>
#include <QPair>
#include <QString>

#include <optional>

// Registers this program's MCP server (the "--mcp" mode of its own
// executable) with the AI client applications the user has installed, by
// writing an entry named "zorvane" into each client's settings file, and
// copies the program's skill folder into the clients that take skills.
// Functions over the file system only; the one state is the defaults flag
// "connections.everywhere". Safe on any thread.
namespace Connections {

// One AI client application. Paths are absolute.
struct Client {
    enum class Format { mcpServers, vscode, codex, zed };

    QString name;  // shown to the user and used in backup names
    QString file;  // its settings file
    QString sign;  // a file or folder whose existence shows the client is installed
    Format format = Format::mcpServers;
    std::optional<QString> skills;  // its skills folder, for the clients that take skills
    bool needsRestart = false;      // the user must quit and reopen it once before the entry shows

    friend bool operator==(const Client&, const Client&) = default;
};

// What connecting one client came to.
struct Outcome {
    enum class Kind { failed, connected, already, absent };
    Kind kind = Kind::absent;
    QString reason;  // for `failed`: a short reason shown after the client's name

    static Outcome failed(const QString& reason) { return {Kind::failed, reason}; }
    static Outcome connected() { return {Kind::connected, {}}; }
    static Outcome already() { return {Kind::already, {}}; }
    static Outcome absent() { return {Kind::absent, {}}; }

    friend bool operator==(const Outcome&, const Outcome&) = default;
};

// The defaults flag set once the user has connected every client.
inline const QString everywhereKey = QStringLiteral("connections.everywhere");

// The reason given for a settings file that can't be understood.
inline const QString notPlainJSON = QStringLiteral("its settings file isn't plain JSON, so it's left alone");
inline const QString notPlainText = QStringLiteral("its settings file isn't plain text, so it's left alone");

// The nine clients, in their fixed order, with their paths under the current
// home and config folders.
QList<Client> clients();

// The clients whose sign exists, in table order.
QList<Client> present();

// Writes one client's entry (backing the old file up first); never `absent`.
Outcome connect(const Client& client, const QString& executable);

// Connects every installed client, copies the skill folder into those that
// take skills, then sets "connections.everywhere".
QList<QPair<Client, Outcome>> connectAll(const QString& executable, const std::optional<QString>& skill);

// Renews every installed client's entry and skills, silently, once the user
// has connected everything; nothing before that.
void refresh(const QString& executable, const std::optional<QString>& skill);

// Copies the items of the skill folder that differ into the client's
// "<skills>/zorvane"; items only the destination has stay.
void installSkill(const QString& skill, const Client& client);

// The TOML settings text with the entry's table added, or its command line
// brought up to date.
QString codexEntry(const QString& text, const QString& executable);

// The JSON settings text with the entry set; the text itself when the entry is
// already there; nothing when the text is not a JSON object.
std::optional<QString> jsonEntry(const QString& text, Client::Format format, const QString& executable);

// Where copies of settings files go before they are changed.
QString backupsFolder();

}  // namespace Connections
