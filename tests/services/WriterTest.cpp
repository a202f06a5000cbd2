#include "platform/defaults/Defaults.h"
#include "services/Writer.h"
#include "support/StubHttpServer.h"
#include "support/TestEnvironment.h"
#include "vocabulary/AppConfig.h"
#include "vocabulary/SendLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace Writer {
// Readable failure messages.
void PrintTo(const Result& result, std::ostream* out) {
    *out << "Result{question=\"" << result.question.toStdString() << "\", options=[";
    for (const CoachAnswer::Option& option : result.options)
        *out << "{" << option.label.toStdString() << " / " << option.message.toStdString() << "}";
    *out << "], note=\"" << result.note.toStdString() << "\"}";
}
void PrintTo(const Failure& failure, std::ostream* out) {
    *out << (failure.isRefused() ? "refused: " + failure.text.toStdString() : std::string("unavailable"));
}
}  // namespace Writer

namespace {

using Piece = StubHttpServer::Piece;
using Response = StubHttpServer::Response;

QByteArray dataLine(const QJsonObject& object) {
    return "data: " + QJsonDocument(object).toJson(QJsonDocument::Compact) + "\n";
}
QByteArray textLine(const QString& text) {
    return dataLine({{QStringLiteral("t"), text}});
}
QByteArray errorLine(const QString& text) {
    return dataLine({{QStringLiteral("error"), text}});
}
const QByteArray doneLine = "data: {\"done\":true}\n";

// The writer's answer in three pieces; their parse grows one piece at a time.
const QStringList answerPieces{
    QStringLiteral("!!! A short poem\n### Rain — four lines | zorvane\nWrite a poem"),
    QStringLiteral(" about rain in four lines.\n~~~ Keep it "),
    QStringLiteral("light.\n### Storm\nWrite about a storm."),
};
QByteArray answerStream() {
    QByteArray bytes;
    for (const QString& piece : answerPieces)
        bytes += textLine(piece);
    return bytes;
}
const Writer::Result fullAnswer = Writer::parse(answerPieces.join(QString()));

QList<Piece> chunked(const QByteArray& bytes, int size, int delayMs = 0) {
    QList<Piece> pieces;
    for (qsizetype at = 0; at < bytes.size(); at += size)
        pieces << Piece{bytes.mid(at, size), delayMs};
    return pieces;
}

Response streamed(const QByteArray& bytes) {
    return Response{.pieces = chunked(bytes, int(bytes.size()))};
}

QStringList logLines() {
    QFile file(SendLog::path());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList lines;
    for (const QByteArray& line : file.readAll().split('\n'))
        if (!line.isEmpty())
            lines << QString::fromUtf8(line.mid(line.indexOf(' ') + 1));  // without the time stamp
    return lines;
}

std::string logText() {
    return logLines().join(u'\n').toStdString();
}

class WriterTest : public ::testing::Test {
protected:
    StubHttpServer server;

    struct Run {
        Writer::Outcome outcome;
        QList<Writer::Result> updates;
    };

    void SetUp() override {
        TestEnvironment::reset();
        QDir().mkpath(QFileInfo(SendLog::path()).path());
        QFile::remove(SendLog::path());
        Defaults::standard().setArgument(AppConfig::websiteKey, server.url().toString());
        // Long enough for a busy machine; the tests of silence shorten it.
        Writer::setSilenceAllowance(3s);
    }
    void TearDown() override { Writer::setSilenceAllowance(std::nullopt); }

    static Writer::Request request() {
        return Writer::Request{.mode = Writer::Mode::prompt, .words = QStringLiteral("a poem about rain")};
    }

    Run run(const Writer::Request& request = WriterTest::request()) {
        Run out;
        out.outcome = QCoro::waitFor(
            Writer::write(request, [&out](const Writer::Result& result) { out.updates << result; }));
        return out;
    }

    void answer(QList<Response> responses) {
        server.route("POST", "/api/prompts/write", std::move(responses));
    }

    QJsonObject sentBody() {
        EXPECT_GE(server.requestCount(), 1);
        if (server.requestCount() < 1)
            return {};
        return QJsonDocument::fromJson(server.requests().constLast().body).object();
    }
};

const Writer::Outcome unavailable = Writer::Failure::unavailable();

TEST_F(WriterTest, StreamedLinesGiveTheSameResultWhateverTheChunks) {
    struct Case {
        const char* name;
        QByteArray stream;
        int chunk;  // bytes per piece
    } cases[] = {
        {"all at once", answerStream() + doneLine, 1 << 20},
        {"one byte at a time", answerStream() + doneLine, 1},
        {"split inside lines", answerStream() + doneLine, 7},
        {"several lines a piece", answerStream() + doneLine, 150},
        {"CRLF line ends split between pieces", QByteArray(answerStream() + doneLine).replace("\n", "\r\n"),
         2},
        {"no done, no final line end", answerStream().chopped(1), 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        answer({Response{.pieces = chunked(c.stream, c.chunk)}});
        const Run result = run();
        EXPECT_EQ(result.outcome, Writer::Outcome(fullAnswer));
        ASSERT_EQ(result.updates.size(), answerPieces.size());
        for (qsizetype i = 0; i < answerPieces.size(); ++i)
            EXPECT_EQ(result.updates[i], Writer::parse(answerPieces.mid(0, i + 1).join(QString())));
    }
    EXPECT_EQ(std::get<Writer::Result>(run().outcome).options.size(), 2);
    EXPECT_TRUE(logLines().isEmpty()) << logLines().join(u'\n').toStdString();
}

TEST_F(WriterTest, DelayedPiecesStillArriveInOrder) {
    answer({Response{.pieces = chunked(answerStream() + doneLine, 40, 15)}});
    const Run result = run();
    EXPECT_EQ(result.outcome, Writer::Outcome(fullAnswer));
    EXPECT_EQ(result.updates.size(), answerPieces.size());
}

TEST_F(WriterTest, LinesDecideTheOutcomeByTheirKeys) {
    const QString option = QStringLiteral("### Short\nWrite it.");
    struct Case {
        const char* name;
        QByteArray stream;
        Writer::Outcome outcome;
        int updates;
        QStringList log;
    } cases[] = {
        {"done stops the reading",
         textLine(option) + doneLine + textLine(QStringLiteral("\n### Late\nx")),
         Writer::parse(option),
         1,
         {}},
        {"an error before any text is a refusal",
         errorLine(QStringLiteral("Not allowed.")) + textLine(option),
         Writer::Failure::refused(QStringLiteral("Not allowed.")),
         0,
         {}},
        {"an error after text keeps the text",
         textLine(QStringLiteral("??? Which city?")) + errorLine("x"),
         Writer::parse(QStringLiteral("??? Which city?")),
         1,
         {}},
        {"lines that are not text pieces are skipped",
         "data:{\"t\":\"no blank\"}\nevent: t\n: comment\ndata: [1]\ndata: not json\ndata: {\"t\":5}\n"
         "data: {}\ndata: {\"error\":3}\n" +
             textLine(option),
         Writer::parse(option),
         1,
         {}},
        {"text and done together read on",
         dataLine({{"t", option}, {"done", true}}) + textLine("\nmore"),
         Writer::parse(option + QStringLiteral("\nmore")),
         2,
         {}},
        {"an answer without options has nothing to send",
         textLine(QStringLiteral("??? Which city?\n!!! Trip")) + doneLine,
         unavailable,
         1,
         {"writer (prompt): the answer had nothing to send in it (24 characters) after 0 s"}},
        {"an empty stream has nothing to send",
         QByteArray(),
         unavailable,
         0,
         {"writer (prompt): the answer had nothing to send in it (0 characters) after 0 s"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(SendLog::path());
        answer({c.stream.isEmpty() ? Response{} : streamed(c.stream)});
        const Run result = run();
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_EQ(result.updates.size(), c.updates);
        EXPECT_EQ(logText(), c.log.join(u'\n').toStdString());
    }
}

TEST_F(WriterTest, OtherStatusesRefuseOnlyWithAReason) {
    const QByteArray reason = R"({"error":"Too many prompts today."})";
    const QByteArray tooLong = R"({"error":"x","pad":")" + QByteArray(20'100, 'p') + R"("})";
    struct Case {
        int status;
        QByteArray body;
        Writer::Outcome outcome;
    } cases[] = {
        {429, reason, Writer::Failure::refused(QStringLiteral("Too many prompts today."))},
        {422, reason, Writer::Failure::refused(QStringLiteral("Too many prompts today."))},
        {500, reason, unavailable},
        {429, "Slow down", unavailable},
        {429, R"({"error":{"text":"x"}})", unavailable},
        {429, "", unavailable},
        {429, tooLong, unavailable},  // only the first 20,001 bytes are read: the JSON is cut
        {201, reason, unavailable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        SCOPED_TRACE(c.body.left(40).constData());
        QFile::remove(SendLog::path());
        answer({Response{.status = c.status, .body = c.body}});
        const Run result = run();
        EXPECT_EQ(result.outcome, c.outcome);
        EXPECT_TRUE(result.updates.isEmpty());
        const QStringList expectedLog =
            std::holds_alternative<Writer::Failure>(c.outcome) &&
                    std::get<Writer::Failure>(c.outcome).isRefused()
                ? QStringList()
                : QStringList{QStringLiteral("writer (prompt): the server answered %1 after 0 s, 0 KB sent")
                                  .arg(c.status)};
        EXPECT_EQ(logText(), expectedLog.join(u'\n').toStdString());
    }
}

TEST_F(WriterTest, ABrokenConnectionKeepsWhatArrivedWhenItHasOptions) {
    Writer::setSilenceAllowance(300ms);
    const QByteArray withOption = textLine(QStringLiteral("### Short\nWrite it."));
    const QByteArray withoutOption = textLine(QStringLiteral("??? Which city?"));
    struct Case {
        const char* name;
        Response response;
        Writer::Outcome outcome;
        QStringList log;
    } cases[] = {
        {"dropped after an option",
         Response{.body = withOption + doneLine, .dropAfterBytes = int(withOption.size())},
         Writer::parse(QStringLiteral("### Short\nWrite it.")),
         {"writer (prompt): the answer stopped part way after 0 s, 19 characters in"}},
        {"dropped after a question only",
         Response{.body = withoutOption + doneLine, .dropAfterBytes = int(withoutOption.size())},
         unavailable,
         {"writer (prompt): the answer stopped part way after 0 s, 15 characters in",
          "writer (prompt): the answer had nothing to send in it (15 characters) after 0 s"}},
        {"dropped inside the first line",
         Response{.body = withOption, .dropAfterBytes = 10},
         unavailable,
         {"writer (prompt): the answer stopped part way after 0 s, 0 characters in"}},
        {"stalled after an option",
         Response{.pieces = {Piece{withOption}, Piece{doneLine, 5'000}}},
         Writer::parse(QStringLiteral("### Short\nWrite it.")),
         {"writer (prompt): the answer stopped part way after 0 s, 19 characters in"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(SendLog::path());
        answer({c.response});
        EXPECT_EQ(run().outcome, c.outcome);
        EXPECT_EQ(logText(), c.log.join(u'\n').toStdString());
    }
}

TEST_F(WriterTest, NoAnswerAtAllIsUnavailable) {
    Writer::setSilenceAllowance(300ms);
    struct Case {
        const char* name;
        Response response;
    } cases[] = {
        {"connection refused after the request", Response{.refuse = true}},
        {"server never answers", Response{.stall = true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(SendLog::path());
        answer({c.response});
        EXPECT_EQ(run().outcome, unavailable);
        const QStringList log = logLines();
        ASSERT_EQ(log.size(), 1);
        EXPECT_TRUE(log[0].startsWith(
            QStringLiteral("writer (prompt): no answer from the server after 0 s, 0 KB sent")))
            << log[0].toStdString();
    }

    // Nobody listening at all.
    QFile::remove(SendLog::path());
    quint16 closedPort = 0;
    {
        StubHttpServer gone;
        closedPort = gone.port();
    }
    Defaults::standard().setArgument(AppConfig::websiteKey,
                                     QStringLiteral("http://127.0.0.1:%1").arg(closedPort));
    EXPECT_EQ(run(Writer::Request{.mode = Writer::Mode::next}).outcome, unavailable);
    EXPECT_EQ(logText(),
              "writer (next): no answer from the server after 0 s, 0 KB sent (network, or it timed out)");
}

TEST_F(WriterTest, AnAddressThatCannotBeFormedFailsAtOnce) {
    for (const char* website : {"http://exa mple.com", "not an address"}) {
        SCOPED_TRACE(website);
        Defaults::standard().setArgument(AppConfig::websiteKey, QString::fromUtf8(website));
        EXPECT_EQ(run().outcome, unavailable);
    }
    EXPECT_EQ(server.requestCount(), 0);
    EXPECT_TRUE(logLines().isEmpty());
}

TEST_F(WriterTest, TheRequestCarriesWhatIsGivenAndLeavesOutEmptyTexts) {
    answer({streamed(textLine(QStringLiteral("### A\nB")))});
    Writer::setAbout(QStringLiteral("I run a bakery."));
    Writer::Request full{
        .mode = Writer::Mode::rewrite,
        .words = QStringLiteral(" "),
        .chat = QStringLiteral("me: hi"),
        .appName = QStringLiteral("Claude"),
        .title = QStringLiteral("Bakery"),
        .tool = QStringLiteral("Midjourney"),
        .prompt = QStringLiteral("a cake"),
        .change = QStringLiteral("shorter"),
        .inspiration = QStringLiteral("examples"),
        .lang = Lang::ar,
        .brief = QStringLiteral("brief"),
        .picture = QByteArray(1'399'999, 'j'),
        .pictureKind = QStringLiteral("screenshot"),
        .videoNote = QStringLiteral("frame 3"),
        .resultText = QString(12'000, u'a') + QStringLiteral("e\u0301"),  // 12,001 characters
    };
    run(full);

    ASSERT_EQ(server.requestCount(), 1);
    const StubHttpServer::Request sent = server.requests().constLast();
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.path, "/api/prompts/write");
    EXPECT_EQ(sent.headers.value("content-type"), "application/json");
    EXPECT_FALSE(sent.headers.contains("authorization"));  // signed out: no token

    QJsonObject body = sentBody();
    QJsonObject expected{
        {"app", "prompts"},
        {"mode", "rewrite"},
        {"lang", "ar"},
        {"words", " "},
        {"chat", "me: hi"},
        {"appName", "Claude"},
        {"title", "Bakery"},
        {"tool", "Midjourney"},
        {"prompt", "a cake"},
        {"change", "shorter"},
        {"inspiration", "examples"},
        {"style", "About this person, in their words: I run a bakery."},
        {"brief", "brief"},
        {"picture", QString::fromLatin1(QByteArray(1'399'999, 'j').toBase64())},
        {"pictureKind", "screenshot"},
        {"videoNote", "frame 3"},
        {"resultText", QString(12'000, u'a')},
    };
    if (const std::optional<QString> name = Writer::firstName())
        expected.insert("name", *name);
    for (auto it = expected.begin(); it != expected.end(); ++it)
        EXPECT_EQ(body.value(it.key()), it.value()) << it.key().toStdString();
    EXPECT_EQ(body.keys(), expected.keys());

    // The bare request: only what is always sent, and a too-large picture left out silently.
    Writer::setAbout(QString());
    run(Writer::Request{.mode = Writer::Mode::next, .picture = QByteArray(1'400'000, 'j')});
    body = sentBody();
    QStringList keys{"app", "lang", "mode"};
    if (Writer::firstName())
        keys << "name";
    keys.sort();
    EXPECT_EQ(body.keys(), keys);
    EXPECT_EQ(body.value("mode"), "next");
    EXPECT_EQ(body.value("lang"), "en");

    // An empty picture is still a picture.
    run(Writer::Request{.picture = QByteArray()});
    EXPECT_EQ(sentBody().value("picture"), "");
}

TEST_F(WriterTest, LogLinesNameTheModeAndTheKilobytesSent) {
    answer({Response{.status = 503, .body = "busy"}});
    run(Writer::Request{.mode = Writer::Mode::rewrite, .prompt = QString(3 * 1024, u'x')});
    EXPECT_EQ(logText(), "writer (rewrite): the server answered 503 after 0 s, 3 KB sent");
}

TEST_F(WriterTest, RedirectsAreFollowedOnlyWithinTheService) {
    const QByteArray elsewhere =
        QStringLiteral("http://localhost:%1/api/prompts/moved").arg(server.port()).toUtf8();
    answer({Response{.status = 307, .headers = {{"Location", "/api/prompts/moved"}}},
            Response{.status = 307, .headers = {{"Location", elsewhere}}}});
    server.route("POST", "/api/prompts/moved", {streamed(textLine(QStringLiteral("### A\nB")))});

    EXPECT_EQ(run().outcome, Writer::Outcome(Writer::parse(QStringLiteral("### A\nB"))));
    ASSERT_EQ(server.requestCount(), 2);
    EXPECT_EQ(server.requests().constLast().path, "/api/prompts/moved");

    // Another host (here another name for the same machine) never sees the request.
    const int before = server.requestCount();
    EXPECT_EQ(run().outcome, unavailable);
    EXPECT_EQ(server.requestCount(), before + 1);
    EXPECT_EQ(logText(), "writer (prompt): the server answered 307 after 0 s, 0 KB sent");
}

TEST(WriterModeTest, RawValuesRoundTripAndNothingElseIsAMode) {
    for (Writer::Mode mode : {Writer::Mode::next, Writer::Mode::rewrite, Writer::Mode::prompt})
        EXPECT_EQ(Writer::modeFromRaw(Writer::rawValue(mode)), mode);
    EXPECT_EQ(Writer::rawValue(Writer::Mode::rewrite), "rewrite");
    for (const char* raw : {"Next", "PROMPT", "", "write"})
        EXPECT_FALSE(Writer::modeFromRaw(QString::fromUtf8(raw))) << raw;
}

}  // namespace
