#include "content/Library.h"
#include "mcp/MCPServer.h"
#include "platform/defaults/Defaults.h"
#include "support/StubHttpServer.h"
#include "support/TestEnvironment.h"
#include "vocabulary/AppConfig.h"
#include "vocabulary/Digits.h"
#include "vocabulary/Kinds.h"
#include "vocabulary/PromptCheck.h"
#include "vocabulary/PromptWriter.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <qcoro/qcorotask.h>

#include <gtest/gtest.h>

namespace {

const QString strongPrompt = QStringLiteral(
    "You are an experienced travel writer. Write a 600-word blog post for first-time visitors to Lisbon, "
    "aged "
    "25-40, about three days of food and history: name 5 places with prices in euros. Format: a title, three "
    "headed sections and a short checklist at the end. Tone: warm and practical. Do not include hotels or "
    "nightlife. Success: a reader can plan the trip from it alone. Context: the blog is for budget "
    "travellers.");

QString call(const QString& name, const QJsonObject& arguments = {}) {
    const std::optional<QString> text = MCPServer::call(name, arguments);
    EXPECT_TRUE(text) << name.toStdString();
    return text.value_or(QString());
}

QStringList lines(const QString& text) {
    return text.split(QLatin1Char('\n'));
}

// What the client receives for a whole "tools/call" line, through answer().
QString toolText(const QJsonObject& arguments, const QString& name = QStringLiteral("write_prompt")) {
    const QJsonObject request{{"jsonrpc", "2.0"},
                              {"id", 5},
                              {"method", "tools/call"},
                              {"params", QJsonObject{{"name", name}, {"arguments", arguments}}}};
    const QString line = QString::fromUtf8(QJsonDocument(request).toJson(QJsonDocument::Compact));
    const std::optional<QString> reply = QCoro::waitFor(MCPServer::answer(line));
    EXPECT_TRUE(reply);
    const QJsonObject result =
        QJsonDocument::fromJson(reply.value_or(QString()).toUtf8()).object().value("result").toObject();
    EXPECT_EQ(result.value("isError"), QJsonValue(false));
    return result.value("content").toArray().first().toObject().value("text").toString();
}

class MCPServerCallsTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestEnvironment::reset();
        Library::forgetCaches();
        Library::setResources(QStringLiteral(ZV_MCP_FIXTURES));
    }
    void TearDown() override {
        Library::forgetCaches();
        Library::setResources(std::nullopt);
    }
};

TEST_F(MCPServerCallsTest, LanguageComesFromTheArgumentOrTheText) {
    EXPECT_EQ(MCPServer::lang({{"language", "ar"}}, "hello"), Lang::ar);
    EXPECT_EQ(MCPServer::lang({{"language", "en"}}, "مرحبا بك"), Lang::en);
    EXPECT_EQ(MCPServer::lang({{"language", "AR"}}, "hello"), Lang::en);
    EXPECT_EQ(MCPServer::lang({{"language", 1}}, "مرحبا بك"), Lang::ar);
    EXPECT_EQ(MCPServer::lang({}, ""), Lang::en);
    EXPECT_FALSE(MCPServer::call("Trends", {}));
    EXPECT_FALSE(MCPServer::prompt("check_prompt", {}));
}

TEST_F(MCPServerCallsTest, AskQuestionsListsTheKindsQuestionsInTheGoalsLanguage) {
    struct Case {
        QString goal;
        QJsonObject arguments;
        Lang lang;
    };
    const QList<Case> cases{
        {"write a blog post about coffee", {}, Lang::en},
        {"اكتب مقالة عن القهوة", {}, Lang::ar},
        {"write a blog post about coffee", {{"language", "ar"}}, Lang::ar},
        {"", {}, Lang::en},
    };
    for (Case c : cases) {
        c.arguments.insert("goal", c.goal);
        const QStringList text = lines(call("ask_questions", c.arguments));
        const Kind kind = PromptWriter::detectKind(c.goal).kind;
        const QList<Question> questions = PromptWriter::questions(c.goal, kind);
        if (questions.isEmpty()) {
            EXPECT_EQ(text, QStringList{"No questions needed. Call write_prompt now. Kind: " + kind.id});
            continue;
        }
        const QString header = c.lang == Lang::ar ? arabicDigits("النوع: " + kind.name.ar + " (" + kind.id +
                                                                 "). اسأل فقط ما لم تُجب عنه المحادثة:")
                                                  : "Kind: " + kind.name.en + " (" + kind.id +
                                                        "). Ask only what this chat hasn't already answered:";
        ASSERT_EQ(text.size(), questions.size() + 1) << c.goal.toStdString();
        EXPECT_EQ(text.first(), header);
        for (int i = 0; i < questions.size(); ++i) {
            const Question& q = questions.at(i);
            QStringList choices;
            for (const Words& choice : q.choices)
                choices.append(choice[c.lang]);
            EXPECT_EQ(text.at(i + 1), "- [" + q.id + "] " + q.ask[c.lang] + " " + choices.join(" / "));
        }
    }
}

TEST_F(MCPServerCallsTest, WritePromptReadsOnlyWellTypedArguments) {
    EXPECT_EQ(call("write_prompt"), "Give a goal: what the person wants.");
    EXPECT_EQ(call("write_prompt", {{"goal", 42}}), "Give a goal: what the person wants.");
    EXPECT_EQ(call("write_prompt", {{"goal", ""}, {"language", "ar"}}),
              "Give a goal: what the person wants.");

    const QString goal = "a poster for a jazz night in Cairo";
    PromptRequest request;
    request.goal = goal;
    request.kindID = "image";
    request.target = Target::midjourney;
    request.answers = {{"style", "art deco"}};
    request.lang = Lang::ar;
    EXPECT_EQ(call("write_prompt",
                   {{"goal", goal},
                    {"kind", "image"},
                    {"target", "midjourney"},
                    {"answers", QJsonObject{{"style", "art deco"}, {"size", 3}, {"x", QJsonArray{}}}},
                    {"language", "ar"}}),
              PromptWriter::write(request));

    // Unknown values fall back: the kind to the general kind, the tool to the one the goal names.
    PromptRequest fallback;
    fallback.goal = "an essay for claude about tea";
    fallback.kindID = "general";
    fallback.target = Target::claude;
    EXPECT_EQ(call("write_prompt",
                   {{"goal", fallback.goal}, {"kind", "nope"}, {"target", "Claude"}, {"language", "fr"}}),
              PromptWriter::write(fallback));
}

TEST_F(MCPServerCallsTest, CheckPromptReportsScoreMissingPointsAndABetterVersion) {
    const QString weak = "make a logo";
    const PromptCheck::Report report = PromptCheck::check(weak, std::nullopt, Target::any);
    const QStringList text = lines(call("check_prompt", {{"prompt", weak}}));
    EXPECT_EQ(text.at(0), "Score: " + QString::number(report.score) + "/100 (" + report.grade().en + ")");
    EXPECT_EQ(text.at(1), report.costWords());
    EXPECT_EQ(text.at(2), "What's missing:");
    const QList<PromptCheck::Point> missing = report.missing();
    ASSERT_FALSE(missing.isEmpty());
    EXPECT_EQ(text.at(3), "- " + missing.first().name.en + ": " + missing.first().cost.en);
    const qsizetype blank = text.indexOf(QString());
    ASSERT_GT(blank, 2);
    EXPECT_EQ(text.at(blank + 1), "Better version (" + QString::number(report.betterScore) + "/100):");
    EXPECT_EQ(text.mid(blank + 2).join('\n'), report.better);

    // Arabic: the checker's language, Arabic labels and Arabic-Indic digits on the score line.
    const QString arabicPrompt = "اكتب لي قصيدة";
    const PromptCheck::Report arabic = PromptCheck::check(arabicPrompt, std::nullopt, Target::any);
    const QStringList arabicText =
        lines(call("check_prompt", {{"prompt", arabicPrompt}, {"language", "en"}}));
    EXPECT_EQ(arabicText.at(0),
              arabicDigits("النتيجة: " + QString::number(arabic.score) + "/100 (" + arabic.grade().ar + ")"));
    EXPECT_FALSE(arabicText.at(0).contains(QRegularExpression("[0-9]")));
    EXPECT_TRUE(arabicText.contains("ما ينقص:"));
    EXPECT_TRUE(arabicText.contains(
        arabicDigits("النسخة الأفضل (" + QString::number(arabic.betterScore) + "/100):")));

    // A prompt that is already strong: score, cost sentence, empty line, closing line.
    const QStringList strong = lines(call("check_prompt", {{"prompt", strongPrompt}}));
    const PromptCheck::Report best = PromptCheck::check(strongPrompt, std::nullopt, Target::any);
    ASSERT_TRUE(best.alreadyStrong() && best.missing().isEmpty() && best.vagueWords.isEmpty());
    EXPECT_EQ(strong,
              (QStringList{"Score: " + QString::number(best.score) + "/100 (" + best.grade().en + ")",
                           best.costWords(), "", "This prompt is strong as it is. Send it unchanged."}));

    // The "zorvane-check" prompt is the same text; without arguments it scores the empty prompt.
    EXPECT_EQ(MCPServer::prompt("zorvane-check", {{"prompt", weak}}),
              call("check_prompt", {{"prompt", weak}}));
    EXPECT_TRUE(MCPServer::prompt("zorvane-check", {})
                    ->startsWith("Score: " + QString::number(PromptCheck::check("").score)));
}

TEST_F(MCPServerCallsTest, FindTemplatesShowsAtMostEightInTheQueryLanguage) {
    const QStringList found = call("find_templates", {{"query", "email"}}).split("\n\n");
    ASSERT_EQ(found.size(), 8);
    EXPECT_EQ(found.first(),
              "## Follow-up email 1\nWrite follow-up email number 1 to a client who went quiet.\n"
              "Why it works: It names the reader and the next step.");

    EXPECT_EQ(call("find_templates", {{"query", "email"}, {"kind", "image"}}), "Nothing found.");
    EXPECT_EQ(call("find_templates", {{"query", "رسالة"}, {"kind", "image"}}), "لا توجد نتائج.");
    EXPECT_EQ(call("find_templates", {{"query", "صورة"}}),
              "## صورة منتج\nصورة منتج لكوب خزفي على طاولة خشبية بضوء نافذة ناعم.\nلماذا ينجح: الضوء والسطح "
              "يجعلانها واقعية.");

    // A template made from a goal is composed for the query's language.
    const QString thanks = call("find_templates", {{"query", "thank-you"}, {"kind", "email"}});
    PromptRequest request;
    request.goal = "Write an email to thank a customer for a large order";
    request.kindID = "email";
    EXPECT_TRUE(thanks.startsWith("## Thank-you email\n" + PromptWriter::write(request) + "\nWhy it works: "))
        << thanks.toStdString();
}

TEST_F(MCPServerCallsTest, TrendsAreTheNewestEightInEnglish) {
    const QStringList trends = call("trends", {{"language", "ar"}}).split("\n\n");
    ASSERT_EQ(trends.size(), 8);
    EXPECT_EQ(trends.first(),
              "## Trend 9 (2026-01-09)\nWhat trend 9 is about.\nPrompt: Prompt of trend 9\nCredit: Maker 9");
    EXPECT_TRUE(trends.last().startsWith("## Trend 2 (2026-01-02)"));

    QTemporaryDir empty;
    Library::forgetCaches();
    Library::setResources(empty.path());
    EXPECT_EQ(call("trends"), "");
    EXPECT_EQ(call("find_templates", {{"query", ""}}), "Nothing found.");
}

TEST_F(MCPServerCallsTest, TakeOverHandsTheLeadInTheRightLanguage) {
    const QString english = call("take_over_chat");
    EXPECT_TRUE(english.startsWith("Zorvane AI Prompts mode is on."));
    EXPECT_FALSE(english.contains("The person's goal"));
    EXPECT_EQ(MCPServer::prompt("zorvane", {}), english);
    EXPECT_EQ(MCPServer::prompt("zorvane", {{"language", "ar"}}), english) << "the prompt reads no language";

    const QString arabic = call("take_over_chat", {{"language", "ar"}});
    EXPECT_TRUE(arabic.startsWith("وضع Zorvane AI Prompts مفعّل."));

    const QString withGoal = call("take_over_chat", {{"goal", "  شعار لمخبزي \n"}});
    EXPECT_TRUE(withGoal.startsWith("وضع Zorvane AI Prompts"));
    EXPECT_TRUE(withGoal.endsWith("\nهدف المستخدم: شعار لمخبزي"));
    EXPECT_TRUE(MCPServer::prompt("zorvane", {{"goal", "a logo for my bakery"}})
                    ->endsWith("\nThe person's goal: a logo for my bakery"));
}

class MCPServerWriterTest : public MCPServerCallsTest {
protected:
    void SetUp() override {
        MCPServerCallsTest::SetUp();
        Defaults::standard().setArgument(AppConfig::websiteKey, stub.url().toString());
    }
    StubHttpServer stub;
};

TEST_F(MCPServerWriterTest, WritePromptPrefersTheWritersPromptAndNote) {
    StubHttpServer::Response streamed;
    streamed.headers = {{"Content-Type", "text/event-stream"}};
    streamed.body =
        "data: {\"t\":\"### Prompt\\nA moody poster, art deco lettering\"}\n\n"
        "data: {\"t\":\"\\n~~~ Tuned for Midjourney\"}\n\ndata: {\"done\":true}\n\n";
    stub.route("POST", "/api/prompts/write", {streamed});

    const QString text = toolText({{"goal", "a poster for a jazz night"},
                                   {"target", "midjourney"},
                                   {"kind", "image"},
                                   {"answers", QJsonObject{{"tone", "dark"}, {"mood", "cool"}, {"n", 3}}}});
    EXPECT_EQ(text, "A moody poster, art deco lettering\n\n(Zorvane: Tuned for Midjourney)");

    ASSERT_EQ(stub.requestCount(), 1);
    const QJsonObject body = QJsonDocument::fromJson(stub.requests().first().body).object();
    EXPECT_EQ(body.value("mode").toString(), "prompt");
    EXPECT_EQ(body.value("words").toString(), "a poster for a jazz night\nmood: cool\ntone: dark");
    EXPECT_EQ(body.value("tool").toString(), "Midjourney");
    EXPECT_EQ(body.value("lang").toString(), "en");
    EXPECT_FALSE(body.contains("prompt"));
    EXPECT_FALSE(body.contains("picture"));
}

TEST_F(MCPServerWriterTest, WriterFailureFallsBackToTheLocalComposerSilently) {
    StubHttpServer::Response failing;
    failing.status = 500;
    failing.body = R"({"error":"down"})";
    StubHttpServer::Response refusing;
    refusing.status = 429;
    refusing.body = R"({"error":"Too many requests"})";
    stub.route("POST", "/api/prompts/write", {failing, refusing});

    PromptRequest request;
    request.goal = "اكتب قصيدة عن البحر";
    request.kindID = PromptWriter::detectKind(request.goal).kind.id;
    request.lang = Lang::ar;
    const QString local = PromptWriter::write(request);
    EXPECT_EQ(toolText({{"goal", request.goal}}), local);
    EXPECT_EQ(toolText({{"goal", request.goal}}), local);
    EXPECT_EQ(stub.requestCount(), 2);
    EXPECT_EQ(QJsonDocument::fromJson(stub.requests().first().body).object().value("lang").toString(), "ar");
    EXPECT_FALSE(QJsonDocument::fromJson(stub.requests().first().body).object().contains("tool"));

    // Without a goal the writer is not asked at all.
    EXPECT_EQ(toolText({}), "Give a goal: what the person wants.");
    EXPECT_EQ(stub.requestCount(), 2);
    // Other tools never ask it either.
    EXPECT_TRUE(toolText({{"prompt", "x"}}, "check_prompt").startsWith("Score: "));
    EXPECT_EQ(stub.requestCount(), 2);
}

}  // namespace
