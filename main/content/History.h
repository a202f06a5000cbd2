#pragma once

#include "content/SavedPrompt.h"
#include "vocabulary/Target.h"

#include <QList>
#include <QString>
#include <QUuid>

#include <optional>

// The saved-prompts history: every prompt the user writes, newest first, in
// "history.json" in the data folder. No cache: every operation reads the file
// and every change rewrites it whole, atomically, then posts `changed`.
// Main thread only; two changes must never run at once.
namespace History {

inline constexpr qsizetype limit = 2000;
inline const QString changed = QStringLiteral("zorvanePromptsHistoryChanged");

// "history.json" in the data folder.
QString file();

// The stored entries, newest first; empty when the file is missing or can't be read.
QList<SavedPrompt> load();

// Stores the first `limit` entries and posts `changed`, also when writing
// failed. A file that could not be read is moved aside first, never overwritten.
void save(const QList<SavedPrompt>& entries);

// Records a written prompt: it updates the newest entry when that holds the
// same prompt, or the same goal from less than ten minutes ago; else it puts
// a new entry first. Gives the entry as stored.
SavedPrompt add(const QString& goal, const std::optional<QString>& chosenKind, Target target,
                const QString& prompt, bool sent);

// The same for a writing session (a PromptSession: `goal`, `chosenKind`,
// `target`). A template because the session belongs to the guided
// conversation, which itself depends on the stores.
template <class Session>
SavedPrompt add(const Session& session, const QString& prompt, bool sent) {
    return add(session.goal, session.chosenKind, session.target, prompt, sent);
}

// Replaces the stored entry with the same id; nothing at all when there is none.
void update(const SavedPrompt& entry);

// Deletes every entry with this id, and saves even when there was none.
void remove(const QUuid& id);

// The entries holding every word of the query in their goal, prompt, kind or
// tool, in the list's order. Reads no file.
QList<SavedPrompt> search(const QString& query, const QList<SavedPrompt>& in, bool starredOnly);

}  // namespace History
