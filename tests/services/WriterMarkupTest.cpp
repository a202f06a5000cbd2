#include "services/Writer.h"

#include <gtest/gtest.h>

namespace {

using Option = CoachAnswer::Option;

Option option(const QString& label, const QString& message, std::optional<QString> detail = std::nullopt,
              std::optional<QString> who = std::nullopt) {
    return Option{label, message, std::move(detail), std::move(who)};
}

struct Case {
    const char* name;
    QString text;
    Writer::Result result;
};

TEST(WriterMarkupTest, AnswersParseIntoOptionsNoteAndLines) {
    const Case cases[] = {
        {"empty text", QString(), Writer::Result{}},
        {"no markers", QStringLiteral("Just some words\nand more"), Writer::Result{}},
        {"lines without blocks", QStringLiteral("??? Who is it for?\n!!!  A birthday card \n+++\tStrong\t"),
         Writer::Result{{},
                        {},
                        QStringLiteral("Who is it for?"),
                        QStringLiteral("A birthday card"),
                        QStringLiteral("Strong")}},
        {"first question wins, only at the very start of a line",
         QStringLiteral(" ??? not this\n???First\n??? Second"),
         Writer::Result{{}, {}, QStringLiteral("First"), {}, {}}},
        {"full block",
         QStringLiteral(
             "Intro ~~~ no note here\n### Warm — friendly and short | Zorvane \n\nDear Sam,\nthanks.\n\n"
             "~~~ Send it today.\n"),
         Writer::Result{{option("Warm", "Dear Sam,\nthanks.", "friendly and short", "zorvane")},
                        QStringLiteral("Send it today."),
                        {},
                        {},
                        {}}},
        {"marker lines inside a body set the texts and leave the message",
         QStringLiteral("### A\nline one\n  ??? Which size?\n!!! Sum\nline two\n+++ Good"),
         Writer::Result{
             {option("A", "line one\nline two")}, {}, {}, QStringLiteral("Sum"), QStringLiteral("Good")}},
        {"a question line with a blank before it is dropped from the message but is no question",
         QStringLiteral("### A\n ??? Which size?\ntext"),
         Writer::Result{{option("A", "text")}, {}, {}, {}, {}}},
        {"blocks start mid-line, and four number signs keep one",
         QStringLiteral("### One\nfirst#### Two\nsecond"),
         Writer::Result{{option("One", "first#"), option("Two", "second")}, {}, {}, {}, {}}},
        {"a head alone", QStringLiteral("### Only a label"),
         Writer::Result{{option("Only a label", "")}, {}, {}, {}, {}}},
        {"an empty block still counts", QStringLiteral("### A\nx\n### "),
         Writer::Result{{option("A", "x"), option("", "")}, {}, {}, {}, {}}},
        {"an unknown tag stays in the label", QStringLiteral("### Plan | gemini\nx"),
         Writer::Result{{option("Plan | gemini", "x")}, {}, {}, {}, {}}},
        {"tags in capitals, with blanks around the bar", QStringLiteral("### Plan|  BOTH  \nx"),
         Writer::Result{{option("Plan", "x", std::nullopt, "both")}, {}, {}, {}, {}}},
        {"two dashes split at the first", QStringLiteral("### A — b — c | claude\nx"),
         Writer::Result{{option("A", "x", "b — c", "claude")}, {}, {}, {}, {}}},
        {"the later note wins; each message loses its own note",
         QStringLiteral("### A\none\n~~~ first note\n### B\ntwo ~~~ second note"),
         Writer::Result{{option("A", "one"), option("B", "two")}, QStringLiteral("second note"), {}, {}, {}}},
        {"a question after the note stays in the note and still counts",
         QStringLiteral("### A\nbody\n~~~ note\n??? Really?"),
         Writer::Result{
             {option("A", "body")}, QStringLiteral("note\n??? Really?"), QStringLiteral("Really?"), {}, {}}},
        {"Arabic block", QStringLiteral("### رسمي — قصير | both\nاكتب رسالة شكر.\n~~~ أرسلها اليوم."),
         Writer::Result{{option("رسمي", "اكتب رسالة شكر.", "قصير", "both")},
                        QStringLiteral("أرسلها اليوم."),
                        {},
                        {},
                        {}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Writer::parse(c.text), c.result) << c.name;
}

TEST(WriterMarkupTest, EveryPrefixParsesAndTheBlockGrowsIntoTheFullOption) {
    const QString answer =
        QStringLiteral("!!! Card\n### Warm — short | zorvane\nDear Sam,\nthanks.\n~~~ Today.");
    for (qsizetype end = 0; end <= answer.size(); ++end) {
        const Writer::Result partial = Writer::parse(answer.left(end));
        EXPECT_LE(partial.options.size(), 1) << end;
    }
    // Cut inside the head: the partial label, no message yet.
    EXPECT_EQ(Writer::parse(answer.left(answer.indexOf(u'—') - 1)).options,
              QList<Option>{option("Warm", "")});
    EXPECT_EQ(Writer::parse(answer).options,
              QList<Option>{option("Warm", "Dear Sam,\nthanks.", "short", "zorvane")});
}

TEST(WriterMarkupTest, OptionsKeepTheirStoredJsonForm) {
    const Option full = option("Warm", "Dear Sam", "short", "both");
    EXPECT_EQ(Option::fromJson(full.toJson()), full);
    const QJsonObject bare = option("A", "B").toJson();
    EXPECT_EQ(bare.keys(), (QStringList{"label", "message"}));
    EXPECT_EQ(Option::fromJson(bare), option("A", "B"));
    EXPECT_FALSE(Option::fromJson(QJsonObject{{"label", "A"}}));
    EXPECT_FALSE(Option::fromJson(QJsonObject{{"label", "A"}, {"message", "B"}, {"who", 3}}));
}

}  // namespace
