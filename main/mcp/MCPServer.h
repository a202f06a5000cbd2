#pragma once

#include "vocabulary/Lang.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <optional>

// The "--mcp" mode: a Model Context Protocol server on standard input and
// output that offers the prompt engine to AI client applications as tools and
// prompts. One JSON-RPC 2.0 message per line in, at most one reply line out.
// Everything but the reader thread of run() works on the main thread.
namespace MCPServer {

// The protocol version this server speaks and offers.
inline const QString version = QStringLiteral("2025-06-18");

// The versions whose tool and prompt messages this server's replies fit; an
// "initialize" asking for one of them gets it back, any other gets `version`.
const QStringList& spokenVersions();

// The application's short version, "1.0" when it has none.
QString appVersion();

// --- The loop -------------------------------------------------------------

// Serves the protocol on standard input and output for the rest of the
// process: exits with status 0 at the end of input, or re-executes the
// executable (same arguments) when the file at its start-up path has been
// replaced or modified. Creates a QCoreApplication when there is none and
// never a GUI one. Never returns.
[[noreturn]] void run(int argc, char** argv);

// The identity of the file at the executable's start-up path (device, inode
// and modification time), read afresh; nothing when it can't be read. Only
// ever compared for equality.
std::optional<QString> stamp();

// The stamp of the file at `path`; nothing when it can't be read.
std::optional<QString> stamp(const QString& path);

// --- Messages ---------------------------------------------------------------

// The reply to one received line, or nothing. Tries the AI writer for a call
// of write_prompt and otherwise answers like handle().
QCoro::Task<std::optional<QString>> answer(QString line);

// The reply to one received line with the local prompt engine only, or
// nothing (no reply to notifications, to lines that aren't JSON objects, or
// to messages without a text "method").
std::optional<QString> handle(const QString& line);

// Compact JSON with sorted keys and plain slashes, always one line; "{}" when
// the object can't be written.
QString encode(const QJsonObject& object);

// An encoded error reply.
QString error(const QJsonValue& id, int code, const QString& message);

// --- Descriptors ------------------------------------------------------------

// The six tools, in the order they are offered.
const QJsonArray& tools();

// The two ready prompts.
const QJsonArray& prompts();

// The client configuration that starts this executable as a server, pretty
// printed: {"mcpServers": {"zorvane": {"command": executable, "args": ["--mcp"]}}}.
// Empty when it can't be written.
QString setup(const QString& executable);

// --- Tool calls -------------------------------------------------------------

// The local answer of a tool; nothing for a name that isn't one of the six.
std::optional<QString> call(const QString& name, const QJsonObject& arguments);

// The text of a ready prompt; nothing for a name that isn't one of the two.
std::optional<QString> prompt(const QString& name, const QJsonObject& arguments);

// The AI writer's prompt for write_prompt; nothing when the writer gives none.
QCoro::Task<std::optional<QString>> smartWrite(QJsonObject arguments);

// The language of a tool's answer: the "language" argument when it is "en" or
// "ar", else the language of `text`.
Lang lang(const QJsonObject& arguments, const QString& text);

}  // namespace MCPServer
