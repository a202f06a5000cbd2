#include "content/Habits.h"
#include "content/Outcomes.h"
#include "platform/defaults/Defaults.h"
#include "services/Writer.h"
#include "support/StubHttpServer.h"
#include "support/TestEnvironment.h"
#include "vocabulary/AppConfig.h"
#include "vocabulary/L.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

using Record = QMap<QString, QString>;

Record record(const QString& suggested, const QString& wanted) {
    return Record{{QStringLiteral("suggested"), suggested}, {QStringLiteral("wanted"), wanted}};
}

QString lesson(const QString& suggested, const QString& wanted) {
    return QStringLiteral("Zorvane suggested \"%1\", but they wanted: \"%2\"").arg(suggested, wanted);
}

class WriterPersonalTest : public ::testing::Test {
protected:
    void SetUp() override { TestEnvironment::reset(); }
};

TEST_F(WriterPersonalTest, LearningKeepsASentenceAndAnUnsentRecord) {
    Writer::learn(QStringLiteral(" Write a poem "), QStringLiteral("\n  a haiku about rain \n"));
    EXPECT_EQ(Writer::lessons(), QStringList{lesson(" Write a poem ", "a haiku about rain")});
    EXPECT_EQ(Writer::unsentLessons(), QList<Record>{record(" Write a poem ", "a haiku about rain")});

    // Nothing to learn from: a blank wish or an empty suggestion.
    Writer::learn(QStringLiteral("Write a poem"), QStringLiteral(" \n\t\n"));
    Writer::learn(QString(), QStringLiteral("a haiku"));
    EXPECT_EQ(Writer::lessons().size(), 1);
    EXPECT_EQ(Writer::unsentLessons().size(), 1);
}

TEST_F(WriterPersonalTest, LongTextsAreCutByCharactersAsTheUserSeesThem) {
    // Each "é" is two code points, one character.
    const QString longSuggestion = QString(QStringLiteral("e\u0301")).repeated(700);
    const QString longWish = QString(QStringLiteral("w")).repeated(700);
    Writer::learn(longSuggestion, longWish);
    EXPECT_EQ(Writer::lessons(), QStringList{lesson(longSuggestion.left(320), longWish.left(200))});
    EXPECT_EQ(Writer::unsentLessons(), QList<Record>{record(longSuggestion.left(1200), longWish.left(600))});
}

TEST_F(WriterPersonalTest, OnlyTheNewestLessonsAreKept) {
    for (int i = 1; i <= 51; ++i)
        Writer::learn(QStringLiteral("s%1").arg(i), QStringLiteral("w%1").arg(i));
    const QStringList lessons = Writer::lessons();
    ASSERT_EQ(lessons.size(), 12);
    EXPECT_EQ(lessons.first(), lesson("s40", "w40"));
    EXPECT_EQ(lessons.last(), lesson("s51", "w51"));

    const QList<Record> unsent = Writer::unsentLessons();
    ASSERT_EQ(unsent.size(), 50);
    EXPECT_EQ(unsent.first(), record("s2", "w2"));
    EXPECT_EQ(unsent.last(), record("s51", "w51"));

    // The style line quotes the newest six, oldest of them first.
    QStringList newestSix;
    for (int i = 46; i <= 51; ++i)
        newestSix << lesson(QStringLiteral("s%1").arg(i), QStringLiteral("w%1").arg(i));
    EXPECT_EQ(Writer::style(), QStringLiteral("They corrected you before; do it their way: ") +
                                   newestSix.join(QStringLiteral(" | ")));
}

TEST_F(WriterPersonalTest, SentLessonsLeaveFromTheOldest) {
    for (int i = 1; i <= 3; ++i)
        Writer::learn(QStringLiteral("s%1").arg(i), QStringLiteral("w%1").arg(i));
    Writer::markLessonsSent(0);
    EXPECT_EQ(Writer::unsentLessons().size(), 3);
    Writer::markLessonsSent(2);
    EXPECT_EQ(Writer::unsentLessons(), QList<Record>{record("s3", "w3")});
    Writer::markLessonsSent(5);
    EXPECT_TRUE(Writer::unsentLessons().isEmpty());
    EXPECT_EQ(Writer::lessons().size(), 3);  // the sentences stay
}

TEST_F(WriterPersonalTest, WronglyTypedStoredListsReadAsEmpty) {
    Defaults& defaults = Defaults::standard();
    const QVariant wrongUnsent[] = {
        QStringLiteral("text"),
        QVariantList{QVariantMap{{"suggested", "a"}, {"wanted", "b"}}, QStringLiteral("stray")},
        QVariantList{QVariantMap{{"suggested", "a"}, {"wanted", 3}}},
    };
    for (const QVariant& value : wrongUnsent) {
        defaults.set(QStringLiteral("zorvaneLessonsUnsent"), value);
        EXPECT_TRUE(Writer::unsentLessons().isEmpty()) << value.typeName();
    }
    // The next lesson replaces the unreadable list.
    Writer::learn(QStringLiteral("a"), QStringLiteral("b"));
    EXPECT_EQ(Writer::unsentLessons(), QList<Record>{record("a", "b")});

    defaults.set(QStringLiteral("zorvaneLessons"), QVariantList{QStringLiteral("one"), 2});
    EXPECT_TRUE(Writer::lessons().isEmpty());
    defaults.set(QStringLiteral("aboutYou"), QVariantList{QStringLiteral("x")});
    EXPECT_EQ(Writer::about(), QString());
}

TEST_F(WriterPersonalTest, AboutTextIsStoredTrimmed) {
    Writer::setAbout(QStringLiteral("\n  I bake bread in Leeds.  \n"));
    EXPECT_EQ(Writer::about(), QStringLiteral("I bake bread in Leeds."));
    EXPECT_EQ(Writer::style(), QStringLiteral("About this person, in their words: I bake bread in Leeds."));

    Writer::setAbout(QStringLiteral(" \n\t "));
    EXPECT_EQ(Writer::about(), QString());
    EXPECT_TRUE(Defaults::standard().contains(QStringLiteral("aboutYou")));  // stored empty, not removed
    EXPECT_EQ(Writer::style(), QString());
}

TEST_F(WriterPersonalTest, TheStyleLineNamesTheUsualToolAndTheHabitTip) {
    Habits habits;
    habits.targets.insert(QStringLiteral("midjourney"), 3);
    habits.save();
    EXPECT_EQ(Writer::style(), QStringLiteral("Usually writes for Midjourney."));

    habits.targets = {{QStringLiteral("any"), 9}};  // the catch-all tool says nothing about the user
    habits.written = 4;
    habits.gaps.insert(QStringLiteral("format"), 3);
    habits.save();
    ASSERT_TRUE(habits.tip(Lang::en));
    EXPECT_EQ(Writer::style(), *habits.tip(Lang::en));
}

TEST_F(WriterPersonalTest, NewLessonsTravelToTheLearningEndpoint) {
    StubHttpServer server;
    server.route("POST", "/api/prompts/learn", {StubHttpServer::Response{.body = "{}"}});
    Defaults::standard().setArgument(AppConfig::websiteKey, server.url().toString());
    Outcomes::setTokenSource([] { return std::optional<QString>(QStringLiteral("Bearer t0ken")); });

    // Nothing learned: nothing sent.
    Writer::learn(QStringLiteral("Write a poem"), QStringLiteral("  \n"));
    Writer::learn(QString(), QStringLiteral("a haiku"));
    QCoreApplication::processEvents();
    EXPECT_FALSE(server.waitForRequests(1, 300));

    Writer::learn(QStringLiteral("Write a poem"), QStringLiteral("a haiku"));
    ASSERT_TRUE(server.waitForRequests(1));
    const StubHttpServer::Request sent = server.requests().constFirst();
    EXPECT_EQ(sent.headers.value("authorization"), "Bearer t0ken");
    const QJsonArray lessons = QJsonDocument::fromJson(sent.body).object().value("lessons").toArray();
    EXPECT_EQ(lessons, (QJsonArray{QJsonObject{{"suggested", "Write a poem"}, {"wanted", "a haiku"}}}));

    // Once the service took them, they are no longer unsent.
    const QDeadlineTimer deadline(3000);
    while (!Writer::unsentLessons().isEmpty() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(Writer::unsentLessons().isEmpty());
    EXPECT_EQ(Writer::lessons().size(), 1);
    Outcomes::setTokenSource({});
}

TEST(WriterStyleTest, TheStyleLineJoinsThePartsThatApply) {
    const QString tip =
        QStringLiteral("You often leave out \"format\". Zorvane asks about it and adds it for you.");
    struct Case {
        QString about;
        QStringList lessons;
        std::optional<Target> tool;
        std::optional<QString> tip;
        QString line;
    } cases[] = {
        {{}, {}, std::nullopt, std::nullopt, {}},
        {{}, {}, Target::any, std::nullopt, {}},
        {{}, {}, Target::midjourney, std::nullopt, QStringLiteral("Usually writes for Midjourney.")},
        {QStringLiteral("I teach."),
         {QStringLiteral("L1"), QStringLiteral("L2")},
         Target::chatGPT,
         tip,
         QStringLiteral("About this person, in their words: I teach. They corrected you before; do it their "
                        "way: L1 | L2 Usually writes for ChatGPT. ") +
             tip},
        {{}, {}, std::nullopt, tip, tip},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Writer::styleLine(c.about, c.lessons, c.tool, c.tip), c.line) << c.line.toStdString();
}

TEST(WriterNameTest, TheFirstNameIsTheFirstWord) {
    EXPECT_EQ(Writer::firstWord(QStringLiteral("   Sam  Lee")), QStringLiteral("Sam"));
    EXPECT_EQ(Writer::firstWord(QStringLiteral("Layla")), QStringLiteral("Layla"));
    EXPECT_EQ(Writer::firstWord(QStringLiteral("ليلى أحمد")), QStringLiteral("ليلى"));
    EXPECT_FALSE(Writer::firstWord(QString()));
    EXPECT_FALSE(Writer::firstWord(QStringLiteral("   ")));
}

TEST_F(WriterPersonalTest, GreetingsFollowTheHourInBothLanguages) {
    struct Case {
        int hour;
        int minute;
        const char* en;
        const char* ar;
    } cases[] = {
        {0, 0, "Working late", "تعمل لوقت متأخر"}, {4, 59, "Working late", "تعمل لوقت متأخر"},
        {5, 0, "Good morning", "صباح الخير"},      {11, 59, "Good morning", "صباح الخير"},
        {12, 0, "Good afternoon", "مساء الخير"},   {16, 59, "Good afternoon", "مساء الخير"},
        {17, 0, "Good evening", "مساء الخير"},     {23, 59, "Good evening", "مساء الخير"},
    };
    const std::optional<QString> name = Writer::firstName();
    const QString ending = name ? QStringLiteral(", ") + *name + u'.' : QStringLiteral(".");
    for (const char* language : {"en", "ar"}) {
        L::setChoice(QString::fromLatin1(language));
        for (const Case& c : cases) {
            const QDateTime at(QDate(2025, 3, 4), QTime(c.hour, c.minute));
            const QString words = QString::fromUtf8(L::isArabic() ? c.ar : c.en);
            EXPECT_EQ(Writer::greeting(at), words + ending) << language << ' ' << c.hour << ':' << c.minute;
        }
    }
}

}  // namespace
