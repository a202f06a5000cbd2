#include "vocabulary/Wizards.h"

#include <gtest/gtest.h>

#include <QSet>

#include <functional>

namespace {

const Wizard& wizard(const char* id) {
    for (const Wizard& w : Wizards::all())
        if (w.id == QLatin1String(id))
            return w;
    ADD_FAILURE() << "no wizard " << id;
    static const Wizard none;
    return none;
}

// Calls visit with every text pair of a wizard, labelled for failure messages.
void forEachWords(const Wizard& w, const std::function<void(const Words&, const QString&)>& visit) {
    visit(w.title, w.id + "/title");
    visit(w.blurb, w.id + "/blurb");
    visit(w.goal, w.id + "/goal");
    for (const WizardStep& step : w.steps) {
        const QString where = w.id + "/" + step.id;
        visit(step.ask, where + "/ask");
        visit(step.line, where + "/line");
        if (step.typed)
            visit(*step.typed, where + "/typed");
        for (const Words& choice : step.choices)
            visit(choice, where + "/choice");
    }
}

bool hasArabicLetter(const QString& text) {
    for (QChar c : text)
        if (c.unicode() >= 0x0621 && c.unicode() <= 0x064A)
            return true;
    return false;
}

bool hasLatinDigit(const QString& text) {
    for (QChar c : text)
        if (c >= u'0' && c <= u'9')
            return true;
    return false;
}

}  // namespace

TEST(WizardsTest, CatalogueOrderAndShape) {
    QStringList ids;
    qsizetype steps = 0;
    for (const Wizard& w : Wizards::all()) {
        ids.append(w.id);
        steps += w.steps.size();
        EXPECT_GE(w.steps.size(), 4) << w.id.toStdString();
        EXPECT_LE(w.steps.size(), 6) << w.id.toStdString();

        const WizardStep& first = w.steps.first();
        EXPECT_EQ(first.id, QStringLiteral("what")) << w.id.toStdString();
        EXPECT_FALSE(first.multi) << w.id.toStdString();
        EXPECT_EQ(first.line, Words(QStringLiteral("%@"), QStringLiteral("%@"))) << w.id.toStdString();
        EXPECT_TRUE(first.typed.has_value()) << w.id.toStdString();

        QSet<QString> stepIds;
        for (const WizardStep& step : w.steps) {
            EXPECT_FALSE(stepIds.contains(step.id)) << w.id.toStdString() << "/" << step.id.toStdString();
            stepIds.insert(step.id);
            EXPECT_FALSE(step.choices.isEmpty()) << w.id.toStdString() << "/" << step.id.toStdString();
        }
    }
    EXPECT_EQ(ids, QStringList({"business-plan", "investor-pack", "video", "social", "creative", "job",
                                "website", "image", "song", "voiceover", "research", "campaign"}));
    EXPECT_EQ(steps, 60);
}

TEST(WizardsTest, EveryTextIsAPairWithItsPlaceholders) {
    bool sawArabicIndicDigit = false;
    for (const Wizard& w : Wizards::all()) {
        forEachWords(w, [&](const Words& words, const QString& where) {
            const std::string at = where.toStdString();
            EXPECT_FALSE(words.en.trimmed().isEmpty()) << at;
            EXPECT_FALSE(words.ar.trimmed().isEmpty()) << at;
            // Placeholders are the same in both halves.
            EXPECT_EQ(words.en.count(QStringLiteral("%@")), words.ar.count(QStringLiteral("%@"))) << at;
            EXPECT_EQ(words.en.count(QStringLiteral("{main}")), words.ar.count(QStringLiteral("{main}")))
                << at;
            // Made in code: numbers in Arabic text are Arabic-Indic.
            EXPECT_FALSE(hasLatinDigit(words.ar)) << at;
            sawArabicIndicDigit = sawArabicIndicDigit || words.ar.contains(QChar(0x0661));
            const QString bare =
                QString(words.ar).remove(QStringLiteral("%@")).remove(QStringLiteral("{main}"));
            if (!bare.trimmed().isEmpty()) {
                EXPECT_TRUE(hasArabicLetter(words.ar)) << at;
            }
        });
        EXPECT_EQ(w.goal.en.count(QStringLiteral("{main}")), 1) << w.id.toStdString();
        for (qsizetype i = 1; i < w.steps.size(); ++i)
            EXPECT_EQ(w.steps[i].line.en.count(QStringLiteral("%@")), 1)
                << w.id.toStdString() << "/" << w.steps[i].id.toStdString();
    }
    EXPECT_TRUE(sawArabicIndicDigit);

    // The hint that shows how to type words for the picture ends on its closing quote.
    const WizardStep& words = wizard("image").steps.last();
    ASSERT_TRUE(words.typed.has_value());
    EXPECT_EQ(words.typed->en, QStringLiteral("Type the exact words, like \"GRAND OPENING\""));
}

TEST(WizardsTest, WizardsCompareFieldByField) {
    const Wizard& original = wizard("song");
    Wizard copy = original;
    EXPECT_EQ(copy, original);
    copy.steps[2].choices[1] = Words(QStringLiteral("Sad"), QStringLiteral("حزين"));
    EXPECT_NE(copy, original);
    copy = original;
    copy.target = Target::udio;
    EXPECT_NE(copy, original);
}

namespace {

struct RequestCase {
    const char* name;
    const char* wizard;
    QHash<QString, QStringList> answers;
    QStringList links;
    int pictures;
    Lang lang;
    QString goal;
    QStringList lines;
};

const QString pictureRule = QStringLiteral(" visual reference: match the style, colours and feel.");

}  // namespace

TEST(WizardsTest, RequestsFromAnswers) {
    const QString linksEn =
        QStringLiteral("References to learn from (study them and use their approach, not their content): ");
    const QString linksAr = QStringLiteral("مراجع للاستلهام (اطّلع عليها واستخدم أسلوبها لا محتواها): ");

    const QList<RequestCase> cases{
        {"picked choice lower-cased",
         "business-plan",
         {{"what", {"A café"}}},
         {},
         0,
         Lang::en,
         "A business plan for a café",
         {}},
        {"typed answer kept as typed",
         "business-plan",
         {{"what", {"Vegan Bakery in Dubai"}}},
         {},
         0,
         Lang::en,
         "A business plan for Vegan Bakery in Dubai",
         {}},
        {"Arabic choice unchanged",
         "business-plan",
         {{"what", {"مقهى"}}},
         {},
         0,
         Lang::ar,
         "خطة عمل لـ مقهى",
         {}},
        {"English choice in an Arabic request stays",
         "business-plan",
         {{"what", {"A café"}}},
         {},
         0,
         Lang::ar,
         "خطة عمل لـ A café",
         {}},
        {"no subject", "business-plan", {}, {}, 0, Lang::en, "A business plan for my project", {}},
        {"no subject, Arabic", "business-plan", {{"what", {}}}, {}, 0, Lang::ar, "خطة عمل لـ مشروعي", {}},
        {"goal that is the subject",
         "video",
         {{"what", {"A product reveal"}}},
         {},
         0,
         Lang::en,
         "a product reveal",
         {}},
        {"several subjects",
         "creative",
         {{"what", {"A poem", "a limerick", "A short story"}}},
         {},
         0,
         Lang::en,
         "a poem, a limerick, a short story",
         {}},
        {"several subjects, Arabic comma",
         "creative",
         {{"what", {"قصيدة", "قصة قصيرة"}}},
         {},
         0,
         Lang::ar,
         "قصيدة، قصة قصيرة",
         {}},
        {"several answers of a step",
         "social",
         {{"platforms", {"Instagram", "TikTok"}}},
         {},
         0,
         Lang::en,
         "Social media content for my project",
         {"Platforms: Instagram, TikTok"}},
        {"several answers, Arabic",
         "social",
         {{"platforms", {"إنستغرام", "تيك توك"}}},
         {},
         0,
         Lang::ar,
         "محتوى تواصل اجتماعي لـ مشروعي",
         {"المنصات: إنستغرام، تيك توك"}},
        {"lines in step order, unknown and empty keys dropped",
         "social",
         {{"voice", {"Bold and direct"}},
          {"nonsense", {"x"}},
          {"formats", {}},
          {"platforms", {"X"}},
          {"amount", {"A week"}}},
         {},
         0,
         Lang::en,
         "Social media content for my project",
         {"Platforms: X", "Amount: A week, as a dated calendar", "Brand voice: Bold and direct"}},
        {"Arabic research",
         "research",
         {{"what", {"حجم سوق"}}, {"recent", {"آخر سنتين"}}, {"depth", {"تقرير مفصل"}}},
         {},
         0,
         Lang::ar,
         "بحث: حجم سوق",
         {"العمق: تقرير مفصل", "المصادر من: آخر سنتين"}},
        {"links after the steps",
         "website",
         {{"action", {"Book"}}},
         {"https://a.example", "https://b.example"},
         0,
         Lang::en,
         "A website for my project",
         {"Main action: Book", linksEn + "https://a.example, https://b.example"}},
        {"Arabic links joined with a Latin comma",
         "website",
         {},
         {"https://a.example", "https://b.example"},
         0,
         Lang::ar,
         "موقع لـ مشروعي",
         {linksAr + "https://a.example, https://b.example"}},
        {"no pictures line below one", "image", {}, {}, -2, Lang::en, "my project", {}},
        {"one picture",
         "image",
         {{"what", {"A logo"}}},
         {},
         1,
         Lang::en,
         "a logo",
         {"The 1 attached picture is a" + pictureRule}},
        {"several pictures, after the links",
         "image",
         {{"light", {"Neon"}}},
         {"https://c.example"},
         3,
         Lang::en,
         "my project",
         {"Light: Neon", linksEn + "https://c.example", "The 3 attached pictures are" + pictureRule}},
        {"Arabic pictures keep Latin digits",
         "image",
         {},
         {},
         12,
         Lang::ar,
         "مشروعي",
         {"الصور المرفقة (12) مراجع بصرية: طابق أسلوبها وألوانها وإحساسها."}},
        {"placeholders in answers are not filled again",
         "job",
         {{"what", {"{main} %@"}}, {"level", {"%@"}}},
         {},
         0,
         Lang::en,
         "A job post for a {main} %@",
         {"Level: %@"}},
    };

    for (const RequestCase& c : cases) {
        const Wizard& w = wizard(c.wizard);
        const PromptRequest request = w.request(c.answers, c.links, c.pictures, w.target, c.lang);
        EXPECT_EQ(request.goal, c.goal) << c.name;
        EXPECT_EQ(request.lines, c.lines) << c.name;
        EXPECT_EQ(request.kindID, w.kind) << c.name;
        EXPECT_EQ(request.lang, c.lang) << c.name;
        EXPECT_TRUE(request.answers.isEmpty()) << c.name;
    }
}

TEST(WizardsTest, RequestIsForTheToolAskedFor) {
    const Wizard& w = wizard("image");
    ASSERT_EQ(w.target, Target::midjourney);
    const PromptRequest request = w.request({{"what", {"A poster"}}}, {}, 0, Target::ideogram, Lang::en);
    EXPECT_EQ(request, (PromptRequest{"a poster", "image", Target::ideogram, {}, Lang::en, {}}));
}
