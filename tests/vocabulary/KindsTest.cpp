#include "vocabulary/Digits.h"
#include "vocabulary/Kinds.h"

#include <gtest/gtest.h>

#include <QSet>

#include <functional>
#include <thread>
#include <vector>

namespace {

QStringList ids(const QList<Kind>& kinds) {
    QStringList result;
    for (const Kind& kind : kinds)
        result.append(kind.id);
    return result;
}

// Calls visit with every text pair of a kind, labelled for failure messages.
void forEachWords(const Kind& kind, const std::function<void(const Words&, const QString&)>& visit) {
    visit(kind.name, kind.id + "/name");
    visit(kind.role, kind.id + "/role");
    visit(kind.output, kind.id + "/output");
    for (const Words& point : kind.include)
        visit(point, kind.id + "/include");
    for (const Question& question : kind.questions) {
        const QString where = kind.id + "/" + question.id;
        visit(question.ask, where + "/ask");
        visit(question.line, where + "/line");
        for (const Words& choice : question.choices)
            visit(choice, where + "/choice");
    }
}

bool hasArabicIndicDigit(const QString& text) {
    for (QChar c : text)
        if (c.unicode() >= 0x0660 && c.unicode() <= 0x0669)
            return true;
    return false;
}

}  // namespace

TEST(KindsTest, CatalogueOrderAndGeneralLast) {
    EXPECT_EQ(ids(Kinds::all()),
              QStringList({"writing", "web", "business", "marketing", "social", "image", "video", "code",
                           "research", "email", "learning", "data", "product", "music", "voice"}));
    const QList<Kind> everything = Kinds::everything();
    ASSERT_EQ(everything.size(), 16);
    EXPECT_EQ(everything.last().id, QStringLiteral("general"));
    EXPECT_EQ(ids(everything.mid(0, 15)), ids(Kinds::all()));
    EXPECT_EQ(Kinds::general().id, QStringLiteral("general"));
}

TEST(KindsTest, LookupByIdFallsBackToGeneral) {
    struct Case {
        const char* id;
        const char* expected;
    };
    const Case cases[] = {
        {"image", "image"},    {"voice", "voice"},   {"general", "general"}, {"", "general"},
        {"poetry", "general"}, {"Image", "general"}, {" image", "general"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Kinds::kind(QString::fromUtf8(c.id)).id, QString::fromUtf8(c.expected)) << c.id;

    for (const Kind& kind : Kinds::everything())
        EXPECT_EQ(Kinds::kind(kind.id).id, kind.id);
}

TEST(KindsTest, KindsAreEqualByIdAlone) {
    const Kind& image = Kinds::kind(QStringLiteral("image"));
    Kind changed = image;
    changed.questions.clear();
    changed.name = Words::verbatim(QStringLiteral("Picture"), QStringLiteral("صورة"));
    changed.keywords.clear();
    EXPECT_EQ(changed, image);

    Kind renamed = image;
    renamed.id = QStringLiteral("video");
    EXPECT_NE(renamed, image);
    EXPECT_EQ(renamed, Kinds::kind(QStringLiteral("video")));
}

TEST(KindsTest, QuestionsAreEqualOnlyWhenEveryFieldIs) {
    const Question& form = Kinds::kind(QStringLiteral("writing")).questions.first();
    Question copy = form;
    EXPECT_EQ(copy, form);
    copy.choices.removeLast();
    EXPECT_NE(copy, form);
    copy = form;
    copy.line.ar += u' ';
    EXPECT_NE(copy, form);
}

TEST(KindsTest, SharedQuestionsSitInTheirPlaces) {
    const Question& audience = Kinds::general().questions.at(0);
    const Question& tone = Kinds::general().questions.at(1);
    EXPECT_EQ(audience.id, QStringLiteral("audience"));
    EXPECT_EQ(tone.id, QStringLiteral("tone"));
    EXPECT_EQ(Kinds::general().questions.at(2).id, QStringLiteral("format"));

    EXPECT_EQ(Kinds::kind(QStringLiteral("marketing")).questions.at(2), audience);
    EXPECT_EQ(Kinds::kind(QStringLiteral("product")).questions.at(1), audience);
    EXPECT_EQ(Kinds::kind(QStringLiteral("social")).questions.at(2), tone);
    EXPECT_EQ(Kinds::kind(QStringLiteral("email")).questions.at(2), tone);

    EXPECT_EQ(audience.ask.ar, QStringLiteral("لمن هذا؟"));
    EXPECT_EQ(audience.line.ar, QStringLiteral("الجمهور: %@"));

    // Nowhere else does a kind hold a question of those ids.
    int audiences = 0, tones = 0;
    for (const Kind& kind : Kinds::everything())
        for (const Question& question : kind.questions) {
            audiences += question.id == u"audience";
            tones += question.id == u"tone";
        }
    EXPECT_EQ(audiences, 3);
    EXPECT_EQ(tones, 3);
}

TEST(KindsTest, EveryKindHasThreeQuestionsAndItsIncludePoints) {
    for (const Kind& kind : Kinds::everything()) {
        const bool general = kind.id == u"general";
        EXPECT_EQ(kind.questions.size(), 3) << kind.id.toStdString();
        EXPECT_EQ(kind.include.size(), general ? 3 : 4) << kind.id.toStdString();
        EXPECT_EQ(kind.keywords.isEmpty(), general) << kind.id.toStdString();
        EXPECT_FALSE(kind.symbol.isEmpty());

        QSet<QString> questionIds;
        for (const Question& question : kind.questions) {
            EXPECT_FALSE(questionIds.contains(question.id)) << kind.id.toStdString();
            questionIds.insert(question.id);
            EXPECT_GE(question.choices.size(), 3) << question.id.toStdString();
            // The composer puts the answer where "%@" stands, in either language.
            EXPECT_TRUE(question.line.en.contains(u"%@")) << question.line.en.toStdString();
            EXPECT_TRUE(question.line.ar.contains(u"%@")) << question.line.ar.toStdString();
        }
        for (const QString& keyword : kind.keywords) {
            EXPECT_FALSE(keyword.isEmpty());
            EXPECT_EQ(keyword, keyword.toLower()) << keyword.toStdString();
        }
    }
    EXPECT_EQ(Kinds::kind(QStringLiteral("writing")).keywords.first(), QStringLiteral("story"));
    EXPECT_TRUE(Kinds::kind(QStringLiteral("web")).keywords.contains(QStringLiteral("صفحة هبوط")));
}

TEST(KindsTest, EveryTextIsBilingualWithArabicDigits) {
    int texts = 0;
    for (const Kind& kind : Kinds::everything())
        forEachWords(kind, [&](const Words& words, const QString& where) {
            ++texts;
            EXPECT_FALSE(words.en.isEmpty()) << where.toStdString();
            EXPECT_FALSE(words.ar.isEmpty()) << where.toStdString();
            // Latin digits stay only in technical tokens of the Arabic half.
            EXPECT_EQ(arabicDigits(words.ar), words.ar) << where.toStdString();
            EXPECT_FALSE(hasArabicIndicDigit(words.en)) << where.toStdString();
        });
    EXPECT_GT(texts, 0);
}

TEST(KindsTest, NumbersInArabicChoicesUseArabicIndicDigits) {
    const Question& count = Kinds::kind(QStringLiteral("social")).questions.at(1);
    ASSERT_EQ(count.id, QStringLiteral("count"));
    EXPECT_EQ(count.choices.first().en, QStringLiteral("1"));
    EXPECT_EQ(count.choices.first().ar, QStringLiteral("١"));

    const Question& shape = Kinds::kind(QStringLiteral("image")).questions.at(2);
    ASSERT_EQ(shape.id, QStringLiteral("shape"));
    EXPECT_EQ(shape.choices.first().en, QStringLiteral("Square 1:1"));
    EXPECT_EQ(shape.choices.first().ar, QStringLiteral("مربع ١:١"));
}

TEST(KindsTest, FirstUseFromSeveralThreadsSeesOneCatalogue) {
    std::vector<const Kind*> seen(8, nullptr);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&seen, i] { seen[i] = &Kinds::kind(QStringLiteral("music")); });
    for (std::thread& thread : threads)
        thread.join();
    for (const Kind* kind : seen) {
        EXPECT_EQ(kind, &Kinds::all().at(13));
        EXPECT_EQ(kind->questions.size(), 3);
    }
}
