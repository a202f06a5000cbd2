#include "content/History.h"

#include "content/JsonReader.h"
#include "content/Library.h"
#include "content/Savings.h"
#include "content/StoreFile.h"
#include "platform/notifications/Notifications.h"
#include "vocabulary/Kinds.h"
#include "vocabulary/PromptCheck.h"
#include "vocabulary/PromptWriter.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The history as read, and whether the file may be replaced: a file that
// exists but can't be read or decoded holds someone's prompts and is kept.
struct Stored {
    QList<SavedPrompt> entries;
    bool replaceable = true;
};

std::optional<QList<SavedPrompt>> decode(const QByteArray& bytes) {
    JsonReader reader(bytes);
    QList<SavedPrompt> entries;
    if (!reader.expect('['))
        return std::nullopt;
    for (bool first = true; reader.more(']', first); first = false) {
        std::optional<SavedPrompt> entry = SavedPrompt::read(reader);
        if (!entry)
            return std::nullopt;
        entries.append(std::move(*entry));
    }
    if (!reader.ok() || !reader.atEnd())
        return std::nullopt;
    return entries;
}

Stored read() {
    const QString path = History::file();
    const std::optional<QByteArray> bytes = StoreFile::read(path);
    if (!bytes)
        return {{}, !QFileInfo::exists(path)};
    std::optional<QList<SavedPrompt>> entries = decode(*bytes);
    if (!entries)
        return {{}, false};
    return {std::move(*entries), true};
}

// The history as an add sees it: the newest entry in full, and where every
// entry stands in the file's bytes. Adding a prompt changes only the front of
// the history, so the other entries are checked as strictly as a load would,
// but copied to the new file as they stand instead of being converted and
// written again: a full history is megabytes of prompts.
struct Scanned {
    QByteArray bytes;
    std::optional<SavedPrompt> newest;
    QList<QByteArrayView> entries;  // each entry's text, newest first
    bool replaceable = true;
};

Scanned scan() {
    Scanned scanned;
    const QString path = History::file();
    std::optional<QByteArray> bytes = StoreFile::read(path);
    if (!bytes) {
        scanned.replaceable = !QFileInfo::exists(path);
        return scanned;
    }
    scanned.bytes = std::move(*bytes);
    JsonReader reader(scanned.bytes);
    bool sound = reader.expect('[');
    for (bool first = true; sound && reader.more(']', first); first = false) {
        reader.peek();
        const qsizetype start = reader.offset();
        if (first) {
            scanned.newest = SavedPrompt::read(reader);
            sound = scanned.newest.has_value();
        } else {
            sound = SavedPrompt::check(reader);
        }
        scanned.entries.append(QByteArrayView(scanned.bytes).sliced(start, reader.offset() - start));
    }
    if (!sound || !reader.ok() || !reader.atEnd())
        return {QByteArray(), std::nullopt, {}, false};
    return scanned;
}

// The history file, pretty-printed the way QJsonDocument indents. Written
// here rather than through QJsonDocument, whose writer alone takes longer
// than the whole save may on a full history.
QByteArray encode(const QList<SavedPrompt>& entries, qsizetype count) {
    if (count == 0)
        return QByteArrayLiteral("[\n]\n");
    qsizetype estimate = 64;
    for (qsizetype i = 0; i < count; ++i)
        estimate += 400 + 3 * (entries.at(i).goal.size() + entries.at(i).prompt.size());
    QByteArray out;
    out.reserve(estimate);
    out.append("[\n");
    for (qsizetype i = 0; i < count; ++i) {
        out.append("    {\n");
        entries.at(i).write(out, 8);
        out.append(i + 1 < count ? "    },\n" : "    }\n");
    }
    out.append("]\n");
    return out;
}

// A history of `front` followed by stored entries as they stand, `limit` in all.
QByteArray splice(const SavedPrompt& front, const QList<QByteArrayView>& rest) {
    const qsizetype kept = std::min(rest.size(), History::limit - 1);
    qsizetype size = 64 + 2 * (front.goal.size() + front.prompt.size()) + 600;
    for (qsizetype i = 0; i < kept; ++i)
        size += rest.at(i).size() + 8;
    QByteArray out;
    out.reserve(size);
    out.append("[\n    {\n");
    front.write(out, 8);
    out.append("    }");
    for (qsizetype i = 0; i < kept; ++i) {
        out.append(",\n    ");
        out.append(rest.at(i));
    }
    out.append("\n]\n");
    return out;
}

void write(const QByteArray& bytes, bool replaceable) {
    const QString path = History::file();
    if (!replaceable)
        StoreFile::moveAside(path);
    StoreFile::write(path, bytes);
    Notifications::shared().post(History::changed);
}

void store(const QList<SavedPrompt>& entries, bool replaceable) {
    write(encode(entries, std::min(entries.size(), History::limit)), replaceable);
}

// Now, to the second: what the file keeps is what the caller gets back.
QDateTime now() {
    const QDateTime date = QDateTime::currentDateTimeUtc();
    return date.addMSecs(-date.time().msec());
}

}  // namespace

namespace History {

QString file() {
    return QDir(Library::folder()).filePath(QStringLiteral("history.json"));
}

QList<SavedPrompt> load() {
    return read().entries;
}

void save(const QList<SavedPrompt>& entries) {
    store(entries, scan().replaceable);
}

SavedPrompt add(const QString& goal, const std::optional<QString>& chosenKind, Target target,
                const QString& prompt, bool sent) {
    const Scanned stored = scan();
    const Savings::Saved saved = Savings::of(goal, prompt);
    const qint64 score = PromptCheck::score(prompt).score;

    if (stored.newest) {
        SavedPrompt newest = *stored.newest;
        const bool samePrompt = newest.prompt == prompt;
        const bool sameGoalLately =
            newest.goal == goal && newest.date.msecsTo(QDateTime::currentDateTimeUtc()) < 600'000;
        if (samePrompt || sameGoalLately) {
            newest.prompt = prompt;
            newest.score = score;
            newest.savedMinutes = saved.minutes;
            newest.savedTokens = saved.tokens;
            newest.sent = newest.sent || sent;
            write(splice(newest, stored.entries.mid(1)), stored.replaceable);
            return newest;
        }
    }

    SavedPrompt entry;
    entry.date = now();
    entry.goal = goal;
    entry.kind = chosenKind ? Kinds::kind(*chosenKind).id : PromptWriter::detectKind(goal).kind.id;
    entry.target = rawValue(target);
    entry.prompt = prompt;
    entry.score = score;
    entry.lang = goal.trimmed().isEmpty() ? Lang::en : PromptWriter::language(goal);
    entry.starred = false;
    entry.sent = sent;
    entry.savedMinutes = saved.minutes;
    entry.savedTokens = saved.tokens;
    write(splice(entry, stored.entries), stored.replaceable);
    return entry;
}

void update(const SavedPrompt& entry) {
    Stored stored = read();
    for (SavedPrompt& existing : stored.entries)
        if (existing.id == entry.id) {
            existing = entry;
            store(stored.entries, stored.replaceable);
            return;
        }
}

void remove(const QUuid& id) {
    Stored stored = read();
    stored.entries.removeIf([&id](const SavedPrompt& entry) { return entry.id == id; });
    store(stored.entries, stored.replaceable);
}

QList<SavedPrompt> search(const QString& query, const QList<SavedPrompt>& in, bool starredOnly) {
    const QStringList words = PromptWriter::fold(query).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QList<SavedPrompt> found;
    for (const SavedPrompt& entry : in) {
        if (starredOnly && !entry.starred)
            continue;
        if (words.isEmpty()) {
            found.append(entry);
            continue;
        }
        const QString haystack =
            PromptWriter::fold(entry.goal + QLatin1Char(' ') + entry.prompt + QLatin1Char(' ') + entry.kind +
                               QLatin1Char(' ') + entry.target);
        if (std::all_of(words.begin(), words.end(),
                        [&](const QString& word) { return haystack.contains(word); }))
            found.append(entry);
    }
    return found;
}

}  // namespace History
