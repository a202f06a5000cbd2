#pragma once

#include "content/ModelPrice.h"
#include "vocabulary/Lang.h"

#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

#include <iterator>
#include <optional>

// What a chat would cost at the vendors' published API prices, and which model
// of the same vendor would be cheaper or stronger. Everything is an estimate:
// no tokenizer, only fast counts over characters and picture sizes. Pure
// functions over their arguments and the price table in force.
namespace Pricing {

// ---- The price table ----

// The document "prices-update.json": a complete replacement of the table.
struct PriceFile {
    QString checked;  // the day the prices were last verified
    QList<ModelPrice> models;

    static std::optional<PriceFile> fromJson(const QByteArray& bytes);
    static std::optional<PriceFile> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;

    friend bool operator==(const PriceFile&, const PriceFile&) = default;
};

// The built-in table of 25 models; its order is the order of every look-up and tie-break.
const QList<ModelPrice>& bundled();

// The day the built-in prices were last verified.
inline const QString checked = QStringLiteral("2026-11-06");

// Where a downloaded price file lives; nothing until the launch points it into the data folder.
std::optional<QString> updateFile();
void setUpdateFile(const std::optional<QString>& path);

// The table in force: the update file's models when it reads, decodes and
// lists any, else the built-in table. Read anew on every call.
QList<ModelPrice> table();

// "anthropic", "openai" or "google" for an application's display name, or nothing.
std::optional<QString> vendor(const QString& app);

// The row assumed when a chat's model can't be read.
std::optional<ModelPrice> defaultModel(const std::optional<QString>& vendor);

// The row a chat's model label names (the longest matching alias), else the vendor's default.
std::optional<ModelPrice> model(const std::optional<QString>& label, const QString& app);

// Dollars per generated picture, by image model id.
const QHash<QString, double>& imageOutput();

// The image model of a vendor; empty (so no price) for vendors without one.
QString imageModel(const QString& vendor);

// The prices in force for one request (dollars per million tokens).
struct Prices {
    double input = 0;
    double output = 0;
    double cached = 0;
    bool isLong = false;  // long-context pricing applies

    friend bool operator==(const Prices&, const Prices&) = default;
};
Prices prices(const ModelPrice& model, qint64 promptTokens, const QDateTime& on);

// The local day of a moment, "yyyy-MM-dd".
QString dayString(const QDateTime& date);

// ---- One chat round ----

enum class Effort { none, low, medium, high, max };
QString rawValue(Effort effort);
std::optional<Effort> effortFromRaw(const QString& raw);
// Thinking tokens assumed per output token.
double thinkingShare(Effort effort);

// How a chat's model was found.
enum class ModelSource { read, assumed, chosen };
QString rawValue(ModelSource source);
std::optional<ModelSource> modelSourceFromRaw(const QString& raw);

// The estimate of one chat round; the coaching history stores it, so its keys are a stored format.
struct Round {
    qint64 input = 0;     // context + message + pictures
    qint64 thinking = 0;  // estimated hidden thinking
    qint64 output = 0;    // the reply text
    double dollars = 0;
    QString model;  // the priced row's name
    Effort effort = Effort::none;
    std::optional<qint64> cached;  // context tokens at the cached price
    std::optional<qint64> images;  // pictures the AI generated
    std::optional<bool> longContext;
    std::optional<qint64> history;
    std::optional<bool> cacheHit;
    std::optional<ModelSource> source;
    std::optional<bool> atLeast;  // history is only a lower bound
    std::optional<qint64> pictures;
    std::optional<bool> thinkingGuessed;

    qint64 total() const { return input + thinking + output; }

    static std::optional<Round> fromJson(const QJsonValue& value);
    QJsonObject toJson() const;

    friend bool operator==(const Round&, const Round&) = default;
};

// A chat's model with how it was found.
struct Resolved {
    ModelPrice model;
    ModelSource source = ModelSource::read;

    friend bool operator==(const Resolved&, const Resolved&) = default;
};

// Estimated tokens of a text: Arabic letters at 2.5 a token, everything else at 4.
qint64 tokens(const QString& text);
bool isArabic(char32_t scalar);

// Input tokens of a picture sent to a vendor, from its pixel size alone.
qint64 pictureTokens(int width, int height, const QString& vendor);
// The rule of vendors other than "openai" and "google".
qint64 tokens(int pictureWidth, int height);

// The reasoning effort a model label shows ("Opus 5.5 Extended" is high).
Effort effort(const std::optional<QString>& label);

// The thinking time a reply shows ("Thought for 1m 20s" is 80), or nothing.
std::optional<double> thinkingSeconds(const QString& reply);

// How long the vendors keep a prompt cache, in seconds.
std::optional<double> cacheWindow(const QString& vendor);
// Whether the context was read from the prompt cache: sent within five minutes of the previous reply.
bool cacheHit(const QString& vendor, const std::optional<QDateTime>& sent,
              const std::optional<QDateTime>& previousReply);

// The chat's model: the user's choice, else the label read from the chat, else the vendor's default.
std::optional<Resolved> resolve(const std::optional<QString>& label, const QString& app,
                                const std::optional<QString>& chosen);

// An application's model menu: strongest tier first, dearer first within a tier.
QList<ModelPrice> choices(const QString& app);

Round round(qint64 history, const QString& message, const QString& reply, const QList<QSize>& pictures,
            const ModelPrice& model, Effort effort, const std::optional<QString>& thinkingText,
            const std::optional<double>& thoughtFor, qint64 imagesMade, bool cachedHistory,
            const QDateTime& on);
Round round(const QString& context, const QString& message, const QString& reply,
            const QList<QSize>& pictures, const ModelPrice& model, Effort effort,
            const std::optional<QString>& thinkingText, const std::optional<double>& thoughtFor,
            qint64 imagesMade, bool cachedHistory, const QDateTime& on);

namespace detail {
// The estimate once the transcript has been split around the user's last message.
Round latestRound(qint64 counted, bool complete, qint64 floor, const QString& message, const QString& reply,
                  const QList<QSize>& pictures, const ModelPrice& model, ModelSource source,
                  const std::optional<QString>& label, const std::optional<QDateTime>& sent,
                  const std::optional<QDateTime>& previousReply, const QDateTime& on);
}  // namespace detail

// The latest round of a chat's accumulated transcript (a KnownChat: `messages`
// oldest first, each with `text` and `mine`; `complete`; `earlier`), or nothing
// when the user has not written or the AI has not answered yet. A template
// because the transcript types belong to the chat reader, which itself counts
// with these functions.
template <class Chat>
std::optional<Round> estimate(const Chat& chat, qint64 floor, const QList<QSize>& pictures,
                              const ModelPrice& model, ModelSource source,
                              const std::optional<QString>& label, const std::optional<QDateTime>& sent,
                              const std::optional<QDateTime>& previousReply, const QDateTime& on) {
    const auto& messages = chat.messages;
    const std::ptrdiff_t count = std::ssize(messages);
    std::ptrdiff_t last = count - 1;
    while (last >= 0 && !messages[last].mine)
        --last;
    if (last < 0 || last == count - 1)
        return std::nullopt;
    qint64 counted = chat.earlier;
    for (std::ptrdiff_t i = 0; i < last; ++i)
        counted += tokens(messages[i].text);
    QStringList replies;
    for (std::ptrdiff_t i = last + 1; i < count; ++i)
        replies.append(messages[i].text);
    return detail::latestRound(counted, chat.complete, floor, messages[last].text,
                               replies.join(QLatin1Char('\n')), pictures, model, source, label, sent,
                               previousReply, on);
}

// Dollars at the row's base prices only.
double cost(qint64 input, qint64 output, const ModelPrice& model);

// "$0.004", "$1.23".
QString dollars(double amount);
// "999", "1.2k", "12k".
QString compact(qint64 count);

// ---- Work kind and model advice ----

enum class Work { quick, writing, longDocument, coding, pictures, planning };
QString rawValue(Work work);
std::optional<Work> workFromRaw(const QString& raw);

// The kind of work of a request, from the user's message and the AI's reply.
Work work(const QString& message, const QString& reply);

// One piece of model advice.
struct Advice {
    ModelPrice to;
    QString reason;  // one sentence in the asked language
    bool cheaper = false;
    QString key;  // "writing-down-claude-sonnet-5.5": what a dismissal remembers

    friend bool operator==(const Advice&, const Advice&) = default;
};

// A cheaper model of the same vendor for quick and writing work on a top
// model, or a stronger one when code, plans or long documents keep failing.
std::optional<Advice> advice(Work work, const ModelPrice& model, std::optional<int> score, int retries,
                             Lang lang);

// One line saying where an application's model menu is.
QString howToSwitch(const QString& app, Lang lang);

}  // namespace Pricing
