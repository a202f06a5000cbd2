#include "CatalogueFixture.h"

#include "content/Field.h"
#include "content/LibraryFeed.h"
#include "content/SituationsFile.h"
#include "vocabulary/PromptRequest.h"
#include "vocabulary/PromptWriter.h"

#include <QJsonDocument>

namespace {

const char* const goodTrend =
    R"({"id":"t1","date":"2026-03-01","kind":"image","hue":12,"title":{"en":"T","ar":"ت"},)"
    R"("summary":{"en":"S","ar":"س"},"prompt":{"en":"P","ar":"ب"},"credit":{"en":"C","ar":"ك"}})";

QByteArray trendsDocument(const QByteArray& trend) {
    return R"({"updated":"now","items":[)" + trend + "]}";
}

QByteArray withKey(const char* trend, const QByteArray& keyAndValue) {
    QByteArray text(trend);
    text.chop(1);
    return text + ',' + keyAndValue + '}';
}

QByteArray withoutKey(const char* trend, const QByteArray& key) {
    QJsonObject object = QJsonDocument::fromJson(trend).object();
    object.remove(QString::fromUtf8(key));
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

TEST(CatalogueRecordsTest, TrendDocumentsReadOnlyWhenEveryTrendIsWhole) {
    struct Case {
        QByteArray trend;
        bool reads;
    } cases[] = {
        {goodTrend, true},
        {withoutKey(goodTrend, "credit"), false},
        {withoutKey(goodTrend, "hue"), false},
        {QByteArray(goodTrend).replace("\"hue\":12", "\"hue\":3.5"), false},
        {QByteArray(goodTrend).replace("\"hue\":12", "\"hue\":\"12\""), false},
        {QByteArray(goodTrend).replace("\"hue\":12", "\"hue\":null"), false},
        {QByteArray(goodTrend).replace(R"({"en":"C","ar":"ك"})", R"({"en":"C"})"), false},
        {QByteArray(goodTrend).replace(R"({"en":"C","ar":"ك"})", R"({"en":"C","ar":"ك","fr":"x"})"), true},
        {withKey(goodTrend, R"("image":null,"when":null,"why":null,"fields":null)"), true},
        {withKey(goodTrend, R"("category":5)"), false},
        {withKey(goodTrend, R"("exclusive":"yes")"), false},
        {withKey(goodTrend, R"("fields":[{"id":"a","gap":{"en":"[a]","ar":"[ا]"}}])"), false},
        {withKey(goodTrend, R"("somethingNew":[1,2,{"x":null}])"), true},
    };
    for (const Case& c : cases) {
        // The bad trend sits after a good one: nothing of the document survives.
        const std::optional<TrendsFile> file =
            TrendsFile::decode(trendsDocument(QByteArray(goodTrend) + ',' + c.trend));
        EXPECT_EQ(file.has_value(), c.reads) << c.trend.constData();
        if (file) {
            EXPECT_EQ(file->items.size(), 2);
        }
    }
}

TEST(CatalogueRecordsTest, OnlyExclusiveTrueMakesATrendExclusive) {
    struct Case {
        QByteArray extra;
        bool exclusive;
    } cases[] = {
        {R"("exclusive":true)", true}, {R"("exclusive":false)", false}, {R"("exclusive":null)", false}};
    for (const Case& c : cases) {
        const auto file = TrendsFile::decode(trendsDocument(withKey(goodTrend, c.extra)));
        ASSERT_TRUE(file) << c.extra.constData();
        EXPECT_EQ(file->items[0].isExclusive(), c.exclusive) << c.extra.constData();
    }
    EXPECT_FALSE(TrendsFile::decode(trendsDocument(goodTrend))->items[0].isExclusive());
}

TEST(CatalogueRecordsTest, LibraryDocumentsAndTheirVersions) {
    const QByteArray good = R"({"kind":"email","title":{"en":"A","ar":"أ"},"prompt":{"en":"p","ar":"ب"},)"
                            R"("why":{"en":"w","ar":"و"}})";
    struct Case {
        QByteArray document;
        int templates;  // -1: unreadable
    } cases[] = {
        {R"({"version":1,"templates":[)" + good + "]}", 1},
        {R"({"version":2,"templates":[)" + good + "," + good + "]}", 2},
        {R"({"version":0,"templates":[]})", 0},
        {R"({"version":1})", -1},
        {R"({"templates":[]})", -1},
        {R"({"version":1.5,"templates":[]})", -1},
        {R"({"version":1,"templates":{}})", -1},
        {R"([{"version":1,"templates":[]}])", -1},
        {R"({"version":1,"templates":[)" + good + ",5]}", -1},
        {R"({"version":1,"templates":[)" + QByteArray(good).replace("\"kind\":\"email\",", "") + "]}", -1},
        {R"({"version":1,"templates":[)" + QByteArray(good).replace("}}", R"(},"category":["x"]})") + "]}",
         -1},
        {R"({"version":1,"templates":[)" + good, -1},
        {"\xff\xfe", -1},
    };
    for (const Case& c : cases) {
        const std::optional<LibraryFile> file = LibraryFile::decode(c.document);
        EXPECT_EQ(file ? int(file->templates.size()) : -1, c.templates) << c.document.constData();
    }
}

TEST(CatalogueRecordsTest, AFailedReadSaysWhereItFailed) {
    QString why;
    const QByteArray document = trendsDocument(QByteArray(goodTrend) + ',' + withoutKey(goodTrend, "credit"));
    EXPECT_FALSE(TrendsFile::decode(document, &why));
    EXPECT_EQ(why, QStringLiteral("items[1].credit: missing"));
}

TEST(CatalogueRecordsTest, WritesOnlyTheFieldsThatHaveValuesCompactly) {
    Template bare;
    bare.kind = QStringLiteral("image");
    bare.title = Words::verbatim(QStringLiteral("Title"), QStringLiteral("عنوان"));
    const QByteArray written = LibraryFile{1, {bare}}.encode();
    EXPECT_FALSE(written.contains('\n'));
    EXPECT_FALSE(written.contains(' '));
    const QJsonObject object =
        QJsonDocument::fromJson(written).object()[QStringLiteral("templates")][0].toObject();
    EXPECT_EQ(object.keys(), (QStringList{"kind", "prompt", "title", "why"}));

    Template full = bare;
    full.situation = Words::verbatim(QStringLiteral("s"), QStringLiteral("س"));
    full.goal = Words::verbatim(QStringLiteral("g"), QStringLiteral("غ"));
    full.category = QStringLiteral("Work");
    full.fields = QList<Field>{{QStringLiteral("who"),
                                Words::verbatim("[who]", "[من]"),
                                Words::verbatim("Who?", "من؟"),
                                {Words::verbatim("me", "أنا")},
                                Words::verbatim("you", "أنت")}};
    const auto back = LibraryFile::decode(LibraryFile{1, {full, bare}}.encode());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->templates, (QList<Template>{full, bare}));

    Trend trend = CatalogueFixture::trendOf(QStringLiteral("t"), QStringLiteral("2026-01-01"));
    trend.exclusive = false;
    trend.when = QStringLiteral("12-25");
    const auto trends = TrendsFile::decode(TrendsFile{QStringLiteral("u"), {trend}}.encode());
    ASSERT_TRUE(trends);
    EXPECT_EQ(trends->items, QList<Trend>{trend});
    EXPECT_EQ(trends->updated, QStringLiteral("u"));
}

TEST(CatalogueRecordsTest, EqualityIsFieldByFieldWithCanonicalTexts) {
    Trend a = CatalogueFixture::trendOf(QStringLiteral("t"), QStringLiteral("2026-01-01"));
    Trend b = a;
    b.hue = a.hue + 1;
    EXPECT_NE(a, b);
    b = a;
    b.exclusive = false;  // absent and false are not the same value
    EXPECT_NE(a, b);
    b = a;
    b.title.en = QStringLiteral("Caf\u00e9");
    a.title.en = QStringLiteral("Cafe\u0301");
    EXPECT_EQ(a, b);

    const Field x{QStringLiteral("x"), Words::verbatim("[x]", "[س]"), {}, {}, {}};
    const Field y{QStringLiteral("y"), Words::verbatim("[y]", "[ص]"), {}, {}, {}};
    Template one = CatalogueFixture::templateOf(QStringLiteral("image"), QStringLiteral("One"));
    Template two = one;
    one.fields = QList<Field>{x, y};
    two.fields = QList<Field>{y, x};
    EXPECT_NE(one, two);
    two.fields = QList<Field>{x, y};
    EXPECT_EQ(one, two);
}

TEST(CatalogueRecordsTest, FeaturedTemplatesGiveTheirPromptOthersComposeFromTheGoal) {
    const auto file = LibraryFile::decode(
        R"({"version":1,"templates":[)"
        R"({"kind":"email","title":{"en":"A","ar":"أ"},"prompt":{"en":"Ready","ar":"جاهز ٣ 3"},"why":{"en":"w","ar":"و"}},)"
        R"({"kind":"email","title":{"en":"B","ar":"ب"},"prompt":{"en":"Ready","ar":"جاهز"},"why":{"en":"w","ar":"و"},"goal":null},)"
        R"({"kind":"email","title":{"en":"C","ar":"ج"},"prompt":{"en":"","ar":""},"why":{"en":"w","ar":"و"},)"
        R"("goal":{"en":"Ask my landlord to fix the heating","ar":"اطلب من المالك إصلاح التدفئة"}}]})");
    ASSERT_TRUE(file);
    const Template& featured = file->templates[0];
    EXPECT_TRUE(featured.isFeatured());
    EXPECT_TRUE(file->templates[1].isFeatured());
    EXPECT_EQ(featured.text(Lang::ar), QStringLiteral("جاهز ٣ 3"));
    EXPECT_EQ(featured.text(Lang::en), QStringLiteral("Ready"));

    const Template& composed = file->templates[2];
    EXPECT_FALSE(composed.isFeatured());
    for (Lang lang : allLangs) {
        PromptRequest request;
        request.goal = (*composed.goal)[lang];
        request.kindID = QStringLiteral("email");
        request.lang = lang;
        EXPECT_EQ(composed.text(lang), PromptWriter::write(request));
        EXPECT_FALSE(composed.text(lang).isEmpty());
    }
}

TEST(CatalogueRecordsTest, FillPutsChosenAnswersOrDefaultsIntoEveryPlaceholder) {
    const QList<Field> fields{
        {QStringLiteral("city"),
         Words::verbatim("[city]", "[مدينة]"),
         {},
         {},
         Words::verbatim("Paris", "باريس")},
        {QStringLiteral("mood"),
         Words::verbatim("[mood]", "[مزاج]"),
         {},
         {},
         Words::verbatim("calm", "هادئ")},
        {QStringLiteral("none"), Words::verbatim("", ""), {}, {}, Words::verbatim("X", "س")},
    };
    struct Case {
        QString text;
        Lang lang;
        QHash<QString, Words> chosen;
        QString filled;
    } cases[] = {
        {"[city] at night, [city] by day", Lang::en, {}, "Paris at night, Paris by day"},
        {"[city] at night", Lang::en, {{"city", Words::verbatim("Rome", "روما")}}, "Rome at night"},
        {"[مدينة] ليلًا", Lang::ar, {{"city", Words::verbatim("Rome", "روما")}}, "روما ليلًا"},
        {"no gaps here", Lang::en, {{"other", Words::verbatim("x", "y")}}, "no gaps here"},
        // An answer holding a later field's placeholder is filled again.
        {"[city]", Lang::en, {{"city", Words::verbatim("[mood] town", "")}}, "calm town"},
        {"[mood] [city]", Lang::en, {}, "calm Paris"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fill(fields, c.text, c.lang, c.chosen), c.filled) << c.text.toStdString();
}

TEST(CatalogueRecordsTest, SituationsAndFeedDocuments) {
    const QByteArray pack =
        R"({"situations":[{"en":"a wedding","ar":"عرس"}],"angles":[{"id":"x",)"
        R"("title":{"en":"T {s}","ar":"ع {s}"},"goal":{"en":"G {s}","ar":"غ {s}"},"why":{"en":"w","ar":"و"}}]})";
    const auto file = SituationsFile::decode(
        R"({"version":3,"kinds":{"image":)" + pack + "},\"packs\":[" +
        QByteArray(pack).replace("{\"situations\"", "{\"kind\":\"video\",\"situations\"") + "]}");
    ASSERT_TRUE(file);
    EXPECT_EQ(file->kinds.keys(), QStringList{"image"});
    ASSERT_TRUE(file->packs);
    EXPECT_EQ(file->packs->at(0).kind, QStringLiteral("video"));
    EXPECT_TRUE(SituationsFile::decode(file->encode()));
    EXPECT_FALSE(SituationsFile::decode(R"({"version":1})"));
    EXPECT_FALSE(SituationsFile::decode(R"({"version":1,"kinds":{"image":{"situations":[]}}})"));

    EXPECT_TRUE(Library::Feed::decode(R"({"updated":"x","trends":[],"templates":[]})"));
    EXPECT_FALSE(Library::Feed::decode(R"({"updated":"x","trends":[]})"));
    EXPECT_FALSE(Library::Feed::decode(R"({"updated":1,"trends":[],"templates":[]})"));
}

class LibraryCatalogueTest : public CatalogueFixture {};

TEST_F(LibraryCatalogueTest, WithoutAnUpdateTheTemplatesAreTheShippedOnes) {
    shipLibrary({templateOf("image", "B"), templateOf("email", "A"), templateOf("image", "C")});
    EXPECT_EQ(titles(Library::templates()), (QStringList{"B", "A", "C"}));
    EXPECT_EQ(titles(Library::templates(QStringLiteral("image"))), (QStringList{"B", "C"}));
    EXPECT_TRUE(
        Library::stamp(data() + QStringLiteral("/library-update.json")).endsWith(QStringLiteral("|0.0|-1")));
}

TEST_F(LibraryCatalogueTest, DownloadedTemplatesJoinWhenTheirEnglishTitleIsNew) {
    shipLibrary({templateOf("image", "Poster"), templateOf("email", "Caf\u00e9 menu")});
    Template changed = templateOf("video", "Poster", "a wholly different prompt");
    downloadLibrary({changed, templateOf("image", "poster"), templateOf("email", "Cafe\u0301 menu"),
                     templateOf("code", "New one"), templateOf("code", "New one", "again")});
    EXPECT_EQ(titles(Library::templates()),
              (QStringList{"Poster", "Caf\u00e9 menu", "poster", "New one", "New one"}));
}

TEST_F(LibraryCatalogueTest, AMissingOrBrokenSourceCountsAsEmpty) {
    downloadLibrary({templateOf("image", "Downloaded")});
    put(resources() + QStringLiteral("/Library.json"), R"({"version":1,"templates":[{"kind":"x"}]})");
    EXPECT_EQ(titles(Library::templates()), QStringList{"Downloaded"});

    Library::setResources(std::nullopt);
    EXPECT_EQ(titles(Library::templates()), QStringList{"Downloaded"});
    put(data() + QStringLiteral("/library-update.json"), "not json");
    EXPECT_TRUE(Library::templates().isEmpty());
}

TEST_F(LibraryCatalogueTest, DownloadedTrendsComeFirstAndReplaceShippedOnesById) {
    shipTrends({trendOf("s1", "2026-05-01"), trendOf("same", "2026-01-01"), trendOf("s2", "2026-06-01"),
                trendOf("s3", "2026-06-01"), trendOf("odd", "zzz")});
    Trend replacement = trendOf("same", "2020-01-01");
    replacement.hue = 7;
    downloadTrends({trendOf("d1", "2019-01-01"), replacement, trendOf("d2", "2021-12-31")});
    const QList<Trend> list = Library::trends();
    EXPECT_EQ(ids(list), (QStringList{"d2", "same", "d1", "odd", "s2", "s3", "s1"}));
    EXPECT_EQ(list[1].hue, 7);
}

TEST_F(LibraryCatalogueTest, AReaderThatMayWaitSeesAReplacedUpdateAtOnce) {
    shipLibrary({templateOf("image", "Shipped")});
    downloadLibrary({templateOf("image", "First")});
    EXPECT_EQ(titles(Library::templates()), (QStringList{"Shipped", "First"}));
    downloadLibrary({templateOf("image", "Second"), templateOf("image", "Third")});
    EXPECT_EQ(titles(Library::templates()), (QStringList{"Shipped", "Second", "Third"}));
    EXPECT_FALSE(Library::isReady());  // built right here, no warm-up involved
}

}  // namespace
