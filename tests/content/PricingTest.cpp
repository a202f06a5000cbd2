#include "content/Library.h"
#include "content/Pricing.h"
#include "content/StoreFile.h"
#include "support/TestEnvironment.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

QDateTime day(const char* text) {
    return QDateTime(QDate::fromString(QString::fromLatin1(text), Qt::ISODate), QTime(12, 0));
}

class PricingTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestEnvironment::reset();
        Pricing::setUpdateFile(std::nullopt);
    }
    void TearDown() override { Pricing::setUpdateFile(std::nullopt); }

    QString updatePath() const { return Library::folder() + QStringLiteral("/prices-update.json"); }
    void writeUpdate(const QByteArray& bytes) {
        ASSERT_TRUE(StoreFile::write(updatePath(), bytes));
        Pricing::setUpdateFile(updatePath());
    }
    static QJsonObject sonnetRow() { return Pricing::bundled().at(2).toJson(); }
};

TEST_F(PricingTest, BuiltInTableIsInForceWithoutAUsableUpdateFile) {
    EXPECT_EQ(Pricing::table(), Pricing::bundled());
    EXPECT_EQ(Pricing::bundled().size(), 25);

    Pricing::setUpdateFile(updatePath());  // points to no file
    EXPECT_EQ(Pricing::table(), Pricing::bundled());

    QJsonObject noAliases = sonnetRow();
    noAliases.remove(QStringLiteral("aliases"));
    QJsonObject fractionalTier = sonnetRow();
    fractionalTier.insert(QStringLiteral("tier"), 2.5);
    QJsonObject textPrice = sonnetRow();
    textPrice.insert(QStringLiteral("input"), QStringLiteral("2"));
    QJsonObject badChange = sonnetRow();
    badChange.insert(QStringLiteral("changes"), QJsonArray{QJsonObject{{QStringLiteral("from"), 1}}});

    const QList<QByteArray> unusable{
        "not json",
        R"({"checked": "2026-11-01", "models": []})",
        QJsonDocument(QJsonObject{{"models", QJsonArray{sonnetRow()}}}).toJson(),
        QJsonDocument(QJsonObject{{"checked", "x"}, {"models", QJsonArray{sonnetRow(), noAliases}}}).toJson(),
        QJsonDocument(QJsonObject{{"checked", "x"}, {"models", QJsonArray{fractionalTier}}}).toJson(),
        QJsonDocument(QJsonObject{{"checked", "x"}, {"models", QJsonArray{textPrice}}}).toJson(),
        QJsonDocument(QJsonObject{{"checked", "x"}, {"models", QJsonArray{badChange}}}).toJson(),
        R"([{"checked": "x"}])",
    };
    for (const QByteArray& bytes : unusable) {
        writeUpdate(bytes);
        EXPECT_EQ(Pricing::table(), Pricing::bundled()) << bytes.constData();
    }
}

TEST_F(PricingTest, AnUpdateFileReplacesTheWholeTable) {
    QJsonObject haiku = Pricing::bundled().at(3).toJson();
    haiku.insert(QStringLiteral("note"), QStringLiteral("unknown keys are ignored"));
    haiku.insert(QStringLiteral("longCached"), QJsonValue::Null);
    writeUpdate(
        QJsonDocument(QJsonObject{{"checked", "2027-01-01"}, {"models", QJsonArray{haiku}}, {"extra", 1}})
            .toJson());
    ASSERT_EQ(Pricing::table().size(), 1);
    ModelPrice expected = Pricing::bundled().at(3);
    expected.longCached.reset();
    EXPECT_EQ(Pricing::table().first(), expected);
    // No merging: Sonnet is gone, and with it the default model of Claude chats.
    EXPECT_FALSE(Pricing::defaultModel(QStringLiteral("anthropic")));
    EXPECT_EQ(Pricing::model(QStringLiteral("Haiku"), QStringLiteral("Claude"))->id, "claude-haiku-5.5");

    writeUpdate(QJsonDocument(QJsonObject{{"checked", "x"}, {"models", QJsonArray{sonnetRow()}}}).toJson());
    EXPECT_EQ(Pricing::defaultModel(QStringLiteral("anthropic"))->id, "claude-sonnet-5.5");
}

TEST_F(PricingTest, PriceFilesReadBackWhatTheyWrite) {
    const Pricing::PriceFile file{Pricing::checked, Pricing::bundled()};
    EXPECT_EQ(Pricing::PriceFile::fromJson(QJsonDocument(file.toJson()).toJson()), file);
}

TEST_F(PricingTest, VendorOfAnApplication) {
    const std::vector<std::pair<const char*, std::optional<QString>>> cases{
        {"Claude", "anthropic"},     {"ChatGPT", "openai"},        {"OpenAI Codex", "openai"},
        {"Google Gemini", "google"}, {"Perplexity", std::nullopt}, {"ChatGPT and Claude", "anthropic"},
        {"", std::nullopt},
    };
    for (const auto& [app, vendor] : cases)
        EXPECT_EQ(Pricing::vendor(QString::fromUtf8(app)), vendor) << app;
}

TEST_F(PricingTest, ModelLabelsMatchTheLongestAliasOfTheAppsVendor) {
    struct Case {
        std::optional<QString> label;
        const char* app;
        std::optional<QString> id;
    };
    const std::vector<Case> cases{
        {"GPT-6.1 Terra", "ChatGPT", "gpt-6.1-terra"},
        {"GPT-5.4 mini", "ChatGPT", "gpt-5.4-mini"},
        {"GPT-5 mini", "ChatGPT", "gpt-5-mini"},
        {"GPT-5.5", "ChatGPT", "gpt-5.5"},
        {"Opus 4", "Claude", "claude-opus-5.5"},
        {"Flash", "Gemini", "gemini-3.8-flash"},
        {"", "Claude", "claude-sonnet-5.5"},
        {std::nullopt, "ChatGPT", "gpt-5"},
        {"Something new", "Gemini", "gemini-3.1-pro"},
        {"Pro", "Perplexity", "gemini-3.1-pro"},
        {"Sonnet", "ChatGPT", "gpt-5"},  // only rows of the app's vendor are candidates
        {"Sonnet", "Perplexity", "claude-sonnet-5.5"},
        {"Mystery", "Perplexity", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<ModelPrice> found = Pricing::model(c.label, QString::fromUtf8(c.app));
        EXPECT_EQ(found ? std::optional<QString>(found->id) : std::nullopt, c.id)
            << c.label.value_or("<none>").toStdString() << " in " << c.app;
    }
}

TEST_F(PricingTest, PricesInForceFollowScheduledChangesAndLongContext) {
    struct Case {
        const char* id;
        qint64 prompt;
        const char* day;
        Pricing::Prices expected;
    };
    const std::vector<Case> cases{
        {"gemini-4-argon", 1000, "2026-11-30", {2, 10, 0.1, false}},
        {"gemini-4-argon", 1000, "2026-12-01", {4, 20, 0.2, false}},
        {"gemini-4-argon", 1000, "2030-05-05", {4, 20, 0.2, false}},
        {"gemini-3.8-flash", 10, "2027-01-01", {1.5, 7.5, 0.15, false}},
        {"claude-haiku-5.5", 100000, "2026-11-30", {0.1, 0.5, 0.01, false}},
        {"claude-haiku-5.5", 100001, "2026-11-30", {0.5, 2.5, 0.05, true}},
        {"gemini-3.1-pro", 200000, "2026-11-30", {2, 12, 0.2, false}},
        {"gemini-3.1-pro", 200001, "2026-11-30", {4, 18, 1.0, true}},
        {"gpt-5.5", 300000, "2026-11-30", {5, 30, 0.5, true}},
        {"chat-latest", 10, "2026-11-30", {5, 30, 1.25, false}},
    };
    for (const Case& c : cases) {
        const ModelPrice m = *std::find_if(Pricing::bundled().begin(), Pricing::bundled().end(),
                                           [&](const ModelPrice& r) { return r.id == QLatin1String(c.id); });
        EXPECT_EQ(Pricing::prices(m, c.prompt, day(c.day)), c.expected)
            << c.id << " " << c.prompt << " " << c.day;
    }
}

TEST_F(PricingTest, ChangesOfTheSameDayAndTheRowsOwnCachedPrice) {
    ModelPrice m = Pricing::bundled().at(2);  // cached 0.1 of its own
    m.changes = QList<PriceChange>{{"2026-01-01", 3, 15, std::nullopt},
                                   {"2026-06-01", 5, 25, std::nullopt},
                                   {"2026-06-01", 7, 35, 0.5},
                                   {"2027-01-01", 9, 45, 1.0}};
    // The latest applicable day wins, the first of equal days; without its own
    // cached price a change caches at a quarter of its input, not at the row's.
    EXPECT_EQ(Pricing::prices(m, 10, day("2026-07-01")), (Pricing::Prices{5, 25, 1.25, false}));
    EXPECT_EQ(Pricing::prices(m, 10, day("2025-12-31")), (Pricing::Prices{2, 10, 0.1, false}));
}

TEST_F(PricingTest, ImageModelsOfVendors) {
    EXPECT_EQ(Pricing::imageModel("google"), "gemini-3.1-flash-image");
    EXPECT_EQ(Pricing::imageModel("openai"), "chatgpt-image-latest");
    EXPECT_EQ(Pricing::imageModel("anthropic"), "");
    EXPECT_FALSE(Pricing::imageOutput().contains(Pricing::imageModel("anthropic")));
    EXPECT_DOUBLE_EQ(Pricing::imageOutput().value(Pricing::imageModel("openai")), 0.033792);
}

TEST_F(PricingTest, DayStringIsTheLocalDay) {
    EXPECT_EQ(Pricing::dayString(QDateTime(QDate(2026, 3, 4), QTime(0, 0))), "2026-03-04");
    EXPECT_EQ(Pricing::dayString(QDateTime(QDate(2026, 3, 4), QTime(23, 59, 59))), "2026-03-04");
}

}  // namespace
