#include "content/Library.h"
#include "content/Pricing.h"
#include "support/TestEnvironment.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

#include <vector>

namespace {

// The shape of the chat reader's transcript, as the estimate reads it.
struct Message {
    QString text;
    bool mine = false;
};
struct Chat {
    std::vector<Message> messages;
    bool complete = true;
    qint64 earlier = 0;
};

const QDateTime today(QDate(2026, 11, 20), QTime(10, 0));

ModelPrice row(const char* id) {
    for (const ModelPrice& m : Pricing::bundled())
        if (m.id == QLatin1String(id))
            return m;
    ADD_FAILURE() << "no row " << id;
    return {};
}

QString letters(qsizetype n, QChar c = QLatin1Char('a')) {
    return QString(n, c);
}

class RoundCostTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestEnvironment::reset();
        Pricing::setUpdateFile(std::nullopt);
    }

    static Pricing::Round plain(const QString& reply, const ModelPrice& model,
                                Pricing::Effort effort = Pricing::Effort::none, qint64 history = 0,
                                bool cached = false) {
        return Pricing::round(history, QStringLiteral("hi"), reply, {}, model, effort, std::nullopt,
                              std::nullopt, 0, cached, today);
    }
};

TEST_F(RoundCostTest, TextTokens) {
    const QString arabicFive = QStringLiteral("مرحبا");
    const std::vector<std::pair<QString, qint64>> cases{
        {"", 0},
        {"hello", 2},
        {arabicFive, 2},
        {"abcd", 1},
        {QStringLiteral("😀"), 1},                    // one scalar, two UTF-16 units
        {arabicFive + QStringLiteral(" hi"), 3},     // 5 / 2.5 + 3 × 0.25 = 2.75
        {QString::fromUtf8("\xDB\xB1\xD9\xA1"), 1},  // U+06F1 and U+0661: Arabic block
        {QStringLiteral("\u08A0\uFB50\uFE70"), 2},   // the other Arabic ranges
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Pricing::tokens(text), expected) << text.toStdString();
}

TEST_F(RoundCostTest, PictureTokensByVendor) {
    struct Case {
        int w, h;
        const char* vendor;
        qint64 expected;
    };
    const std::vector<Case> cases{
        {1024, 1024, "openai", 765},
        {1920, 1080, "openai", 1105},
        {4096, 4096, "openai", 765},
        {100, 100, "openai", 255},
        {300, 200, "google", 258},
        {1920, 1080, "google", 1548},
        {384, 384, "google", 258},
        {385, 10, "google", 258},
        {200, 300, "anthropic", 85},
        {1000, 1000, "anthropic", 1333},
        {4000, 3000, "anthropic", 1600},
        {1000, 1000, "mistral", 1333},
        {0, 0, "openai", 85},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Pricing::pictureTokens(c.w, c.h, c.vendor), c.expected)
            << c.w << "x" << c.h << " " << c.vendor;
}

TEST_F(RoundCostTest, EffortFromTheModelLabel) {
    using E = Pricing::Effort;
    const std::vector<std::pair<std::optional<QString>, E>> cases{
        {"GPT-5 Pro", E::max},
        {"Gemini 3.1 Pro", E::none},
        {"Opus 5.5 Extended", E::high},
        {"Sonnet 5.5 Thinking", E::medium},
        {"GPT-5 Instant", E::low},
        {std::nullopt, E::none},
        {"Maximum", E::max},
        {"Slow", E::low},
        {"Professional", E::none},
        {"3.1 Pro Heavy", E::high},
        {"o3-pro", E::max},
    };
    for (const auto& [label, effort] : cases)
        EXPECT_EQ(Pricing::effort(label), effort) << label.value_or("<none>").toStdString();
}

TEST_F(RoundCostTest, ThinkingTimeShownInTheReply) {
    const std::vector<std::pair<const char*, std::optional<double>>> cases{
        {"Thought for 1m 20s\nHere you go", 80},
        {"Worked for 2h 5m", 7500},
        {"Thought for 12 seconds", 12},
        {"Thought for 1.5 minutes", 300},
        {"Reasoned for 45s.", 45},
        {"Thinking for a moment", std::nullopt},
        {"Thought for 0 seconds", std::nullopt},
        {"No phrase at all", std::nullopt},
    };
    for (const auto& [reply, seconds] : cases)
        EXPECT_EQ(Pricing::thinkingSeconds(QString::fromUtf8(reply)), seconds) << reply;
}

TEST_F(RoundCostTest, CacheHitsWithinFiveMinutesOfThePreviousReply) {
    const QDateTime reply = today;
    struct Case {
        const char* vendor;
        std::optional<qint64> sentAfter;
        bool previous;
        bool hit;
    };
    const std::vector<Case> cases{
        {"anthropic", 300, true, true},
        {"anthropic", 301, true, false},
        {"openai", 0, true, true},
        {"google", 10, true, true},
        {"mistral", 10, true, false},
        {"anthropic", -1, true, false},
        {"anthropic", std::nullopt, true, false},
        {"anthropic", 10, false, false},
    };
    for (const Case& c : cases) {
        const std::optional<QDateTime> sent =
            c.sentAfter ? std::optional<QDateTime>(reply.addSecs(*c.sentAfter)) : std::nullopt;
        const std::optional<QDateTime> previous = c.previous ? std::optional<QDateTime>(reply) : std::nullopt;
        EXPECT_EQ(Pricing::cacheHit(c.vendor, sent, previous), c.hit)
            << c.vendor << " " << c.sentAfter.value_or(-99);
    }
}

TEST_F(RoundCostTest, ThinkingTokensFromTextTimeOrEffort) {
    const QString shown = QStringLiteral("Thought for 1m 20s\n") + letters(400 * 4 - 19);
    // A shown time at the model's speed.
    Pricing::Round r = plain(shown, row("claude-sonnet-5.5"), Pricing::Effort::high);
    EXPECT_EQ(r.thinking, 4800);
    EXPECT_FALSE(r.thinkingGuessed);
    // Without a speed of its own a model thinks 40 tokens a second.
    ModelPrice slow = row("claude-sonnet-5.5");
    slow.tokensPerSecond.reset();
    EXPECT_EQ(plain(shown, slow).thinking, 3200);
    // However long the time, one reply is capped.
    EXPECT_EQ(plain(QStringLiteral("Thought for 16m 40s"), row("claude-haiku-5.5")).thinking, 32000);
    EXPECT_EQ(Pricing::round(0, "hi", "ok", {}, row("claude-haiku-5.5"), Pricing::Effort::none, std::nullopt,
                             1e300, 0, false, today)
                  .thinking,
              32000);
    // A thinking text counts itself and beats a shown time.
    r = Pricing::round(0, "hi", shown, {}, row("claude-sonnet-5.5"), Pricing::Effort::max,
                       QStringLiteral("abcdefgh"), std::nullopt, 0, false, today);
    EXPECT_EQ(r.thinking, 2);
    EXPECT_FALSE(r.thinkingGuessed);
    // Else the effort's share of the reply.
    const QString reply = letters(1600);  // 400 tokens
    r = plain(reply, row("claude-sonnet-5.5"), Pricing::Effort::high);
    EXPECT_EQ(r.output, 400);
    EXPECT_EQ(r.thinking, 1200);
    EXPECT_EQ(r.thinkingGuessed, true);
    r = plain(reply, row("claude-sonnet-5.5"), Pricing::Effort::none);
    EXPECT_EQ(r.thinking, 0);
    EXPECT_FALSE(r.thinkingGuessed);
}

TEST_F(RoundCostTest, DollarsOfARound) {
    // Sonnet: input 2, output 10, cached 0.1 a million.
    const ModelPrice sonnet = row("claude-sonnet-5.5");
    const QString message = letters(400);  // 100 tokens
    const QString reply = letters(800);    // 200 tokens
    Pricing::Round r = Pricing::round(1000, message, reply, {QSize(200, 300)}, sonnet, Pricing::Effort::low,
                                      std::nullopt, std::nullopt, 0, false, today);
    EXPECT_EQ(r.input, 1000 + 100 + 85);
    EXPECT_EQ(r.output, 200);
    EXPECT_EQ(r.thinking, 100);
    EXPECT_DOUBLE_EQ(r.dollars, (10.0 * 300 + 2.0 * 185 + 1000 * 2.0) / 1e6);
    EXPECT_EQ(r.cached, 0);
    EXPECT_EQ(r.history, 1000);
    EXPECT_EQ(r.cacheHit, false);
    EXPECT_EQ(r.pictures, 1);
    EXPECT_FALSE(r.images);
    EXPECT_FALSE(r.longContext);
    EXPECT_FALSE(r.source);
    EXPECT_EQ(r.model, "Sonnet 5.5");
    EXPECT_EQ(r.total(), r.input + r.thinking + r.output);

    r = Pricing::round(1000, message, reply, {}, sonnet, Pricing::Effort::none, std::nullopt, std::nullopt, 0,
                       true, today);
    EXPECT_EQ(r.cached, 1000);
    EXPECT_DOUBLE_EQ(r.dollars, (10.0 * 200 + 2.0 * 100 + 1000 * 0.1) / 1e6);
    EXPECT_FALSE(r.pictures);

    // The context given as text counts its tokens.
    EXPECT_EQ(Pricing::round(letters(4000), message, reply, {}, sonnet, Pricing::Effort::none, std::nullopt,
                             std::nullopt, 0, false, today)
                  .history,
              1000);
}

TEST_F(RoundCostTest, GeneratedPicturesAndLongContext) {
    Pricing::Round r = Pricing::round(0, "draw", "done", {}, row("gpt-5"), Pricing::Effort::none,
                                      std::nullopt, std::nullopt, 2, false, today);
    EXPECT_EQ(r.images, 2);
    EXPECT_NEAR(r.dollars - Pricing::cost(1, 1, row("gpt-5")), 2 * 0.033792, 1e-12);
    r = Pricing::round(0, "draw", "done", {}, row("claude-sonnet-5.5"), Pricing::Effort::none, std::nullopt,
                       std::nullopt, 2, false, today);
    EXPECT_EQ(r.images, 2);
    EXPECT_DOUBLE_EQ(r.dollars, Pricing::cost(1, 1, row("claude-sonnet-5.5")));

    // A long prompt on a row without long prices is flagged; with long prices it is priced.
    r = Pricing::round(300000, "x", "y", {}, row("gpt-5.5"), Pricing::Effort::none, std::nullopt,
                       std::nullopt, 0, false, today);
    EXPECT_EQ(r.longContext, true);
    EXPECT_DOUBLE_EQ(r.dollars, (30.0 * 1 + 5.0 * 1 + 300000 * 5.0) / 1e6);
    r = Pricing::round(100001, "x", "y", {}, row("claude-haiku-5.5"), Pricing::Effort::none, std::nullopt,
                       std::nullopt, 0, false, today);
    EXPECT_FALSE(r.longContext);
    EXPECT_DOUBLE_EQ(r.dollars, (2.5 * 1 + 0.5 * 1 + 100001 * 0.5) / 1e6);
}

TEST_F(RoundCostTest, EstimateOfAKnownChat) {
    const ModelPrice sonnet = row("claude-sonnet-5.5");
    auto estimate = [&](const Chat& chat, qint64 floor, std::optional<qint64> sentAfter = std::nullopt) {
        const std::optional<QDateTime> sent =
            sentAfter ? std::optional<QDateTime>(today.addSecs(*sentAfter)) : std::nullopt;
        return Pricing::estimate(chat, floor, {}, sonnet, Pricing::ModelSource::read,
                                 QStringLiteral("Sonnet 5.5"), sent, today, today);
    };
    // U1, A1, U2, A2, A3: context U1 + A1 + earlier, message U2, reply A2 and A3 on two lines.
    const Chat chat{{{letters(40), true},
                     {letters(80), false},
                     {letters(12), true},
                     {letters(7), false},
                     {letters(8), false}},
                    true,
                    50};
    std::optional<Pricing::Round> r = estimate(chat, 0);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->history, 10 + 20 + 50);
    EXPECT_EQ(r->input, 80 + 3);
    EXPECT_EQ(r->output, 4);  // 16 characters with the line feed
    EXPECT_EQ(r->source, Pricing::ModelSource::read);
    EXPECT_FALSE(r->atLeast);

    r = estimate(chat, 500);
    EXPECT_EQ(r->history, 500);
    EXPECT_EQ(r->atLeast, true);
    Chat partial = chat;
    partial.complete = false;
    EXPECT_EQ(estimate(partial, 0)->atLeast, true);

    r = estimate(chat, 0, 300);
    EXPECT_EQ(r->cacheHit, true);
    EXPECT_EQ(r->cached, 80);
    r = estimate(chat, 0, 301);
    EXPECT_EQ(r->cacheHit, false);
    EXPECT_EQ(r->cached, 0);

    EXPECT_FALSE(estimate(Chat{{{"question", true}}, true, 0}, 0));
    EXPECT_FALSE(estimate(Chat{{{"answer", false}, {"more", false}}, true, 0}, 0));
    EXPECT_FALSE(estimate(Chat{}, 0));
}

TEST_F(RoundCostTest, ResolvingTheChatsModel) {
    using S = Pricing::ModelSource;
    struct Case {
        std::optional<QString> label;
        const char* app;
        std::optional<QString> chosen;
        std::optional<std::pair<QString, S>> expected;
    };
    const std::vector<Case> cases{
        {"Haiku 5.5", "Claude", std::nullopt, {{"claude-haiku-5.5", S::read}}},
        {"Haiku 5.5", "Claude", "claude-opus-5.5", {{"claude-opus-5.5", S::chosen}}},
        {"Haiku 5.5", "Claude", "gone-model", {{"claude-haiku-5.5", S::read}}},
        {"", "ChatGPT", std::nullopt, {{"gpt-5", S::assumed}}},
        {std::nullopt, "Perplexity", std::nullopt, std::nullopt},
        {"Pro", "Perplexity", std::nullopt, {{"gemini-3.1-pro", S::read}}},
    };
    for (const Case& c : cases) {
        const std::optional<Pricing::Resolved> r =
            Pricing::resolve(c.label, QString::fromUtf8(c.app), c.chosen);
        const std::optional<std::pair<QString, S>> got =
            r ? std::optional<std::pair<QString, S>>({r->model.id, r->source}) : std::nullopt;
        EXPECT_EQ(got, c.expected) << c.label.value_or("<none>").toStdString() << " in " << c.app;
    }
}

TEST_F(RoundCostTest, ModelMenusSortByTierThenPrice) {
    auto names = [](const QList<ModelPrice>& rows) {
        QStringList out;
        for (const ModelPrice& m : rows)
            out.append(m.name);
        return out;
    };
    EXPECT_EQ(names(Pricing::choices("Claude")),
              QStringList({"Fable 5.1", "Opus 5.5", "Sonnet 5.5", "Haiku 5.5"}));
    EXPECT_EQ(names(Pricing::choices("ChatGPT")),
              QStringList({"GPT-6 Astra", "GPT-5.5", "ChatGPT latest", "GPT-5.6 Sol", "GPT-5.4",
                           "GPT-5.6 Terra", "GPT-6.1 Sol", "GPT-6 Sol", "GPT-5", "GPT-6.1 Terra",
                           "GPT-5.4 mini", "GPT-5 mini", "GPT-5.4 nano", "GPT-5.6 Luna", "GPT-6 Luna"}));
    EXPECT_EQ(Pricing::choices("Perplexity").size(), 25);
}

TEST_F(RoundCostTest, DisplayFormats) {
    const std::vector<std::pair<double, const char*>> amounts{
        {0.0042, "$0.004"}, {0.01, "$0.01"}, {1.234, "$1.23"}, {0, "$0.000"}};
    for (const auto& [amount, text] : amounts)
        EXPECT_EQ(Pricing::dollars(amount), text) << amount;
    const std::vector<std::pair<qint64, const char*>> counts{{999, "999"},    {1000, "1.0k"}, {1234, "1.2k"},
                                                             {9999, "10.0k"}, {10000, "10k"}, {12345, "12k"},
                                                             {0, "0"}};
    for (const auto& [count, text] : counts)
        EXPECT_EQ(Pricing::compact(count), text) << count;
}

TEST_F(RoundCostTest, StoredRoundsReadBackAndRefuseUnknownTexts) {
    Pricing::Round r = Pricing::round(1000, "x", "Thought for 3s", {QSize(10, 10)}, row("gpt-5"),
                                      Pricing::Effort::medium, std::nullopt, std::nullopt, 1, true, today);
    r.source = Pricing::ModelSource::assumed;
    r.atLeast = true;
    EXPECT_EQ(Pricing::Round::fromJson(r.toJson()), r);

    const Pricing::Round bare = plain("ok", row("gpt-5"));
    QJsonObject json = bare.toJson();
    EXPECT_FALSE(json.contains("images"));
    EXPECT_FALSE(json.contains("source"));
    EXPECT_FALSE(json.contains("thinkingGuessed"));
    EXPECT_EQ(Pricing::Round::fromJson(json), bare);

    for (const auto& [key, value] : std::vector<std::pair<const char*, QJsonValue>>{
             {"effort", "extreme"}, {"source", "guessed"}, {"input", 1.5}, {"model", QJsonValue::Null}}) {
        QJsonObject bad = bare.toJson();
        bad.insert(QLatin1String(key), value);
        EXPECT_FALSE(Pricing::Round::fromJson(bad)) << key;
    }
}

}  // namespace
