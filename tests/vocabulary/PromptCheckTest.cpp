#include "content/LibraryBlanks.h"
#include "panel/PanelState.h"
#include "vocabulary/PromptCheck.h"
#include "vocabulary/PromptRequest.h"
#include "vocabulary/PromptWriter.h"
#include "vocabulary/Regex.h"

#include "vocabulary/RandomText.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

QString u8(const char* text) {
    return QString::fromUtf8(text);
}

// Passes all eight points, with no vague word.
const QString perfect = QStringLiteral(
    "Write a 300 word blog post for busy parents about Dubai, in a warm tone. Avoid jargon. For example, "
    "like the "
    "Times.");

QStringList passedIds(const QList<PromptCheck::Point>& points) {
    QStringList ids;
    for (const PromptCheck::Point& point : points)
        if (point.passed)
            ids << point.id;
    return ids;
}

TEST(PromptCheck, TheEmptyPrompt) {
    const PromptCheck::Report report = PromptCheck::check(QString());
    EXPECT_EQ(report.score, 0);
    QStringList ids;
    for (const PromptCheck::Point& point : report.points)
        ids << point.id;
    EXPECT_EQ(ids, (QStringList{"task", "context", "audience", "specifics", "format", "style", "limits",
                                "success"}));
    EXPECT_EQ(report.missing().size(), 8);
    EXPECT_TRUE(report.vagueWords.isEmpty());
    EXPECT_EQ(report.kind.id, u"general");
    EXPECT_EQ(report.lang, Lang::en);
    EXPECT_EQ(report.likelyRedos, 5.0);
    EXPECT_EQ(report.minutesLost, 20);
    EXPECT_EQ(report.grade().en, u"Weak");
    EXPECT_EQ(
        report.costWords(),
        QStringLiteral("With this prompt you'd likely redo it about 5 times and lose around 20 minutes."));
    PromptRequest request;
    request.kindID = QStringLiteral("general");
    EXPECT_EQ(report.better, PromptWriter::write(request));
    EXPECT_EQ(report.betterScore, PromptCheck::score(report.better).score);
    EXPECT_FALSE(report.alreadyStrong());
    EXPECT_FALSE(report.wastesCredits());
}

TEST(PromptCheck, ThePerfectPrompt) {
    const PromptCheck::Report report = PromptCheck::check(perfect);
    EXPECT_EQ(report.score, 100);
    EXPECT_TRUE(report.missing().isEmpty());
    EXPECT_EQ(report.likelyRedos, 0.0);
    EXPECT_EQ(report.minutesLost, 0);
    EXPECT_TRUE(report.alreadyStrong());
    EXPECT_EQ(report.betterScore, 100);
    EXPECT_EQ(report.grade(), Words("Excellent", u8("ممتاز")));
    EXPECT_EQ(report.costWords(),
              QStringLiteral("This prompt is clear. You'll most likely get what you want first time."));
    EXPECT_EQ(PromptCheck::check(perfect, Lang::ar).costWords(),
              u8("هذا الطلب واضح. على الأغلب ستحصل على ما تريد من أول مرة."));
}

TEST(PromptCheck, Scores) {
    struct Case {
        const char* name;
        QString prompt;
        int score;
        QStringList vague;
        double redos;
    } cases[] = {
        {"fewer than eight words are capped", "Write 3 warm kids haiku, avoid rhyme", 35, {}, 2.0},
        {"a blank to fill caps at 60", perfect + " Mention [your city].", 60, {}, 0},
        {"a blank for a photo does not", perfect + " Use [a photo of the shop].", 100, {}, 0},
        {"five vague words cost 12",
         perfect + " Make it nice, cool, amazing, awesome and great.",
         88,
         {"nice", "cool", "amazing", "awesome", "great"},
         1.0},
        {"some kind of counts twice", perfect + " Some kind of twist.", 94, {"some kind of", "kind of"}, 0.5},
        {"one vague word", perfect + " A nice touch.", 97, {"nice"}, 0},
        {"context and style missing",
         "Write 3 haiku for kids as a list. Avoid rhyme, such as Basho.",
         75,
         {},
         1.5},
        {"an Arabic spelling counts once", u8("اكتب مقالًا عن القهوة والشاي إلخ"), 12, {u8("الخ")}, 4.5},
    };
    for (const Case& c : cases) {
        const PromptCheck::Report report = PromptCheck::check(c.prompt);
        EXPECT_EQ(report.score, c.score)
            << c.name << ": passed " << qPrintable(passedIds(report.points).join(u' '));
        EXPECT_EQ(report.vagueWords, c.vague) << c.name;
        EXPECT_EQ(report.likelyRedos, c.redos) << c.name;
        EXPECT_EQ(report.minutesLost, qRound(PromptCheck::minutesPerRedo(report.kind) * c.redos)) << c.name;
        EXPECT_EQ(report.betterScore, PromptCheck::score(report.better).score) << c.name;
    }
}

TEST(PromptCheck, ABlankIsTheNinthPoint) {
    const PromptCheck::Scored scored =
        PromptCheck::score(perfect + " Mention [your city], [a logo] and [the date].");
    ASSERT_EQ(scored.points.size(), 9);
    const PromptCheck::Point& blanks = scored.points.last();
    EXPECT_EQ(blanks.id, u"blanks");
    EXPECT_FALSE(blanks.passed);
    EXPECT_EQ(blanks.weight, 0);
    EXPECT_EQ(blanks.name, Words("Every gap filled", u8("كل الفراغات معبأة")));
    EXPECT_EQ(blanks.cost.en,
              u"Still to fill: [your city], [the date]. The AI will guess or copy the brackets.");
    EXPECT_EQ(blanks.cost.ar,
              u8("ما زال ناقصًا: [your city]، [the date]. سيخمّن الذكاء الاصطناعي أو ينسخ الأقواس."));
}

TEST(PromptCheck, ImprovesUpTo84Only) {
    // Limits missing and two vague words: 100 - 10 - 6.
    const QString strong = QStringLiteral(
        "Write a 300 word blog post for busy parents about Dubai, in a warm tone. For example, like the "
        "Times. Make "
        "it nice and cool.");
    const PromptCheck::Report at84 = PromptCheck::check(strong);
    ASSERT_EQ(at84.score, 84);
    EXPECT_FALSE(at84.alreadyStrong());
    EXPECT_EQ(at84.grade().en, u"Strong");
    // Context missing only, in fewer than fifteen words.
    const PromptCheck::Report at85 = PromptCheck::check(
        QStringLiteral("Write 3 warm haiku for kids in a list. Avoid rhyme, for example Basho."));
    ASSERT_EQ(at85.score, 85);
    EXPECT_TRUE(at85.alreadyStrong());
    EXPECT_EQ(at85.better, at85.prompt);
}

TEST(PromptCheck, VideoRedosSpendCredits) {
    const QString prompt = QStringLiteral(
        "Shot: slow drone rise over a lighthouse at dawn, ten seconds, cinematic look, ends on the beam.");
    const PromptCheck::Report report = PromptCheck::check(prompt);
    EXPECT_EQ(report.kind.id, u"video");
    EXPECT_EQ(report.score, 50);
    EXPECT_EQ(passedIds(report.points), (QStringList{"task", "format", "style", "success"}));
    EXPECT_EQ(report.likelyRedos, 2.5);
    EXPECT_EQ(report.minutesLost, 15);
    EXPECT_TRUE(report.wastesCredits());
    EXPECT_EQ(report.costWords(),
              QStringLiteral("With this prompt you'd likely redo it about 2.5 times and lose around "
                             "15 minutes. For images and video every redo spends credits: about 3 "
                             "wasted generations."));
    EXPECT_EQ(
        PromptCheck::check(prompt, Lang::ar).costWords(),
        u8("بهذا الطلب ستعيد المحاولة نحو 2.5 مرات وتخسر قرابة 15 دقيقة. وفي الصور والفيديو، كل إعادة تستهلك "
           "رصيدًا: نحو 3 توليدات ضائعة."));
}

TEST(PromptCheck, VisualPromptsNeedFewerWords) {
    struct Case {
        const char* prompt;
        QStringList passed;
    } cases[] = {
        {"a calm lake at dawn with mist over the pines --ar 16:9", {"task", "specifics", "format"}},
        {"a calm lake at dawn with mist over pines --ar 16:9", {"specifics", "format"}},  // 11 words
        {"a calm lake at dawn with mist over the pines and a small red boat drifting near the shore --ar "
         "16:9",
         {"task", "context", "audience", "specifics", "format"}},
        {"a calm lake at dawn with mist over the pines and a small red boat drifting near the shore", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(passedIds(PromptCheck::points(u8(c.prompt))), c.passed) << c.prompt;
}

TEST(PromptCheck, GradesAndNumbers) {
    const std::pair<int, const char*> grades[] = {{0, "Weak"},       {39, "Weak"},      {40, "Okay"},
                                                  {69, "Okay"},      {70, "Strong"},    {84, "Strong"},
                                                  {85, "Excellent"}, {100, "Excellent"}};
    for (const auto& [score, grade] : grades)
        EXPECT_EQ(PromptCheck::Report::grade(score).en, u8(grade)) << score;
    EXPECT_EQ(PromptCheck::Report::grade(50).ar, u8("مقبول"));
    const std::pair<double, const char*> numbers[] = {
        {0, "0"}, {2, "2"}, {2.5, "2.5"}, {6, "6"}, {0.5, "0.5"}};
    for (const auto& [value, text] : numbers)
        for (Lang lang : allLangs)
            EXPECT_EQ(PromptCheck::Report::number(value, lang), u8(text)) << value;
}

TEST(PromptCheck, LibraryBlanks) {
    struct Case {
        const char* text;
        QStringList blanks;
    } cases[] = {
        {"Fill [name] and [date], then [name] again", {"[name]", "[date]", "[name]"}},
        {"no blanks here", {}},
        {"[]", {}},
        {"[[a]]", {"[[a]"}},
        {"[two\nlines]", {}},
        {"[0123456789012345678901234567890123456789012345678901234567890]", {}},  // 61 characters
        {"[012345678901234567890123456789012345678901234567890123456789]",
         {"[012345678901234567890123456789012345678901234567890123456789]"}},
        {"[مدينتك]", {u8("[مدينتك]")}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Library::blanks(u8(c.text)), c.blanks) << c.text;
}

TEST(PromptCheck, LibraryBlanksAgreeWithTheirExpression) {
    const Regex blank(uR"(\[[^\]\n]{1,60}\])");
    const QStringList alphabet{"[", "]", "\n", "a", "0123456789", "😀", "\u0301", " ", "[x]"};
    RandomText random(109);
    for (int round = 0; round < 3000; ++round) {
        const QString text = random.from(alphabet, random.below(30));
        QStringList expected;
        for (const Regex::Match& m : blank.all(text))
            expected << m.in(text).toString();
        ASSERT_EQ(Library::blanks(text), expected) << qPrintable(text);
    }
}

TEST(PromptCheck, AttachmentBlanks) {
    for (const char* blank : {"[a selfie]", "[Your LOGO]", "[the menu]", "[screenshot of the error]",
                              "[صورة المنتج]", "[شعار الشركة]", "[ملف الأسعار]"})
        EXPECT_TRUE(PanelState::isAttachmentBlank(u8(blank))) << blank;
    for (const char* blank : {"[your city]", "[the date]", "[اسمك]", ""})
        EXPECT_FALSE(PanelState::isAttachmentBlank(u8(blank))) << blank;
}

// ---- The index against the expressions ------------------------------------

// The checklist's expression entries as written, and the Arabic entries, per point.
struct ListByExpression {
    const char* id;
    QStringList entries;
    QStringList visualEntries = {};  // tried first for image and video prompts
};

const QList<ListByExpression>& listsByExpression() {
    static const QList<ListByExpression> lists{
        {"style",
         {R"(\b(tone|style|voice|formal|casual|friendly|professional|playful|warm|bold|luxury|minimal|cinematic|realistic|photo-?real|watercolou?r|3d|vintage|modern|lighting|mood)\b)",
          "نبره", "اسلوب", "رسمي", "ودود", "مهني", "مرح", "فاخر", "بسيط", "سينمائي", "واقعي", "اضاءه", "مزاج",
          "طابع"}},
        {"limits",
         {R"(\b(avoid|don't|do not|never|no more than|under|max|maximum|at most|only|must|without|exclude)\b)",
          R"(\bno \w+)", "--no ", "تجنب", "لا ت", "بدون", "فقط", "يجب", "لا يزيد", "حد اقصى", "دون"}},
        {"format",
         {R"(\b(list|table|bullet|bullets|steps|paragraphs?|sections?|headings?|json|csv|words|sentences|pages|slides|outline|format|seconds|aspect ratio|--ar|\d+:\d+)\b)",
          R"(\d+[\s-]*(words?|sentences?|lines?|pages?|slides?|options|versions)\b)", "قائمة", "جدول", "نقاط",
          "خطوات", "فقرة", "فقرات", "اقسام", "كلمة", "صفحات", "شرائح", "ثوان", "ثانية", "نسبة الابعاد"},
         {R"(\d+:\d+)", "seconds", "ثوان", "ثانيه", "shot:", "اللقطه:"}},
        {"success",
         {R"(\b(example|like this|such as|similar to|goal|so that|in order to|success|the aim|should feel|inspired by)\b)",
          "مثال", "مثل", "على غرار", "الهدف", "لكي", "حتى", "النجاح", "مستوحى"},
         {"final frame", "ends on", "sharp focus", "readable", "اطار ختامي", "تركيز حاد", "يبقى واضحا"}},
    };
    return lists;
}

bool listMatches(const ListByExpression& list, const QString& prompt) {
    const QString folded = PromptWriter::fold(prompt);
    const QString kind = PromptWriter::detectKind(prompt).kind.id;
    const bool visual = kind == u"image" || kind == u"video";
    static std::map<QString, std::unique_ptr<Regex>> compiled;
    for (const QString& entry : list.entries + (visual ? list.visualEntries : QStringList())) {
        std::unique_ptr<Regex>& regex = compiled[entry];
        if (!regex)
            regex = std::make_unique<Regex>(PromptWriter::fold(entry), Regex::ignoreCase);
        if (regex->isFoundIn(folded))
            return true;
    }
    return false;
}

TEST(PromptCheck, ListsAgreeWithTheirExpressionsOnRandomText) {
    // No "--ar" and no "shot:" opening, so these four points are their lists alone.
    const QStringList alphabet{"write ",
                               "Warm ",
                               "photo-real ",
                               "photoreal ",
                               "3d ",
                               "don't ",
                               "do not ",
                               "no ",
                               "no. ",
                               "under",
                               "--no ",
                               "list ",
                               "lists ",
                               "12:30 ",
                               "3 words ",
                               "4-pages ",
                               "aspect ratio ",
                               "such as ",
                               "goal",
                               "goals ",
                               "ſtyle ",
                               "STYLE ",
                               "\u212A",
                               "ß ",
                               "ﬁnd ",
                               "seconds ",
                               "ends on ",
                               "photo ",
                               "قائمة ",
                               "القائمه ",
                               "لا تفعل ",
                               "على غرار ",
                               "مرحبا ",
                               "x ",
                               ", ",
                               "\n",
                               "é ",
                               "-",
                               "\u0301"};
    RandomText random(107);
    for (int round = 0; round < 2000; ++round) {
        const QString prompt = random.from(alphabet, 1 + random.below(14));
        if (prompt.contains(u"--ar"))
            continue;
        const QList<PromptCheck::Point> points = PromptCheck::points(prompt);
        for (const ListByExpression& list : listsByExpression()) {
            const auto point = std::find_if(points.begin(), points.end(),
                                            [&](const PromptCheck::Point& p) { return p.id == u8(list.id); });
            ASSERT_EQ(point->passed, listMatches(list, prompt)) << list.id << ": " << qPrintable(prompt);
        }
    }
}

TEST(PromptCheck, SpecificsWithoutNumbersAgreeWithTheirExpressions) {
    const Regex straight(uR"("[^"]{3,}")", Regex::ignoreCase);
    const Regex curly(uR"(“[^”]{3,}”)", Regex::ignoreCase);
    const Regex name(uR"((?<![.!?]\s)(?<!^)\b[A-Z][a-z]{2,})");
    const QStringList alphabet{"\"",  "“",  "”",  "a",   "\n", "😀",    "é",   " ",
                               "Abc", "Xy", ". ", "!\n", "?",  "_Dan", "Ölaf"};
    RandomText random(108);
    for (int round = 0; round < 3000; ++round) {
        const QString prompt = random.from(alphabet, random.below(12));
        const bool expected = straight.isFoundIn(prompt) || curly.isFoundIn(prompt) || name.isFoundIn(prompt);
        const QList<PromptCheck::Point> points = PromptCheck::points(prompt);
        ASSERT_EQ(points[3].passed, expected) << qPrintable(prompt);
    }
}

}  // namespace
