#include "content/Library.h"
#include "content/Outcomes.h"
#include "content/StoreFile.h"
#include "platform/defaults/Defaults.h"
#include "support/StubHttpServer.h"
#include "support/TestEnvironment.h"
#include "vocabulary/AppConfig.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using Lesson = QMap<QString, QString>;

Lesson lesson(const QString& n) {
    return {{QStringLiteral("suggested"), QStringLiteral("s") + n},
            {QStringLiteral("wanted"), QStringLiteral("w") + n}};
}

class OutcomesTest : public ::testing::Test {
protected:
    QTemporaryDir root;
    StubHttpServer server;
    QList<Lesson> queue;  // the writer's unsent lessons
    QList<int> marked;

    void SetUp() override {
        TestEnvironment::reset();
        Library::setFolder(root.path() + QStringLiteral("/data"));
        Defaults::standard().set(AppConfig::websiteKey, server.url().toString());
        Outcomes::setTokenSource([] { return QStringLiteral("Bearer tok-123"); });
        Outcomes::setLessons({[this] { return queue; },
                              [this](int count) {
                                  marked << count;
                                  queue = queue.mid(count);
                              }});
        answer({ok()});
    }

    void TearDown() override {
        finish();
        Outcomes::setLessons({});
        Outcomes::setTokenSource({});
        Library::setFolder(QString());
    }

    static StubHttpServer::Response ok() { return {}; }
    static StubHttpServer::Response status(int code) {
        StubHttpServer::Response r;
        r.status = code;
        return r;
    }

    void answer(QList<StubHttpServer::Response> responses) {
        server.route("POST", "/api/prompts/learn", std::move(responses));
    }

    // Waits until no upload is under way.
    static void finish() {
        QElapsedTimer clock;
        clock.start();
        while (Outcomes::isUploading() && clock.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCoreApplication::processEvents();
    }

    QString file(const QString& name) const { return Library::folder() + u'/' + name; }
    QByteArray sent() const { return StoreFile::read(file("outcomes-sent.txt")).value_or("absent"); }

    void writeLog(int lines, int from = 1) {
        QByteArray log = StoreFile::read(file("outcomes.jsonl")).value_or(QByteArray());
        for (int i = from; i < from + lines; ++i)
            log += R"({"at":"2026-01-01T00:00:00Z","app":"App )" + QByteArray::number(i) +
                   R"(","brief":"b","verdict":"v","kept":true})"
                   "\n";
        ASSERT_TRUE(StoreFile::write(file("outcomes.jsonl"), log));
    }

    QJsonObject body(int request) const {
        return QJsonDocument::fromJson(server.requests().value(request).body).object();
    }
    static QStringList apps(const QJsonObject& body) {
        QStringList out;
        for (const QJsonValue& v : body["outcomes"].toArray())
            out << v["app"].toString();
        return out;
    }
    static QStringList apps(int from, int to) {
        QStringList out;
        for (int i = from; i <= to; ++i)
            out << QStringLiteral("App %1").arg(i);
        return out;
    }
};

TEST_F(OutcomesTest, ANoteIsOneCompactLineAndTheBriefIsCutByCharacters) {
    Outcomes::setTokenSource([] { return std::nullopt; });  // signed out: the log still grows
    const QString marks =
        QString(500, QChar(0x0628)).replace(QStringLiteral("\u0628"), QStringLiteral("\u0628\u064f"));
    Outcomes::note("ChatGPT", QString(1000, u'x'), "sent", true);
    Outcomes::note("Claude", marks, "kept", false);
    finish();
    EXPECT_EQ(server.requestCount(), 0);

    const QList<QByteArray> lines = StoreFile::read(file("outcomes.jsonl"))->split('\n');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[2].isEmpty());
    const QJsonObject first = QJsonDocument::fromJson(lines[0]).object();
    EXPECT_EQ(first.keys(), (QStringList{"app", "at", "brief", "kept", "verdict"}));
    EXPECT_EQ(first["app"], "ChatGPT");
    EXPECT_EQ(first["brief"].toString(), QString(400, u'x'));
    EXPECT_EQ(first["verdict"], "sent");
    EXPECT_EQ(first["kept"], true);
    const QDateTime at = QDateTime::fromString(first["at"].toString(), Qt::ISODate);
    EXPECT_TRUE(first["at"].toString().endsWith(u'Z'));
    EXPECT_LT(std::abs(at.secsTo(QDateTime::currentDateTimeUtc())), 60);
    const QString second = QJsonDocument::fromJson(lines[1]).object()["brief"].toString();
    EXPECT_EQ(second.size(), 800);  // 400 letters, each with its mark
    EXPECT_EQ(second, marks.left(800));

    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(file("outcomes.jsonl")).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(OutcomesTest, UploadsTheLogFiftyLinesAtATime) {
    writeLog(120);
    queue = {lesson("1")};
    for (int round = 0; round < 3; ++round) {
        Outcomes::sync();
        finish();
    }
    ASSERT_EQ(server.requestCount(), 3);
    EXPECT_EQ(apps(body(0)), apps(1, 50));
    EXPECT_EQ(apps(body(1)), apps(51, 100));
    EXPECT_EQ(apps(body(2)), apps(101, 120));
    EXPECT_EQ(sent(), "120");
    const QJsonArray firstLessons{QJsonObject{{"suggested", "s1"}, {"wanted", "w1"}}};
    EXPECT_EQ(body(0)["lessons"].toArray(), firstLessons);
    EXPECT_TRUE(body(1)["lessons"].toArray().isEmpty());
    EXPECT_EQ(marked, QList<int>{1});

    const StubHttpServer::Request request = server.requests().first();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path, "/api/prompts/learn");
    EXPECT_EQ(request.headers.value("content-type"), "application/json");
    EXPECT_EQ(request.headers.value("authorization"), "Bearer tok-123");
    EXPECT_EQ(body(0).keys(), (QStringList{"lessons", "outcomes"}));
    const QJsonObject firstOutcome{{"app", "App 1"}, {"verdict", "v"}, {"kept", true}};
    EXPECT_EQ(body(0)["outcomes"][0].toObject(), firstOutcome);

    Outcomes::sync();  // nothing left to send
    finish();
    EXPECT_EQ(server.requestCount(), 3);
}

TEST_F(OutcomesTest, TheStoredCountDecidesWhereTheNextBatchStarts) {
    writeLog(60);
    struct Case {
        QByteArray stored;
        QString firstApp;  // empty: no outcomes in the upload
        QByteArray after;
    } cases[] = {
        {"absent", "App 1", "50"}, {"10", "App 11", "60"}, {"+10", "App 11", "60"},
        {"50\n", "App 1", "50"},   {"-5", "App 1", "50"},  {"x", "App 1", "50"},
        {"", "App 1", "50"},       {"59", "App 60", "60"}, {"200", "", "200"},
    };
    queue = {lesson("a")};
    for (const Case& c : cases) {
        QFile::remove(file("outcomes-sent.txt"));
        if (c.stored != "absent") {
            ASSERT_TRUE(StoreFile::write(file("outcomes-sent.txt"), c.stored));
        }
        const int before = server.requestCount();
        Outcomes::sync();
        finish();
        ASSERT_EQ(server.requestCount(), before + 1) << c.stored.constData();
        const QStringList sentApps = apps(body(before));
        EXPECT_EQ(sentApps.value(0), c.firstApp) << c.stored.constData();
        EXPECT_EQ(sent(), c.after) << c.stored.constData();
        queue = {lesson("a")};
    }
    // Past the end of the log with no lessons waiting, nothing goes out.
    queue.clear();
    const int before = server.requestCount();
    Outcomes::sync();
    finish();
    EXPECT_EQ(server.requestCount(), before);
}

TEST_F(OutcomesTest, MissingKeysGetDefaultsAndBrokenLinesStillCount) {
    ASSERT_TRUE(StoreFile::write(file("outcomes.jsonl"),
                                 "{\"app\":\"A\",\"verdict\":\"v\"}\n"
                                 "not json\n"
                                 "\n"
                                 "[1,2]\n"
                                 "{\"kept\":true,\"extra\":1}\n"));
    Outcomes::sync();
    finish();
    ASSERT_EQ(server.requestCount(), 1);
    EXPECT_EQ(body(0)["outcomes"].toArray(),
              (QJsonArray{QJsonObject{{"app", "A"}, {"verdict", "v"}, {"kept", false}},
                          QJsonObject{{"app", ""}, {"verdict", ""}, {"kept", true}}}));
    // Four lines were taken, two of them unreadable: the log is used up, so the
    // next upload neither repeats a line nor finds anything to send.
    EXPECT_EQ(sent(), "4");
    Outcomes::sync();
    finish();
    EXPECT_EQ(server.requestCount(), 1);
}

TEST_F(OutcomesTest, AFailedUploadChangesNothing) {
    StubHttpServer::Response refused;
    refused.refuse = true;
    StubHttpServer::Response cut;
    cut.body = "{\"ok\":true}";
    cut.dropAfterBytes = 3;
    writeLog(3);
    const QList<QList<StubHttpServer::Response>> failures = {
        {status(401)}, {status(500)}, {status(204)}, {refused}, {cut}};
    for (const auto& failure : failures) {
        answer(failure);
        queue = {lesson("1"), lesson("2")};
        Outcomes::sync();
        finish();
        EXPECT_EQ(sent(), "absent");
        EXPECT_EQ(queue.size(), 2);
        EXPECT_TRUE(marked.isEmpty());
    }
    answer({ok()});
    Outcomes::sync();
    finish();
    EXPECT_EQ(sent(), "3");
    EXPECT_TRUE(queue.isEmpty());
}

TEST_F(OutcomesTest, NothingIsSentWithoutAnAccountOrOverPlainHttpElsewhere) {
    writeLog(2);
    queue = {lesson("1")};
    Outcomes::setTokenSource([] { return std::nullopt; });
    Outcomes::sync();
    EXPECT_FALSE(Outcomes::isUploading());

    Outcomes::setTokenSource([] { return QStringLiteral("Bearer tok-123"); });
    Defaults::standard().set(AppConfig::websiteKey, QStringLiteral("http://zorvane.example"));
    Outcomes::sync();
    EXPECT_FALSE(Outcomes::isUploading());
    finish();
    EXPECT_EQ(server.requestCount(), 0);
    EXPECT_EQ(sent(), "absent");
}

TEST_F(OutcomesTest, OneUploadAtATimeSoNoLessonIsLostOrRepeated) {
    StubHttpServer::Response slow;
    slow.delayMs = 300;
    answer({slow});
    writeLog(2);
    queue = {lesson("1"), lesson("2"), lesson("3")};
    Outcomes::sync();
    ASSERT_TRUE(server.waitForRequests(1));
    // While the first upload is out, the writer learns more and drops its
    // oldest lesson to keep its list short; more lines are noted too.
    queue = {lesson("2"), lesson("3"), lesson("4")};
    writeLog(1, 3);
    Outcomes::sync();
    Outcomes::sync();
    EXPECT_EQ(server.requestCount(), 1);
    finish();
    ASSERT_TRUE(server.waitForRequests(2));
    finish();
    ASSERT_EQ(server.requestCount(), 2);

    EXPECT_EQ(apps(body(0)), apps(1, 2));
    EXPECT_EQ(apps(body(1)), apps(3, 3));
    const auto wanted = [](const QJsonObject& body) {
        QStringList out;
        for (const QJsonValue& v : body["lessons"].toArray())
            out << v["wanted"].toString();
        return out;
    };
    EXPECT_EQ(wanted(body(0)), (QStringList{"w1", "w2", "w3"}));
    EXPECT_EQ(wanted(body(1)), QStringList{"w4"});
    EXPECT_EQ(marked, (QList<int>{2, 1}));
    EXPECT_TRUE(queue.isEmpty());
    EXPECT_EQ(sent(), "3");
}

}  // namespace
