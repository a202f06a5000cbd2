#include "content/Pricing.h"

#include "vocabulary/IcuText.h"

#include "content/JsonFields.h"
#include "content/StoreFile.h"
#include "vocabulary/Graphemes.h"
#include "vocabulary/Words.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QMutex>

#include <unicode/regex.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

namespace {

using IcuText::compile;
using IcuText::fromIcu;
using IcuText::toIcu;

using std::nullopt;

ModelPrice row(const char* id, const char* name, const char* vendor, double input, double output, int tier,
               std::optional<double> cachedInput, double tokensPerSecond, QStringList aliases) {
    ModelPrice m;
    m.id = QString::fromLatin1(id);
    m.name = QString::fromLatin1(name);
    m.vendor = QString::fromLatin1(vendor);
    m.input = input;
    m.output = output;
    m.tier = tier;
    m.aliases = std::move(aliases);
    m.cachedInput = cachedInput;
    m.tokensPerSecond = tokensPerSecond;
    return m;
}

QList<ModelPrice> makeBundled() {
    QList<ModelPrice> t{
        row("claude-fable-5.1", "Fable 5.1", "anthropic", 10, 50, 3, 0.25, 30, {"fable 5.1", "fable"}),
        row("claude-opus-5.5", "Opus 5.5", "anthropic", 4, 20, 3, 0.2, 40, {"opus 5.5", "opus"}),
        row("claude-sonnet-5.5", "Sonnet 5.5", "anthropic", 2, 10, 2, 0.1, 60, {"sonnet 5.5", "sonnet"}),
        row("claude-haiku-5.5", "Haiku 5.5", "anthropic", 0.1, 0.5, 1, 0.01, 120, {"haiku 5.5", "haiku"}),
        row("gpt-6-astra", "GPT-6 Astra", "openai", 10, 50, 3, 1.0, 30, {"gpt-6 astra", "astra"}),
        row("gpt-6.1-sol", "GPT-6.1 Sol", "openai", 2, 10, 2, 0.1, 50, {"gpt-6.1 sol", "gpt-6.1"}),
        row("gpt-6.1-terra", "GPT-6.1 Terra", "openai", 1, 5, 2, 0.05, 60, {"gpt-6.1 terra", "terra"}),
        row("gpt-6-sol", "GPT-6 Sol", "openai", 2, 10, 2, 0.2, 50, {"gpt-6 sol", "sol"}),
        row("gpt-6-luna", "GPT-6 Luna", "openai", 0.1, 0.5, 1, 0.01, 120, {"gpt-6 luna", "luna"}),
        row("gpt-5.6-sol", "GPT-5.6 Sol", "openai", 4, 20, 3, 0.4, 40, {"gpt-5.6 sol"}),
        row("gpt-5.6-terra", "GPT-5.6 Terra", "openai", 2, 12, 2, 0.2, 50, {"gpt-5.6 terra"}),
        row("gpt-5.6-luna", "GPT-5.6 Luna", "openai", 0.2, 1.2, 1, 0.02, 100, {"gpt-5.6 luna"}),
        row("gpt-5.5", "GPT-5.5", "openai", 5, 30, 3, 0.5, 40, {"gpt-5.5"}),
        row("chat-latest", "ChatGPT latest", "openai", 5, 30, 3, nullopt, 40,
            {"chat-latest", "chatgpt-latest"}),
        row("gpt-5.4", "GPT-5.4", "openai", 2.5, 15, 2, 0.25, 50, {"gpt-5.4"}),
        row("gpt-5.4-mini", "GPT-5.4 mini", "openai", 0.75, 4.5, 1, 0.075, 90, {"gpt-5.4 mini"}),
        row("gpt-5.4-nano", "GPT-5.4 nano", "openai", 0.2, 1.25, 1, nullopt, 120, {"gpt-5.4 nano"}),
        row("gpt-5", "GPT-5", "openai", 1.25, 10, 2, 0.125, 50, {"gpt-5"}),
        row("gpt-5-mini", "GPT-5 mini", "openai", 0.25, 2, 1, 0.025, 100, {"gpt-5 mini"}),
        row("gemini-4-argon", "Gemini 4 Argon", "google", 2, 10, 3, 0.1, 60, {"gemini 4", "argon"}),
        row("gemini-3.1-pro", "Gemini 3.1 Pro", "google", 2, 12, 3, 0.2, 60,
            {"gemini 3.1 pro", "3.1 pro", "pro"}),
        row("gemini-3.8-flash", "Gemini 3.8 Flash", "google", 0.75, 3.75, 1, 0.075, 150,
            {"gemini 3.8 flash", "3.8 flash", "flash"}),
        row("gemini-3.6-flash", "Gemini 3.6 Flash", "google", 0.75, 3.75, 1, 0.075, 150,
            {"gemini 3.6 flash", "3.6 flash"}),
        row("gemini-3.5-flash-lite", "Gemini 3.5 Flash-Lite", "google", 0.3, 2.5, 1, nullopt, 180,
            {"3.5 flash-lite", "3.5 flash lite"}),
        row("gemini-3.1-flash-lite", "Gemini 3.1 Flash-Lite", "google", 0.25, 1.5, 1, nullopt, 180,
            {"3.1 flash-lite", "flash-lite", "flash lite"}),
    };
    auto find = [&t](const char* id) -> ModelPrice& {
        return *std::find_if(t.begin(), t.end(),
                             [id](const ModelPrice& m) { return m.id == QLatin1String(id); });
    };
    ModelPrice& haiku = find("claude-haiku-5.5");
    haiku.longFrom = 100000;
    haiku.longInput = 0.5;
    haiku.longOutput = 2.5;
    haiku.longCached = 0.05;
    find("gpt-5.5").longFrom = 272000;
    find("gpt-5.4").longFrom = 272000;
    ModelPrice& pro = find("gemini-3.1-pro");
    pro.longFrom = 200000;
    pro.longInput = 4;
    pro.longOutput = 18;
    find("gemini-4-argon").changes = QList<PriceChange>{{QStringLiteral("2026-12-01"), 4, 20, 0.2}};
    find("gemini-3.8-flash").changes = QList<PriceChange>{{QStringLiteral("2027-01-01"), 1.5, 7.5, 0.15}};
    find("gemini-3.6-flash").changes = QList<PriceChange>{{QStringLiteral("2027-01-01"), 1.5, 7.5, 0.15}};
    return t;
}

QMutex updateFileMutex;
std::optional<QString> updateFilePath;

std::optional<ModelPrice> rowWithId(const QList<ModelPrice>& rows, const QString& id) {
    for (const ModelPrice& m : rows)
        if (m.id == id)
            return m;
    return nullopt;
}

// Rows of the app's vendor (all rows without one); the longest contained alias
// wins, ties to the earlier row and alias. Empty aliases never match.
std::optional<ModelPrice> matchLabel(const QList<ModelPrice>& rows, const QString& lowerLabel,
                                     const std::optional<QString>& vendor) {
    const ModelPrice* best = nullptr;
    qsizetype bestLength = -1;
    for (const ModelPrice& m : rows) {
        if (vendor && m.vendor != *vendor)
            continue;
        for (const QString& alias : m.aliases) {
            if (alias.isEmpty() || !lowerLabel.contains(alias))
                continue;
            const qsizetype length = Graphemes::count(alias);
            if (length > bestLength) {
                best = &m;
                bestLength = length;
            }
        }
    }
    if (!best)
        return nullopt;
    return *best;
}

// ---- Regular expressions (ICU syntax), compiled once ----

// The first match of a pattern in a text: its start and the matched text.
struct Match {
    int32_t start = 0;
    icu::UnicodeString text;
};

std::optional<Match> firstMatch(const icu::RegexPattern* pattern, const icu::UnicodeString& text) {
    if (!pattern)
        return nullopt;
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexMatcher> matcher(pattern->matcher(text, status));
    if (U_FAILURE(status) || !matcher->find(status) || U_FAILURE(status))
        return nullopt;
    Match match;
    match.start = matcher->start(status);
    match.text = matcher->group(status);
    if (U_FAILURE(status))
        return nullopt;
    return match;
}

const icu::RegexPattern* proWord() {
    static const auto pattern = compile(u"\\bpro\\b");
    return pattern.get();
}

const icu::RegexPattern* thinkingPhrase() {
    static const auto pattern =
        compile(u"(worked|thought|reasoned|thinking) for [0-9][0-9hms ,.]*(minutes?|seconds?|m|s)?");
    return pattern.get();
}

struct Unit {
    std::unique_ptr<icu::RegexPattern> pattern;
    double seconds;
};

const std::array<Unit, 3>& thinkingUnits() {
    static const std::array<Unit, 3> units{{
        {compile(u"(\\d+)\\s*h"), 3600},
        {compile(u"(\\d+)\\s*(m\\b|m |min|minute)"), 60},
        {compile(u"(\\d+)\\s*(s\\b|s$|sec|second)"), 1},
    }};
    return units;
}

bool containsAny(const QString& text, const QStringList& words) {
    for (const QString& word : words)
        if (text.contains(word))
            return true;
    return false;
}

}  // namespace

namespace Pricing {

// ---- The price table ----

std::optional<PriceFile> PriceFile::fromJson(const QByteArray& bytes) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError)
        return nullopt;
    return fromJson(document.isObject() ? QJsonValue(document.object()) : QJsonValue());
}

std::optional<PriceFile> PriceFile::fromJson(const QJsonValue& value) {
    JsonFields fields(value);
    PriceFile file;
    file.checked = fields.string("checked");
    const QJsonValue models = fields.value("models");
    if (!fields.ok() || !models.isArray())
        return nullopt;
    for (const QJsonValue& item : models.toArray()) {
        std::optional<ModelPrice> m = ModelPrice::fromJson(item);
        if (!m)
            return nullopt;
        file.models.append(std::move(*m));
    }
    return file;
}

QJsonObject PriceFile::toJson() const {
    QJsonArray list;
    for (const ModelPrice& m : models)
        list.append(m.toJson());
    return QJsonObject{{QStringLiteral("checked"), checked}, {QStringLiteral("models"), list}};
}

const QList<ModelPrice>& bundled() {
    static const QList<ModelPrice> rows = makeBundled();
    return rows;
}

std::optional<QString> updateFile() {
    QMutexLocker lock(&updateFileMutex);
    return updateFilePath;
}

void setUpdateFile(const std::optional<QString>& path) {
    QMutexLocker lock(&updateFileMutex);
    updateFilePath = path;
}

QList<ModelPrice> table() {
    const std::optional<QString> path = updateFile();
    if (!path)
        return bundled();
    const std::optional<QByteArray> bytes = StoreFile::read(*path);
    if (!bytes)
        return bundled();
    std::optional<PriceFile> file = PriceFile::fromJson(*bytes);
    if (!file || file->models.isEmpty())
        return bundled();
    return std::move(file->models);
}

std::optional<QString> vendor(const QString& app) {
    const QString name = app.toLower();
    if (name.contains(u"claude"))
        return QStringLiteral("anthropic");
    if (name.contains(u"chatgpt") || name.contains(u"openai"))
        return QStringLiteral("openai");
    if (name.contains(u"gemini"))
        return QStringLiteral("google");
    return nullopt;
}

namespace {
std::optional<ModelPrice> defaultIn(const QList<ModelPrice>& rows, const std::optional<QString>& vendor) {
    if (!vendor)
        return nullopt;
    if (*vendor == u"anthropic")
        return rowWithId(rows, QStringLiteral("claude-sonnet-5.5"));
    if (*vendor == u"openai")
        return rowWithId(rows, QStringLiteral("gpt-5"));
    if (*vendor == u"google")
        return rowWithId(rows, QStringLiteral("gemini-3.1-pro"));
    return nullopt;
}
}  // namespace

std::optional<ModelPrice> defaultModel(const std::optional<QString>& vendor) {
    return defaultIn(table(), vendor);
}

std::optional<ModelPrice> model(const std::optional<QString>& label, const QString& app) {
    const QList<ModelPrice> rows = table();
    const std::optional<QString> appVendor = vendor(app);
    if (std::optional<ModelPrice> match = matchLabel(rows, label.value_or(QString()).toLower(), appVendor))
        return match;
    return defaultIn(rows, appVendor);
}

const QHash<QString, double>& imageOutput() {
    static const QHash<QString, double> prices{
        {QStringLiteral("gemini-3.1-flash-image"), 0.0672},
        {QStringLiteral("nano-banana-2.1"), 0.0336},
        {QStringLiteral("gemini-3-pro-image"), 0.1344},
        {QStringLiteral("gemini-2.5-flash-image"), 0.039},
        {QStringLiteral("gpt-image-2"), 0.03168},
        {QStringLiteral("chatgpt-image-latest"), 0.033792},
        {QStringLiteral("gpt-image-1-mini"), 0.008448},
    };
    return prices;
}

QString imageModel(const QString& vendor) {
    if (vendor == u"google")
        return QStringLiteral("gemini-3.1-flash-image");
    if (vendor == u"openai")
        return QStringLiteral("chatgpt-image-latest");
    return {};
}

Prices prices(const ModelPrice& model, qint64 promptTokens, const QDateTime& on) {
    Prices p{model.input, model.output, model.cachedInput.value_or(0.25 * model.input), false};
    if (model.changes && !model.changes->isEmpty()) {
        const QString day = dayString(on);
        const PriceChange* inForce = nullptr;
        for (const PriceChange& change : *model.changes)
            if (change.from <= day && (!inForce || change.from > inForce->from))
                inForce = &change;
        if (inForce) {
            p.input = inForce->input;
            p.output = inForce->output;
            p.cached = inForce->cachedInput.value_or(0.25 * inForce->input);
        }
    }
    if (model.longFrom && promptTokens > *model.longFrom) {
        p.isLong = true;
        if (model.longInput)
            p.input = *model.longInput;
        if (model.longOutput)
            p.output = *model.longOutput;
        if (model.longCached)
            p.cached = *model.longCached;
        else if (model.longInput)
            p.cached = 0.25 * *model.longInput;
    }
    return p;
}

QString dayString(const QDateTime& date) {
    return date.toLocalTime().date().toString(QStringLiteral("yyyy-MM-dd"));
}

// ---- One chat round ----

QString rawValue(Effort effort) {
    switch (effort) {
        case Effort::none:
            return QStringLiteral("none");
        case Effort::low:
            return QStringLiteral("low");
        case Effort::medium:
            return QStringLiteral("medium");
        case Effort::high:
            return QStringLiteral("high");
        case Effort::max:
            return QStringLiteral("max");
    }
    return QStringLiteral("none");
}

std::optional<Effort> effortFromRaw(const QString& raw) {
    for (Effort e : {Effort::none, Effort::low, Effort::medium, Effort::high, Effort::max})
        if (rawValue(e) == raw)
            return e;
    return nullopt;
}

double thinkingShare(Effort effort) {
    switch (effort) {
        case Effort::none:
            return 0;
        case Effort::low:
            return 0.5;
        case Effort::medium:
            return 1.5;
        case Effort::high:
            return 3;
        case Effort::max:
            return 5;
    }
    return 0;
}

QString rawValue(ModelSource source) {
    switch (source) {
        case ModelSource::read:
            return QStringLiteral("read");
        case ModelSource::assumed:
            return QStringLiteral("assumed");
        case ModelSource::chosen:
            return QStringLiteral("chosen");
    }
    return QStringLiteral("read");
}

std::optional<ModelSource> modelSourceFromRaw(const QString& raw) {
    for (ModelSource s : {ModelSource::read, ModelSource::assumed, ModelSource::chosen})
        if (rawValue(s) == raw)
            return s;
    return nullopt;
}

std::optional<Round> Round::fromJson(const QJsonValue& value) {
    JsonFields fields(value);
    Round r;
    r.input = fields.integer("input");
    r.thinking = fields.integer("thinking");
    r.output = fields.integer("output");
    r.dollars = fields.number("dollars");
    r.model = fields.string("model");
    const std::optional<Effort> effort = effortFromRaw(fields.string("effort"));
    r.cached = fields.optionalInteger("cached");
    r.images = fields.optionalInteger("images");
    r.longContext = fields.optionalBoolean("longContext");
    r.history = fields.optionalInteger("history");
    r.cacheHit = fields.optionalBoolean("cacheHit");
    if (const std::optional<QString> source = fields.optionalString("source")) {
        r.source = modelSourceFromRaw(*source);
        if (!r.source)
            fields.fail();
    }
    r.atLeast = fields.optionalBoolean("atLeast");
    r.pictures = fields.optionalInteger("pictures");
    r.thinkingGuessed = fields.optionalBoolean("thinkingGuessed");
    if (!fields.ok() || !effort)
        return nullopt;
    r.effort = *effort;
    return r;
}

QJsonObject Round::toJson() const {
    QJsonObject o{{QStringLiteral("input"), input},   {QStringLiteral("thinking"), thinking},
                  {QStringLiteral("output"), output}, {QStringLiteral("dollars"), dollars},
                  {QStringLiteral("model"), model},   {QStringLiteral("effort"), rawValue(effort)}};
    auto put = [&o](const char* key, const auto& value) {
        if (value)
            o.insert(QLatin1String(key), *value);
    };
    put("cached", cached);
    put("images", images);
    put("longContext", longContext);
    put("history", history);
    put("cacheHit", cacheHit);
    if (source)
        o.insert(QStringLiteral("source"), rawValue(*source));
    put("atLeast", atLeast);
    put("pictures", pictures);
    put("thinkingGuessed", thinkingGuessed);
    return o;
}

bool isArabic(char32_t c) {
    return (c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) || (c >= 0x08A0 && c <= 0x08FF) ||
           (c >= 0xFB50 && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF);
}

qint64 tokens(const QString& text) {
    qint64 arabic = 0;
    qint64 other = 0;
    const qsizetype n = text.size();
    const QChar* data = text.constData();
    for (qsizetype i = 0; i < n; ++i) {
        char32_t scalar = data[i].unicode();
        if (data[i].isHighSurrogate() && i + 1 < n && data[i + 1].isLowSurrogate()) {
            scalar = QChar::surrogateToUcs4(data[i], data[i + 1]);
            ++i;
        }
        if (isArabic(scalar))
            ++arabic;
        else
            ++other;
    }
    return qint64(std::ceil(double(arabic) / 2.5 + double(other) * 0.25));
}

qint64 tokens(int pictureWidth, int height) {
    const qint64 pixels = qint64(pictureWidth) * qint64(height);
    if (pixels < 63750)
        return 85;
    return std::min<qint64>(pixels / 750, 1600);
}

qint64 pictureTokens(int width, int height, const QString& vendor) {
    const double w = width;
    const double h = height;
    if (vendor == u"openai") {
        const double s1 = std::min(1.0, 2048.0 / std::max(w, h));
        const double w1 = w * s1;
        const double h1 = h * s1;
        const double s2 = std::min(1.0, 768.0 / std::min(w1, h1));
        const double tiles = std::ceil(w1 * s2 / 512.0) * std::ceil(h1 * s2 / 512.0);
        return qint64(170 * tiles + 85);
    }
    if (vendor == u"google") {
        if (width < 385 && height < 385)
            return 258;
        return qint64(std::ceil(w / 768.0) * std::ceil(h / 768.0) * 258);
    }
    return tokens(width, height);
}

Effort effort(const std::optional<QString>& label) {
    const QString text = label.value_or(QString()).toLower();
    const bool pro = firstMatch(proWord(), toIcu(text)).has_value() && !text.contains(u"gemini") &&
                     !text.contains(u"3.1 pro");
    if (text.contains(u"max") || pro)
        return Effort::max;
    static const QStringList highWords{"high", "heavy", "extended"};
    static const QStringList mediumWords{"medium", "standard", "thinking"};
    static const QStringList lowWords{"light", "low", "instant"};
    if (containsAny(text, highWords))
        return Effort::high;
    if (containsAny(text, mediumWords))
        return Effort::medium;
    if (containsAny(text, lowWords))
        return Effort::low;
    return Effort::none;
}

std::optional<double> thinkingSeconds(const QString& reply) {
    const std::optional<Match> phrase = firstMatch(thinkingPhrase(), toIcu(reply.toLower()));
    if (!phrase)
        return nullopt;
    double sum = 0;
    for (const Unit& unit : thinkingUnits()) {
        const std::optional<Match> match = firstMatch(unit.pattern.get(), phrase->text);
        if (!match)
            continue;
        // Only the digits right before the unit count: "1.5 minutes" reads as 5.
        const QString text = fromIcu(match->text);
        qsizetype end = 0;
        while (end < text.size() && text.at(end).isDigit())
            ++end;
        bool ok = false;
        const double number = text.left(end).toDouble(&ok);
        if (ok)
            sum += number * unit.seconds;
    }
    if (!(sum > 0))
        return nullopt;
    return sum;
}

std::optional<double> cacheWindow(const QString& vendor) {
    if (vendor == u"anthropic" || vendor == u"openai" || vendor == u"google")
        return 300.0;
    return nullopt;
}

bool cacheHit(const QString& vendor, const std::optional<QDateTime>& sent,
              const std::optional<QDateTime>& previousReply) {
    const std::optional<double> window = cacheWindow(vendor);
    if (!window || !sent || !previousReply)
        return false;
    const qint64 gap = previousReply->msecsTo(*sent);
    return gap >= 0 && double(gap) <= *window * 1000.0;
}

std::optional<Resolved> resolve(const std::optional<QString>& label, const QString& app,
                                const std::optional<QString>& chosen) {
    const QList<ModelPrice> rows = table();
    if (chosen)
        if (std::optional<ModelPrice> m = rowWithId(rows, *chosen))
            return Resolved{std::move(*m), ModelSource::chosen};
    const QString lower = label.value_or(QString()).toLower();
    const std::optional<QString> appVendor = vendor(app);
    if (!lower.isEmpty())
        if (std::optional<ModelPrice> m = matchLabel(rows, lower, appVendor))
            return Resolved{std::move(*m), ModelSource::read};
    if (std::optional<ModelPrice> m = defaultIn(rows, appVendor))
        return Resolved{std::move(*m), ModelSource::assumed};
    return nullopt;
}

QList<ModelPrice> choices(const QString& app) {
    const std::optional<QString> appVendor = vendor(app);
    QList<ModelPrice> menu;
    for (const ModelPrice& m : table())
        if (!appVendor || m.vendor == *appVendor)
            menu.append(m);
    std::stable_sort(menu.begin(), menu.end(), [](const ModelPrice& a, const ModelPrice& b) {
        if (a.tier != b.tier)
            return a.tier > b.tier;
        return a.output > b.output;
    });
    return menu;
}

Round round(qint64 history, const QString& message, const QString& reply, const QList<QSize>& pictures,
            const ModelPrice& model, Effort effort, const std::optional<QString>& thinkingText,
            const std::optional<double>& thoughtFor, qint64 imagesMade, bool cachedHistory,
            const QDateTime& on) {
    const qint64 ctx = history;
    qint64 msg = tokens(message);
    for (const QSize& picture : pictures)
        msg += pictureTokens(picture.width(), picture.height(), model.vendor);
    const qint64 out = tokens(reply);

    qint64 th = 0;
    std::optional<bool> guessed;
    if (thinkingText && !thinkingText->isEmpty()) {
        th = tokens(*thinkingText);
    } else if (const std::optional<double> seconds = thoughtFor ? thoughtFor : thinkingSeconds(reply)) {
        // However long the shown time, one reply's thinking is capped.
        const double product = model.tokensPerSecond.value_or(40) * *seconds;
        th = !(product > 0) ? 0 : product >= 32000 ? 32000 : qint64(product);
    } else {
        th = qint64(double(out) * thinkingShare(effort));
        if (th >= 1)
            guessed = true;
    }

    const Prices p = prices(model, ctx + msg, on);
    double dollars = (p.output * double(out + th) + p.input * double(msg) +
                      double(ctx) * (cachedHistory ? p.cached : p.input)) /
                     1'000'000.0;
    if (imagesMade > 0)
        dollars += double(imagesMade) * imageOutput().value(imageModel(model.vendor), 0.0);

    Round r;
    r.input = ctx + msg;
    r.thinking = th;
    r.output = out;
    r.dollars = dollars;
    r.model = model.name;
    r.effort = effort;
    r.cached = cachedHistory ? ctx : 0;
    if (imagesMade > 0)
        r.images = imagesMade;
    if (p.isLong && !model.longInput)
        r.longContext = true;
    r.history = ctx;
    r.cacheHit = cachedHistory;
    if (!pictures.isEmpty())
        r.pictures = pictures.size();
    r.thinkingGuessed = guessed;
    return r;
}

Round round(const QString& context, const QString& message, const QString& reply,
            const QList<QSize>& pictures, const ModelPrice& model, Effort effort,
            const std::optional<QString>& thinkingText, const std::optional<double>& thoughtFor,
            qint64 imagesMade, bool cachedHistory, const QDateTime& on) {
    return round(tokens(context), message, reply, pictures, model, effort, thinkingText, thoughtFor,
                 imagesMade, cachedHistory, on);
}

namespace detail {
Round latestRound(qint64 counted, bool complete, qint64 floor, const QString& message, const QString& reply,
                  const QList<QSize>& pictures, const ModelPrice& model, ModelSource source,
                  const std::optional<QString>& label, const std::optional<QDateTime>& sent,
                  const std::optional<QDateTime>& previousReply, const QDateTime& on) {
    const qint64 history = std::max(counted, floor);
    const bool hit = cacheHit(model.vendor, sent, previousReply);
    Round r = round(history, message, reply, pictures, model, effort(label), nullopt, nullopt, 0, hit, on);
    r.source = source;
    if (counted < floor || !complete)
        r.atLeast = true;
    return r;
}
}  // namespace detail

double cost(qint64 input, qint64 output, const ModelPrice& model) {
    return (double(input) * model.input + double(output) * model.output) / 1'000'000.0;
}

QString dollars(double amount) {
    return amount < 0.01 ? QString::asprintf("$%.3f", amount) : QString::asprintf("$%.2f", amount);
}

QString compact(qint64 count) {
    if (count > 9999)
        return QString::number(count / 1000) + QLatin1Char('k');
    if (count < 1000)
        return QString::number(count);
    return QString::asprintf("%.1fk", double(count) / 1000.0);
}

// ---- Work kind and model advice ----

QString rawValue(Work work) {
    switch (work) {
        case Work::quick:
            return QStringLiteral("quick");
        case Work::writing:
            return QStringLiteral("writing");
        case Work::longDocument:
            return QStringLiteral("longDocument");
        case Work::coding:
            return QStringLiteral("coding");
        case Work::pictures:
            return QStringLiteral("pictures");
        case Work::planning:
            return QStringLiteral("planning");
    }
    return QStringLiteral("quick");
}

std::optional<Work> workFromRaw(const QString& raw) {
    for (Work w :
         {Work::quick, Work::writing, Work::longDocument, Work::coding, Work::pictures, Work::planning})
        if (rawValue(w) == raw)
            return w;
    return nullopt;
}

Work work(const QString& message, const QString& reply) {
    static const QStringList codingWords{"code",    "function",   "bug",  "error", "swift",
                                         "python",  "javascript", "repo", "build", "test",
                                         "compile", ".swift",     ".js",  "كود",   "برمجة"};
    static const QStringList pictureWords{"image",  "picture", "logo", "photo", "poster",
                                          "design", "صورة",    "شعار", "تصميم"};
    static const QStringList planningWords{"plan",      "strategy", "prove", "maths", "math",
                                           "calculate", "forecast", "خطة",   "احسب"};
    static const QStringList writingWords{"write",     "rewrite", "email", "post",      "caption",
                                          "translate", "shorter", "اكتب",  "أعد صياغة", "ترجم"};

    const QString text = (message + QLatin1Char(' ') + Graphemes::prefix(reply, 600)).toLower();
    if (containsAny(text, codingWords))
        return Work::coding;
    if (containsAny(text, pictureWords))
        return Work::pictures;
    if (containsAny(text, planningWords))
        return Work::planning;
    const qsizetype messageLength = Graphemes::count(message, 6001);
    if (messageLength > 6000 || Graphemes::count(reply, 12001) > 12000)
        return Work::longDocument;
    if (containsAny(text, writingWords))
        return Work::writing;
    return messageLength > 239 ? Work::writing : Work::quick;
}

namespace {

// The candidate of a tier with the lowest output price, first in table order among equals.
std::optional<ModelPrice> cheapestOfTier(const QList<ModelPrice>& rows, const QString& vendor, int tier) {
    const ModelPrice* best = nullptr;
    for (const ModelPrice& m : rows)
        if (m.vendor == vendor && m.tier == tier && (!best || m.output < best->output))
            best = &m;
    if (!best)
        return nullopt;
    return *best;
}

Words shareOfCost(double r) {
    if (r <= 0.22)
        return Words::verbatim(QStringLiteral("a fifth"), QStringLiteral("خُمس"));
    if (r <= 0.35)
        return Words::verbatim(QStringLiteral("a third"), QStringLiteral("ثلث"));
    if (r <= 0.55)
        return Words::verbatim(QStringLiteral("half"), QStringLiteral("نصف"));
    return Words::verbatim(QStringLiteral("less"), QStringLiteral("أقل"));
}

Words taskWords(Work work) {
    switch (work) {
        case Work::planning:
            return Words::verbatim(QStringLiteral("this planning"), QStringLiteral("هذا التخطيط"));
        case Work::coding:
            return Words::verbatim(QStringLiteral("this code task"), QStringLiteral("مهمة البرمجة هذه"));
        default:
            return Words::verbatim(QStringLiteral("this long document"),
                                   QStringLiteral("هذا المستند الطويل"));
    }
}

}  // namespace

std::optional<Advice> advice(Work work, const ModelPrice& model, std::optional<int> score, int retries,
                             Lang lang) {
    const bool arabic = lang == Lang::ar;
    switch (work) {
        case Work::pictures:
            return nullopt;
        case Work::quick:
        case Work::writing: {
            if (model.tier != 3 || (score && *score < 7))
                return nullopt;
            std::optional<ModelPrice> target = cheapestOfTier(table(), model.vendor, 2);
            if (!target)
                return nullopt;
            const Words share = shareOfCost(target->output / model.output);
            const QString reason = arabic ? target->name + QStringLiteral(" يؤدي هذا بالجودة نفسها، بنحو ") +
                                                share.ar + QStringLiteral(" التكلفة.")
                                          : target->name + QStringLiteral(" does this as well, at about ") +
                                                share.en + QStringLiteral(" of the cost.");
            const QString key = rawValue(work) + QStringLiteral("-down-") + target->id;
            return Advice{std::move(*target), reason, true, key};
        }
        case Work::longDocument:
        case Work::coding:
        case Work::planning: {
            if (model.tier > 2 || !(retries >= 2 || (score && *score < 6)))
                return nullopt;
            std::optional<ModelPrice> target = cheapestOfTier(table(), model.vendor, 3);
            if (!target)
                return nullopt;
            const Words task = taskWords(work);
            const bool twice = retries >= 2;
            const QString reason =
                arabic
                    ? QStringLiteral("انتقل إلى ") + target->name + QStringLiteral(" لـ") + task.ar +
                          QStringLiteral(": لم ينجح ") + model.name + QLatin1Char(' ') +
                          (twice ? QStringLiteral("مرتين") : QStringLiteral("هذه المرة")) + QLatin1Char('.')
                    : QStringLiteral("Switch to ") + target->name + QStringLiteral(" for ") + task.en +
                          QStringLiteral(": ") + model.name + QStringLiteral(" missed ") +
                          (twice ? QStringLiteral("twice") : QStringLiteral("this time")) + QLatin1Char('.');
            const QString key = rawValue(work) + QStringLiteral("-up-") + target->id;
            return Advice{std::move(*target), reason, false, key};
        }
    }
    return nullopt;
}

QString howToSwitch(const QString& app, Lang lang) {
    const std::optional<QString> v = vendor(app);
    const bool arabic = lang == Lang::ar;
    if (v == u"anthropic")
        return arabic
                   ? QStringLiteral("في Claude: اسم النموذج تحت مربع الرسالة، انقره واختر.")
                   : QStringLiteral("In Claude: the model name under the message box. Click it and choose.");
    if (v == u"openai")
        return arabic ? QStringLiteral("في ChatGPT: اسم النموذج أعلى المحادثة، انقره واختر.")
                      : QStringLiteral(
                            "In ChatGPT: the model name at the top of the chat. Click it and choose.");
    if (v == u"google")
        return arabic ? QStringLiteral("في Gemini: قائمة النموذج بجانب مربع الرسالة.")
                      : QStringLiteral("In Gemini: the model menu beside the message box.");
    return arabic ? QStringLiteral("من قائمة النموذج في تطبيق المحادثة.")
                  : QStringLiteral("From the chat app's model menu.");
}

}  // namespace Pricing
