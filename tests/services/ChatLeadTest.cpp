#include "services/ChatLead.h"
#include "vocabulary/Kinds.h"
#include "vocabulary/PromptWriter.h"

#include <QStringList>

#include <gtest/gtest.h>

// Readable failure messages.
void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

const QString longReply = QStringLiteral(
    "Sure! Bread has a long history, and there are many ways to bake it at home with simple tools.");

TEST(ChatLeadTest, TheLastRequestIsTheNewestLineThatAsks) {
    struct Case {
        const char* name;
        QString chat;
        QString lastAsk;
    } cases[] = {
        {"a short question after longer lines",
         longReply + QStringLiteral("\n") + longReply +
             QStringLiteral("\nCan you make a logo for my bakery?"),
         QStringLiteral("Can you make a logo for my bakery?")},
        {"a question of 601 characters is passed over",
         QStringLiteral("please draw a cat in a hat\n") + QString(600, u'x') + QStringLiteral("?\nok"),
         QStringLiteral("please draw a cat in a hat")},
        {"a question of 600 characters still counts", QString(599, u'x') + QStringLiteral("?\nok thanks"),
         QString(599, u'x') + QStringLiteral("?")},
        {"an Arabic question mark", QStringLiteral("السلام عليكم جميعًا\nهل يمكنك مساعدتي؟\nشكرًا لك"),
         QStringLiteral("هل يمكنك مساعدتي؟")},
        {"an Arabic request word, blanks trimmed", QStringLiteral("  أريد صورة لقطة صغيرة  \nتمام"),
         QStringLiteral("أريد صورة لقطة صغيرة")},
        {"no asking line: the last long line",
         QStringLiteral("the weather is lovely\nthe sun came out today\nok"),
         QStringLiteral("the sun came out today")},
        {"only short lines", QStringLiteral("hi there\nok\nthanks lots"),
         QString()},  // 11 characters at most
        {"empty chat", QString(), QString()},
        {"carriage returns end lines too", QStringLiteral("first long line here\r\ncan you fix it?\rhm"),
         QStringLiteral("can you fix it?")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChatLead::read(c.chat).lastAsk, c.lastAsk) << c.name;
}

TEST(ChatLeadTest, OnlyTheRecentTextIsRead) {
    // An old request beyond the last 6000 characters is out of reach.
    const QString chat = QStringLiteral("Can you make a logo for my bakery?\n") + QString(6000, u'.');
    const ChatLead::Reading reading = ChatLead::read(chat);
    EXPECT_EQ(reading.lastAsk, QString(6000, u'.'));
}

TEST(ChatLeadTest, FrustrationCountsEveryPhraseSeparately) {
    struct Case {
        QString chat;
        int frustration;
    } cases[] = {
        {QStringLiteral("I meant a red one. I MEANT red!"), 2},
        {QStringLiteral("i meant the other one"), 1},
        {QStringLiteral("try again"), 2},  // also holds "again"
        {QStringLiteral("againagain"), 2},
        {QStringLiteral("No, that's wrong"), 3},  // "no, ", "that's wrong", "wrong"
        {QStringLiteral("ليس ما طلبت، قصدت شيئا آخر. خطأ"), 3},
        {QStringLiteral("أعد المحاولة مرة أخرى"), 1},  // hamza folds away
        {QStringLiteral("lovely, thanks"), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChatLead::read(c.chat).frustration, c.frustration) << c.chat.toStdString();
}

TEST(ChatLeadTest, TheKindAndQuestionsComeFromTheLastRequest) {
    const ChatLead::Reading reading =
        ChatLead::read(longReply + QStringLiteral("\nCan you make a logo for my bakery?"));
    EXPECT_EQ(reading.kind.id, QStringLiteral("image"));
    EXPECT_EQ(reading.lang, Lang::en);
    EXPECT_EQ(reading.questions, PromptWriter::questions(reading.lastAsk, reading.kind));

    const ChatLead::Reading empty = ChatLead::read(QString());
    EXPECT_EQ(empty.frustration, 0);
    EXPECT_EQ(empty.kind, PromptWriter::detectKind(QString()).kind);
    EXPECT_EQ(empty.questions, PromptWriter::questions(QString(), empty.kind));
}

TEST(ChatLeadTest, TheOpeningNamesTheKindAndNoticesCircles) {
    const Kind image = Kinds::kind(QStringLiteral("image"));
    struct Case {
        Lang lang;
        int frustration;
        QString opening;
    } cases[] = {
        {Lang::en, 1,
         QStringLiteral(
             "I've read the chat. It looks like you're working on image. I'll ask only what's missing, "
             "then send the AI one clear instruction.")},
        {Lang::en, 2,
         QStringLiteral("I've read the chat. It looks like you're working on image. It's been going round in "
                        "circles, so let's fix the instruction instead of trying again. I'll ask only what's "
                        "missing, then send the AI one clear instruction.")},
        {Lang::ar, 0,
         QStringLiteral(
             "قرأت المحادثة. يبدو أنك تعمل على: صورة. سأسأل فقط عمّا ينقص، ثم أرسل للذكاء الاصطناعي "
             "تعليمات واضحة واحدة.")},
        {Lang::ar, 3,
         QStringLiteral(
             "قرأت المحادثة. يبدو أنك تعمل على: صورة. ولاحظت أنها تدور في حلقة، فلنصلح التعليمات بدل "
             "المحاولة مجددًا. سأسأل فقط عمّا ينقص، ثم أرسل للذكاء الاصطناعي تعليمات واضحة واحدة.")},
    };
    for (const Case& c : cases) {
        const ChatLead::Reading reading{image, c.lang, QStringLiteral("make a logo"), c.frustration, {}};
        EXPECT_EQ(ChatLead::opening(reading), c.opening) << c.frustration;
    }

    // Read from a real chat: an Arabic chat gets the Arabic opening.
    const ChatLead::Reading arabic = ChatLead::read(QStringLiteral("أريد شعارًا لمخبزي الصغير من فضلك"));
    EXPECT_EQ(arabic.lang, Lang::ar);
    EXPECT_TRUE(ChatLead::opening(arabic).startsWith(QStringLiteral("قرأت المحادثة. يبدو أنك تعمل على: ") +
                                                     arabic.kind.name.ar + u'.'));
}

TEST(ChatLeadTest, TheTakeoverIsSevenLinesAndTheGoalWhenGiven) {
    struct Case {
        Lang lang;
        std::optional<QString> goal;
        QString firstLine;
        QString goalLine;  // empty: no goal line
    } cases[] = {
        {Lang::en,
         std::nullopt,
         QStringLiteral("Zorvane AI Prompts mode is on. From now on, work the Zorvane way:"),
         {}},
        {Lang::en,
         QStringLiteral(" \n\t\n"),
         QStringLiteral("Zorvane AI Prompts mode is on. From now on, work the Zorvane way:"),
         {}},
        {Lang::en, QStringLiteral("\n a poster for a bake sale \n"),
         QStringLiteral("Zorvane AI Prompts mode is on. From now on, work the Zorvane way:"),
         QStringLiteral("The person's goal: a poster for a bake sale")},
        {Lang::ar,
         std::nullopt,
         QStringLiteral("وضع Zorvane AI Prompts مفعّل. من الآن، أنت تعمل بطريقة Zorvane:"),
         {}},
        {Lang::ar, QStringLiteral("ملصق لسوق خيري"),
         QStringLiteral("وضع Zorvane AI Prompts مفعّل. من الآن، أنت تعمل بطريقة Zorvane:"),
         QStringLiteral("هدف المستخدم: ملصق لسوق خيري")},
    };
    for (const Case& c : cases) {
        const QString text = ChatLead::takeover(c.goal, c.lang);
        SCOPED_TRACE(text.toStdString());
        const QStringList lines = text.split(u'\n');
        ASSERT_EQ(lines.size(), c.goalLine.isEmpty() ? 7 : 8);
        EXPECT_EQ(lines.first(), c.firstLine);
        if (!c.goalLine.isEmpty())
            EXPECT_EQ(lines.last(), c.goalLine);
        EXPECT_FALSE(text.endsWith(u'\n'));
        // The steps name the MCP tools by their own names in both languages.
        EXPECT_TRUE(text.contains(QStringLiteral("ask_questions")) &&
                    text.contains(QStringLiteral("write_prompt")));
        EXPECT_EQ(lines[1].startsWith(u'1'), c.lang == Lang::en);
        EXPECT_EQ(lines[1].startsWith(u'١'), c.lang == Lang::ar);
    }
}

}  // namespace
