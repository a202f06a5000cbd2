#include "vocabulary/Kinds.h"
#include "vocabulary/PromptCheck.h"
#include "vocabulary/PromptRequest.h"
#include "vocabulary/PromptWriter.h"

#include "vocabulary/RandomText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <thread>

namespace {

// Every kind id, and one that no kind has.
QStringList kindIds() {
    QStringList ids;
    for (const Kind& kind : Kinds::everything())
        ids << kind.id;
    ids << QStringLiteral("no such kind");
    return ids;
}

PromptRequest randomRequest(RandomText& random, const QString& goal) {
    static const QStringList ids = kindIds();
    PromptRequest request;
    request.goal = goal;
    request.kindID = ids[random.below(ids.size())];
    request.target = Targets::all()[random.below(int(Targets::all().size()))];
    request.lang = random.below(2) ? Lang::ar : Lang::en;
    const Kind& kind = Kinds::kind(request.kindID);
    for (const Question& question : kind.questions)
        if (random.below(3) == 0)
            request.answers.insert(question.id, random.hostile(30));
    for (const char* key : {"extra", "shape", "seconds", "style"})
        if (random.below(4) == 0)
            request.answers.insert(QString::fromLatin1(key), random.hostile(30));
    if (random.below(4) == 0)
        request.lines << random.hostile(20);
    return request;
}

// What the engine promises for any text at all.
void expectInvariants(const QString& text, RandomText& random) {
    const char* shown = "(hostile text)";
    const KindGuess guess = PromptWriter::detectKind(text);
    EXPECT_GE(guess.confidence, 0.0) << shown;
    EXPECT_LE(guess.confidence, 1.0) << shown;
    EXPECT_TRUE(Kinds::everything().contains(guess.kind));
    EXPECT_NE(PromptWriter::detectTarget(text), std::optional<Target>(Target::any));
    EXPECT_LE(PromptWriter::questions(text, guess.kind).size(), 3);
    for (const QString& answer : PromptWriter::answersFound(text, guess.kind))
        EXPECT_FALSE(answer.isEmpty());

    // A clean goal ends with a stop (written after the last character, which
    // may still join it into one cluster, as a prepended number sign does).
    const QString clean = PromptWriter::cleanGoal(text);
    if (!clean.isEmpty())
        EXPECT_TRUE(QStringLiteral(".!?؟…").contains(clean.back()));
    const QString plain = PromptWriter::withoutVagueWords(text);
    EXPECT_FALSE(plain.startsWith(u' ') || plain.endsWith(u' ') || plain.startsWith(u'\t') ||
                 plain.endsWith(u'\t'));

    const PromptRequest request = randomRequest(random, text);
    const QString prompt = PromptWriter::write(request);
    EXPECT_FALSE(prompt.isEmpty());
    EXPECT_EQ(PromptWriter::write(request), prompt);  // the same request, the same prompt
    if (request.lines.isEmpty())
        EXPECT_FALSE(prompt.endsWith(u'\n'));

    const PromptCheck::Report report = PromptCheck::check(
        text, random.below(3) ? std::nullopt : std::optional<Lang>(Lang::ar), request.target);
    EXPECT_GE(report.score, 0);
    EXPECT_LE(report.score, 100);
    EXPECT_GE(report.betterScore, 0);
    EXPECT_LE(report.betterScore, 100);
    EXPECT_TRUE(report.points.size() == 8 || report.points.size() == 9);
    EXPECT_GE(report.likelyRedos, 0.0);
    EXPECT_LE(report.likelyRedos, 6.0);
    EXPECT_EQ(std::fmod(report.likelyRedos * 2, 1.0), 0.0);
    EXPECT_GE(report.minutesLost, 0);
    EXPECT_FALSE(report.better.isEmpty() && !text.isEmpty());
    EXPECT_FALSE(report.costWords().isEmpty());
    EXPECT_EQ(PromptCheck::check(text, report.lang, request.target), report);
}

TEST(PromptEngineProperty, HostileStringsKeepTheInvariants) {
    RandomText random(20250101);
    for (int round = 0; round < 2000; ++round) {
        const QString text = random.hostile(round % 10 == 0 ? 600 : 120);
        expectInvariants(text, random);
        if (::testing::Test::HasFailure()) {
            ADD_FAILURE() << "round " << round << ", text (hex) " << text.toUtf8().toHex().constData();
            return;
        }
    }
}

// Long texts made to hurt: runs of what the expressions repeat over. A check
// reads the goal, writes a better prompt from it and scores both.
TEST(PromptEngineProperty, HugeGoalsComeBackWhole) {
    const qsizetype size = 200 * 1024;
    RandomText random(99);
    QStringList goals{random.hostile(size), QString(size, u' ') + QStringLiteral("and stuff"),
                      QStringLiteral("a reel of ") + QString(size, u'9') + QStringLiteral("x seconds")};
    for (const char* unit :
         {" ", "7", "«", "“", "hi ", "and stuff ", "\u0301", "ـ", "قصة عن البحر ", "[", "10 seconds "})
        goals << QString::fromUtf8(unit).repeated(size / QString::fromUtf8(unit).size());
    // Every "for" opens an audience phrase that is read up to 40 letters on:
    // the slowest text per character, so a shorter one keeps this test quick.
    goals << QStringLiteral("for ").repeated(16 * 1024);
    for (const QString& goal : goals) {
        const PromptCheck::Report report = PromptCheck::check(goal);
        EXPECT_GE(report.score, 0);
        EXPECT_LE(report.score, 100);
        EXPECT_FALSE(report.better.isEmpty());
    }
}

// The engine keeps no state: many threads at once get what one thread gets.
TEST(PromptEngineProperty, ThreadsGetTheSameAnswers) {
    RandomText random(5);
    QList<PromptRequest> requests;
    for (int i = 0; i < 150; ++i)
        requests << randomRequest(random, random.hostile(150));
    QStringList prompts;
    QList<PromptCheck::Report> reports;
    for (const PromptRequest& request : requests) {
        prompts << PromptWriter::write(request);
        reports << PromptCheck::check(request.goal, request.lang, request.target);
    }
    std::vector<int> mismatches(4, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            for (qsizetype i = requests.size() - 1; i >= 0; --i) {
                const PromptRequest& request = requests[(i + t * 37) % requests.size()];
                const qsizetype at = (i + t * 37) % requests.size();
                if (PromptWriter::write(request) != prompts[at] ||
                    !(PromptCheck::check(request.goal, request.lang, request.target) == reports[at]))
                    ++mismatches[t];
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(mismatches, std::vector<int>(4, 0));
}

}  // namespace
