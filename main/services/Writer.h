#pragma once

#include "services/CoachAnswer.h"
#include "vocabulary/Lang.h"
#include "vocabulary/Target.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <QCoroTask>

#include <chrono>
#include <functional>
#include <optional>
#include <variant>

// The network prompt writer. write() streams one writer request's answer from
// the web service and reports the text as it grows; the rest keeps what the
// writer is told about the person it writes for (lessons, about text, style
// line, first name) in the user defaults.
namespace Writer {

// What the writer is asked to write; the raw values go on the wire as they are.
enum class Mode { next, rewrite, prompt };

QString rawValue(Mode mode);                          // "next", "rewrite", "prompt"
std::optional<Mode> modeFromRaw(const QString& raw);  // exactly those three, case-sensitive

// One writer call's inputs. Empty texts are not sent; a text of blanks is.
struct Request {
    Mode mode = Mode::prompt;
    QString words;                      // the user's own words: the goal or the instruction
    QString chat;                       // lines of the chat the text is for
    QString appName;                    // the chat application or AI the text is for
    QString title;                      // the chat's title
    QString tool;                       // the AI tool a prompt is for
    QString prompt;                     // the current prompt or message to work from
    QString change;                     // the change the user asked for
    QString inspiration;                // example texts to learn from
    Lang lang = Lang::en;               // the answer's language
    QString brief;                      // a short brief of the chat or task
    std::optional<QByteArray> picture;  // JPEG; left out from 1,400,000 bytes up
    QString pictureKind;                // what the picture shows, as the caller names it
    QString videoNote;                  // a note on the video the picture was taken from
    QString resultText;                 // a generated result's text; only its first 12,000 characters go

    friend bool operator==(const Request&, const Request&) = default;
};

// One parsed state of the writer's answer, whole or still arriving.
struct Result {
    QList<CoachAnswer::Option> options;  // the first option's message is the main text
    QString note;
    QString question;  // the writer asks the user back instead of (or before) writing
    QString summary;
    QString verdict;

    friend bool operator==(const Result&, const Result&) = default;
};

// Why a call gave no result.
struct Failure {
    enum class Kind { refused, unavailable };
    Kind kind = Kind::unavailable;
    QString text;  // the service's own words for a refusal; empty when unavailable

    // The service declined and said why; callers show the text as it is.
    static Failure refused(const QString& text) { return {Kind::refused, text}; }
    // No usable answer: no connection, a time-out, a server error or nothing to use.
    static Failure unavailable() { return {Kind::unavailable, {}}; }

    bool isRefused() const { return kind == Kind::refused; }

    friend bool operator==(const Failure&, const Failure&) = default;
};

using Outcome = std::variant<Result, Failure>;

// Sends the request and reads the answer as it streams in. `updates` gets the
// parse of all text received so far after every piece (possibly without
// options, while only a question has come). Runs on the main thread and never
// throws; the outcome is the final result or why there is none.
QCoro::Task<Outcome> write(Request request, std::function<void(const Result&)> updates = {});

// The writer's markup: "### label — detail | who" blocks with a body, "~~~"
// notes, "???" question, "!!!" summary and "+++" verdict lines. Accepts any
// prefix of an answer; never fails.
Result parse(const QString& text);

// How long the service may stay silent before a call gives up: 60 s. The one
// seam for the writer's clock, so tests need not wait a minute; setting
// nothing (std::nullopt) puts the standard allowance back.
std::chrono::milliseconds silenceAllowance();
void setSilenceAllowance(std::optional<std::chrono::milliseconds> allowance);

// What the user wrote about themselves, stored trimmed under "aboutYou".
QString about();
void setAbout(const QString& text);

// The user's corrections as sentences quoted back to the writer, oldest
// first; only the newest 12 are kept.
QStringList lessons();
void setLessons(const QStringList& lessons);

// Records that the user wanted `wanted` where the coach suggested `suggested`,
// then hands the unsent lessons to the learning upload.
void learn(const QString& suggested, const QString& wanted);

// Lessons not yet sent to the learning endpoint, oldest first: records with
// "suggested" and "wanted"; anything unreadable gives an empty list.
QList<QMap<QString, QString>> unsentLessons();
// Drops the oldest `count` unsent lessons after an upload.
void markLessonsSent(int count);

// The personal line sent as "style", worked out afresh on every call.
QString style();
// The style line from its parts: the about text, the lessons (the newest six
// are quoted), the tool the user usually writes for and the habit tip.
QString styleLine(const QString& about, const QStringList& lessons, std::optional<Target> usualTarget,
                  const std::optional<QString>& habitTip);

// The user's first name: the account holder's, else the system's full user name.
std::optional<QString> firstName();
// The first word of a name, blanks skipped; nothing when there is none.
std::optional<QString> firstWord(const QString& name);

// "Good morning, Sam." in the interface language, by the hour of `now`.
QString greeting();
QString greeting(const QDateTime& now);

}  // namespace Writer
