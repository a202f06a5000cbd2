#include "content/History.h"
#include "content/Library.h"
#include "content/Savings.h"
#include "content/StoreFile.h"
#include "platform/notifications/Notifications.h"
#include "support/TestEnvironment.h"
#include "vocabulary/PromptCheck.h"
#include "vocabulary/PromptWriter.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

const QString goodPrompt = QStringLiteral(
    "You are an experienced copywriter. Write a warm welcome email for new customers of a small bakery. "
    "Include the opening hours, a 10% discount code and a friendly sign-off. Keep it under 150 words, "
    "in a friendly tone, formatted as a subject line and three short paragraphs.");

SavedPrompt entry(const QString& goal, const QString& prompt, qint64 ageSeconds = 0) {
    SavedPrompt e;
    e.date = QDateTime::currentDateTimeUtc().addSecs(-ageSeconds);
    e.date = e.date.addMSecs(-e.date.time().msec());
    e.goal = goal;
    e.kind = QStringLiteral("email");
    e.target = QStringLiteral("chatGPT");
    e.prompt = prompt;
    e.score = 50;
    return e;
}

QList<SavedPrompt> many(qsizetype n) {
    QList<SavedPrompt> list;
    for (qsizetype i = 0; i < n; ++i)
        list.append(entry(QStringLiteral("goal %1").arg(i), QStringLiteral("prompt %1").arg(i), i * 60));
    return list;
}

QStringList asideFiles() {
    return QDir(Library::folder()).entryList({QStringLiteral("history.json.bad-*")}, QDir::Files);
}

// The guided conversation's session, as History::add reads it.
struct Session {
    QString goal;
    std::optional<QString> chosenKind;
    Target target = Target::any;
};

class HistoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestEnvironment::reset();
        context = std::make_unique<QObject>();
        Notifications::shared().observe(History::changed, context.get(),
                                        [this](const QString&, const QVariantMap&) { ++posts; });
    }
    void TearDown() override { context.reset(); }

    std::unique_ptr<QObject> context;
    int posts = 0;
};

TEST_F(HistoryTest, AddingTheSamePromptAgainUpdatesTheNewestEntry) {
    const SavedPrompt old = entry("an email", goodPrompt, 3600);
    History::save({old, entry("older", "other prompt", 7200)});
    const SavedPrompt merged =
        History::add("a different goal", std::nullopt, Target::claude, goodPrompt, true);
    const QList<SavedPrompt> stored = History::load();
    ASSERT_EQ(stored.size(), 2);
    EXPECT_EQ(stored.first(), merged);
    // Identity, first date and the rest stay; prompt, score, savings and the sent mark move on.
    EXPECT_EQ(merged.id, old.id);
    EXPECT_EQ(merged.date, old.date);
    EXPECT_EQ(merged.goal, "an email");
    EXPECT_EQ(merged.target, "chatGPT");
    EXPECT_EQ(merged.score, PromptCheck::score(goodPrompt).score);
    EXPECT_TRUE(merged.sent);
    const Savings::Saved saved = Savings::of("a different goal", goodPrompt);
    EXPECT_EQ(merged.savedMinutes, saved.minutes);
    EXPECT_EQ(merged.savedTokens, saved.tokens);

    // Once sent, it stays sent.
    EXPECT_TRUE(History::add("x", std::nullopt, Target::any, goodPrompt, false).sent);
}

TEST_F(HistoryTest, TheSameGoalMergesForUnderTenMinutes) {
    const std::vector<std::pair<qint64, bool>> cases{
        {0, true}, {599, true}, {600, false}, {3600, false}, {-60, true}};
    for (const auto& [age, merges] : cases) {
        TestEnvironment::reset();
        const SavedPrompt old = entry("an email", "first draft", age);
        History::save({old});
        const SavedPrompt added = History::add("an email", std::nullopt, Target::any, "second draft", false);
        const QList<SavedPrompt> stored = History::load();
        EXPECT_EQ(stored.size(), merges ? 1 : 2) << age;
        EXPECT_EQ(added.id == old.id, merges) << age;
        EXPECT_EQ(stored.first().prompt, "second draft") << age;
    }
}

TEST_F(HistoryTest, OnlyTheNewestEntryEverMerges) {
    History::save({entry("newest", "newest prompt"), entry("an email", goodPrompt, 10)});
    const SavedPrompt added = History::add("an email", std::nullopt, Target::any, goodPrompt, false);
    const QList<SavedPrompt> stored = History::load();
    ASSERT_EQ(stored.size(), 3);
    EXPECT_EQ(stored.first(), added);
}

TEST_F(HistoryTest, ANewEntryDescribesTheSession) {
    const QString arabicGoal = QStringLiteral("اكتب رسالة ترحيب لعملاء المخبز الجدد");
    const SavedPrompt added =
        History::add(Session{arabicGoal, std::nullopt, Target::claude}, QStringLiteral("برومبت"), true);
    EXPECT_EQ(added.kind, PromptWriter::detectKind(arabicGoal).kind.id);
    EXPECT_EQ(added.target, "claude");
    EXPECT_EQ(added.lang, Lang::ar);
    EXPECT_FALSE(added.starred);
    EXPECT_TRUE(added.sent);
    EXPECT_EQ(added.date.time().msec(), 0);
    EXPECT_LE(qAbs(added.date.secsTo(QDateTime::currentDateTimeUtc())), 2);
    EXPECT_EQ(History::load(), QList<SavedPrompt>{added});

    const SavedPrompt chosen = History::add(Session{"   ", "image", Target::any}, "a prompt", false);
    EXPECT_EQ(chosen.kind, "image");
    EXPECT_EQ(chosen.target, "any");
    EXPECT_EQ(chosen.lang, Lang::en);
    EXPECT_EQ(chosen.savedMinutes, 0);  // nothing to compare a blank goal with
    EXPECT_EQ(History::add(Session{"other", "no-such-kind", Target::any}, "b", false).kind, "general");
}

TEST_F(HistoryTest, KeepsTheNewestTwoThousand) {
    History::save(many(2000));
    const QString oldest = History::load().last().goal;
    const SavedPrompt added = History::add("brand new", std::nullopt, Target::any, "new prompt", false);
    const QList<SavedPrompt> stored = History::load();
    ASSERT_EQ(stored.size(), History::limit);
    EXPECT_EQ(stored.first(), added);
    EXPECT_EQ(stored.last().goal, "goal 1998");
    EXPECT_NE(stored.last().goal, oldest);

    History::save(many(2100));
    EXPECT_EQ(History::load().size(), 2000);
}

TEST_F(HistoryTest, StarringUpdatesTheOneEntry) {
    SavedPrompt added = History::add("an email", std::nullopt, Target::any, goodPrompt, false);
    added.starred = true;
    posts = 0;
    History::update(added);
    EXPECT_EQ(posts, 1);
    EXPECT_EQ(History::load(), QList<SavedPrompt>{added});

    // An entry that is not stored changes nothing and says nothing.
    const QByteArray before = *StoreFile::read(History::file());
    History::update(entry("ghost", "ghost"));
    EXPECT_EQ(posts, 1);
    EXPECT_EQ(*StoreFile::read(History::file()), before);
}

TEST_F(HistoryTest, RemovingSavesEvenWhenNothingMatched) {
    const QList<SavedPrompt> list{entry("a", "a"), entry("b", "b", 10), entry("a again", "a", 20)};
    QList<SavedPrompt> twice = list;
    twice[2].id = twice[0].id;
    History::save(twice);
    posts = 0;
    History::remove(QUuid::createUuid());
    EXPECT_EQ(posts, 1);
    EXPECT_EQ(History::load(), twice);
    History::remove(twice[0].id);
    EXPECT_EQ(History::load(), QList<SavedPrompt>{twice[1]});
    TestEnvironment::reset();
    History::remove(QUuid::createUuid());
    EXPECT_EQ(posts, 3);
    EXPECT_EQ(*StoreFile::read(History::file()), QJsonDocument(QJsonArray()).toJson());
}

TEST_F(HistoryTest, FileFormat) {
    SavedPrompt plain =
        entry(QStringLiteral("say \"hi\" \\ back\n\tthen \u0001 \U0001F600 مرحبا"), "prompt\r\n\b\f/");
    SavedPrompt withSavings = entry("goal 2", "prompt 2", 5);
    withSavings.savedMinutes = 8;
    withSavings.savedTokens = 1400;
    withSavings.lang = Lang::ar;
    History::save({plain, withSavings});
    EXPECT_EQ(posts, 1);
    const QByteArray bytes = *StoreFile::read(History::file());
    EXPECT_TRUE(bytes.startsWith("[\n    {\n"));  // pretty-printed
    const QJsonArray array = QJsonDocument::fromJson(bytes).array();
    ASSERT_EQ(array.size(), 2);
    const QJsonObject first = array.at(0).toObject();
    EXPECT_EQ(first.keys(), QStringList({"date", "goal", "id", "kind", "lang", "prompt", "score", "sent",
                                         "starred", "target"}));
    EXPECT_TRUE(QRegularExpression("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\dZ$")
                    .match(first.value("date").toString())
                    .hasMatch());
    EXPECT_TRUE(QRegularExpression("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$")
                    .match(first.value("id").toString())
                    .hasMatch());
    EXPECT_EQ(array.at(1).toObject().value("savedTokens").toInteger(), 1400);
    // Read back whole, and written again without the keys that were absent.
    EXPECT_EQ(History::load(), (QList<SavedPrompt>{plain, withSavings}));
    History::save(History::load());
    EXPECT_EQ(*StoreFile::read(History::file()), bytes);
}

// The members of one stored entry, as text, to build files by hand.
QByteArray member(const char* key, const char* value) {
    return QByteArray("\"") + key + "\": " + value;
}

QByteArray goodEntry(const QList<QByteArray>& replaced = {}, const QList<QByteArray>& extra = {}) {
    QList<QByteArray> members{member("id", "\"0B6A1C39-3B5E-4B8B-9E62-2B8F4C1D7A10\""),
                              member("date", "\"2026-03-01T09:15:00Z\""),
                              member("goal", "\"a goal\""),
                              member("kind", "\"email\""),
                              member("target", "\"claude\""),
                              member("prompt", "\"a prompt\""),
                              member("score", "42"),
                              member("lang", "\"en\""),
                              member("starred", "false"),
                              member("sent", "true")};
    for (const QByteArray& m : replaced) {
        const QByteArray key = m.left(m.indexOf(':'));
        for (QByteArray& existing : members)
            if (existing.startsWith(key))
                existing = m;
    }
    members += extra;
    return "{" + members.join(", ") + "}";
}

// What the history reads from a file of these bytes; a refused file reads as empty.
QList<SavedPrompt> readFile(const QByteArray& bytes) {
    EXPECT_TRUE(StoreFile::write(History::file(), bytes));
    return History::load();
}

TEST_F(HistoryTest, ReadsItsFileStrictly) {
    const QList<SavedPrompt> good = readFile("[" + goodEntry() + "]");
    ASSERT_EQ(good.size(), 1);
    const SavedPrompt e = good.first();
    EXPECT_EQ(e.id, QUuid::fromString(QStringLiteral("0B6A1C39-3B5E-4B8B-9E62-2B8F4C1D7A10")));
    EXPECT_EQ(e.date, QDateTime(QDate(2026, 3, 1), QTime(9, 15), Qt::UTC));
    EXPECT_EQ(e.score, 42);
    EXPECT_TRUE(e.sent);
    EXPECT_FALSE(e.savedMinutes);

    struct Case {
        const char* name;
        QByteArray file;
        std::optional<QString> goal;  // nothing: no entry read
    };
    const std::vector<Case> cases{
        {"offset date", "[" + goodEntry({member("date", "\"2026-03-01T11:15:00+02:00\"")}) + "]", "a goal"},
        {"escapes",
         "[" + goodEntry({member("goal", R"("\"q\" \\ \/ \n\t \u0041 \ud83d\ude00 \u0645")")}) + "]",
         QStringLiteral("\"q\" \\ / \n\t A \U0001F600 \u0645")},
        {"unknown keys of any kind",
         "[" +
             goodEntry(
                 {}, {member("extra", R"({"a": [1, 2.5e3, null, true, {"b": "c"}]})"), member("n", "null")}) +
             "]",
         "a goal"},
        {"whole number with exponent", "[" + goodEntry({member("score", "4.2e1")}) + "]", "a goal"},
        {"null optional", "[" + goodEntry({}, {member("savedMinutes", "null")}) + "]", "a goal"},
        {"white space", " \n[ " + goodEntry() + " ]\n\n", "a goal"},
        {"empty", "[]", std::nullopt},
        {"fraction for an integer", "[" + goodEntry({member("score", "7.5")}) + "]", std::nullopt},
        {"unknown language", "[" + goodEntry({member("lang", "\"fr\"")}) + "]", std::nullopt},
        {"date without zone", "[" + goodEntry({member("date", "\"2026-03-01T09:15:00\"")}) + "]",
         std::nullopt},
        {"day only", "[" + goodEntry({member("date", "\"2026-03-01\"")}) + "]", std::nullopt},
        {"bad id", "[" + goodEntry({member("id", "\"not-a-uuid\"")}) + "]", std::nullopt},
        {"text for a flag", "[" + goodEntry({member("starred", "\"yes\"")}) + "]", std::nullopt},
        {"null required", "[" + goodEntry({member("goal", "null")}) + "]", std::nullopt},
        {"missing key", "[" + goodEntry().replace(", \"sent\": true", "") + "]", std::nullopt},
        {"text for a count", "[" + goodEntry({}, {member("savedTokens", "\"many\"")}) + "]", std::nullopt},
        {"lone surrogate", "[" + goodEntry({member("goal", R"("\ud83d")")}) + "]", std::nullopt},
        {"raw line break in text", "[" + goodEntry({member("goal", "\"a\nb\"")}) + "]", std::nullopt},
        {"invalid UTF-8", "[" + goodEntry({member("goal", "\"\xC3\x28\"")}) + "]", std::nullopt},
        {"trailing comma", "[" + goodEntry() + ",]", std::nullopt},
        {"trailing text", "[" + goodEntry() + "] x", std::nullopt},
        {"object at the top", goodEntry(), std::nullopt},
        {"cut short", "[" + goodEntry().chopped(3), std::nullopt},
        {"deep nesting",
         "[" + goodEntry({}, {member("deep", QByteArray(2000, '[') + QByteArray(2000, ']'))}) + "]",
         std::nullopt},
    };
    for (const Case& c : cases) {
        const QList<SavedPrompt> read = readFile(c.file);
        EXPECT_LE(read.size(), 1) << c.name;
        EXPECT_EQ(read.isEmpty() ? std::nullopt : std::optional<QString>(read.first().goal), c.goal)
            << c.name;
    }
}

TEST_F(HistoryTest, AddingKeepsTheOtherEntriesAsTheyWereRead) {
    // A history written compactly by another writer, with a key this one
    // doesn't know and a date with an offset.
    QJsonArray array;
    for (int i = 0; i < 3; ++i) {
        QJsonObject o = QJsonDocument::fromJson("{" + goodEntry().mid(1)).object();
        o.insert("id", QUuid::createUuid().toString(QUuid::WithoutBraces));
        o.insert("goal", QStringLiteral("goal \"%1\"\n\u0645").arg(i));
        o.insert("prompt", QStringLiteral("prompt %1").arg(i));
        o.insert("date", "2026-03-01T11:15:00+02:00");
        o.insert("future", QJsonObject{{"nested", QJsonArray{1, "two"}}});
        array.append(o);
    }
    ASSERT_TRUE(StoreFile::write(History::file(), QJsonDocument(array).toJson(QJsonDocument::Compact)));
    const QList<SavedPrompt> before = History::load();
    ASSERT_EQ(before.size(), 3);

    const SavedPrompt added = History::add("a new goal", std::nullopt, Target::any, "a new prompt", false);
    EXPECT_EQ(History::load(), QList<SavedPrompt>({added}) + before);

    const SavedPrompt merged = History::add("a new goal", std::nullopt, Target::any, "a better prompt", true);
    EXPECT_EQ(merged.id, added.id);
    EXPECT_EQ(History::load(), QList<SavedPrompt>({merged}) + before);

    // Written again whole, the file is the same as one this writer makes from scratch.
    const QByteArray spliced = *StoreFile::read(History::file());
    History::save(History::load());
    EXPECT_EQ(History::load(), QList<SavedPrompt>({merged}) + before);
    History::save({merged});
    History::add("another goal", std::nullopt, Target::any, "another prompt", false);
    const QList<SavedPrompt> two = History::load();
    const QByteArray byAdd = *StoreFile::read(History::file());
    History::save(two);
    EXPECT_EQ(*StoreFile::read(History::file()), byAdd);
    EXPECT_FALSE(spliced.isEmpty());
}

TEST_F(HistoryTest, AnUnreadableHistoryIsMovedAsideNeverOverwritten) {
    History::save(many(3));
    QJsonArray array = QJsonDocument::fromJson(*StoreFile::read(History::file())).array();
    QJsonObject broken = array.at(1).toObject();
    broken.insert("lang", "fr");  // one bad entry spoils the whole file
    array.replace(1, broken);
    const QByteArray damaged = QJsonDocument(array).toJson();

    struct Step {
        const char* name;
        std::function<void()> change;
        bool writes;
    };
    const std::vector<Step> steps{
        {"add", [] { History::add("g", std::nullopt, Target::any, "p", false); }, true},
        {"save", [] { History::save({entry("g", "p")}); }, true},
        {"remove", [] { History::remove(QUuid::createUuid()); }, true},
        {"update", [] { History::update(entry("g", "p")); }, false},
    };
    for (const Step& step : steps) {
        TestEnvironment::reset();
        ASSERT_TRUE(StoreFile::write(History::file(), damaged));
        EXPECT_TRUE(History::load().isEmpty()) << step.name;
        step.change();
        const QStringList aside = asideFiles();
        if (step.writes) {
            ASSERT_EQ(aside.size(), 1) << step.name;
            EXPECT_EQ(StoreFile::read(QDir(Library::folder()).filePath(aside.first())), damaged) << step.name;
            EXPECT_NE(StoreFile::read(History::file()), damaged) << step.name;
        } else {
            EXPECT_TRUE(aside.isEmpty()) << step.name;
            EXPECT_EQ(StoreFile::read(History::file()), damaged) << step.name;
        }
    }
    // A sound history is replaced in place, nothing set aside.
    TestEnvironment::reset();
    History::save(many(2));
    History::add("g", std::nullopt, Target::any, "p", false);
    EXPECT_TRUE(asideFiles().isEmpty());
}

TEST_F(HistoryTest, SearchFoldsAndNeedsEveryWord) {
    SavedPrompt email = entry("Welcome Email", "warm words for new customers");
    SavedPrompt poster = entry("a poster", "bold", 1);
    poster.kind = "image";
    poster.target = "midjourney";
    poster.starred = true;
    SavedPrompt arabic = entry(QStringLiteral("رسالة إلى أحمد"), QStringLiteral("نص"), 2);
    arabic.kind = "writing";
    const QList<SavedPrompt> list{email, poster, arabic};

    struct Case {
        QString query;
        bool starredOnly;
        QList<SavedPrompt> found;
    };
    const std::vector<Case> cases{
        {"email", false, {email}},
        {"Email", false, {email}},
        {"WELCOME cust", false, {email}},  // parts of words match
        {"welcome poster", false, {}},     // every word must be found
        {"midjourney", false, {poster}},   // the tool's raw value counts
        {"image", false, {poster}},        // and the kind id
        {"   ", false, list},
        {"", true, {poster}},
        {"email", true, {}},
        {QStringLiteral("احمد"), false, {arabic}},  // hamza forms are one letter
        {"chatgpt", false, {email, arabic}},
        {"email\twarm", false, {}},  // only blanks split words
    };
    for (const Case& c : cases)
        EXPECT_EQ(History::search(c.query, list, c.starredOnly), c.found) << c.query.toStdString();
}

TEST_F(HistoryTest, Savings) {
    const std::vector<std::pair<QString, qint64>> tokenCases{
        {"", 1},
        {"abc", 1},
        {"abcdefg", 1},
        {"abcdefgh", 2},
        {QString(400, 'x'), 100},
        {QStringLiteral("e\u0301e\u0301e\u0301e\u0301"), 1}};
    for (const auto& [text, tokens] : tokenCases)
        EXPECT_EQ(Savings::tokens(text), tokens) << text.toStdString();

    EXPECT_EQ(Savings::of("", goodPrompt), Savings::Saved());
    EXPECT_EQ(Savings::of("an email", ""), Savings::Saved());
    EXPECT_EQ(Savings::of(goodPrompt, "email"), Savings::Saved());  // a worse final prompt saves nothing

    const Savings::Saved saved = Savings::of("an email", goodPrompt);
    const PromptCheck::Report goal = PromptCheck::check("an email", std::nullopt, Target::any);
    const double rounds =
        goal.likelyRedos - PromptCheck::check(goodPrompt, std::nullopt, Target::any).likelyRedos;
    ASSERT_GT(rounds, 0);
    EXPECT_DOUBLE_EQ(saved.rounds, rounds);
    EXPECT_EQ(saved.minutes, qint64(std::round(PromptCheck::minutesPerRedo(goal.kind) * rounds)));
    EXPECT_EQ(saved.tokens, qint64(std::round((Savings::tokens("an email") + 700) * rounds)));

    SavedPrompt a = entry("a", "a");
    a.savedMinutes = 10;
    a.savedTokens = 2000;
    SavedPrompt b = entry("b", "b");
    b.savedMinutes = 2;
    const SavedPrompt c = entry("c", "c");
    EXPECT_EQ(Savings::total({a, b, c}), (Savings::Totals{3, 12, 2000}));
    EXPECT_EQ(Savings::total(), Savings::Totals());
    History::save({a, b, c});
    EXPECT_EQ(Savings::total(), (Savings::Totals{3, 12, 2000}));
}

}  // namespace
