#include "CatalogueFixture.h"

#include "content/LibraryFeed.h"
#include "content/ModelGuideFile.h"
#include "content/Pricing.h"
#include "support/StubHttpServer.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <qcoro/qcorotask.h>

namespace {

using Response = StubHttpServer::Response;

Response ok(const QByteArray& body) {
    Response r;
    r.body = body;
    return r;
}

Response status(int code, const QByteArray& body = "{}") {
    Response r;
    r.status = code;
    r.body = body;
    return r;
}

Response refused() {
    Response r;
    r.refuse = true;
    return r;
}

Response dropped(const QByteArray& body) {
    Response r;
    r.body = body;
    r.dropAfterBytes = int(body.size() / 2);
    return r;
}

QByteArray feed(const QList<Trend>& trends, const QList<Template>& templates,
                const QString& updated = QStringLiteral("2026-07-01T10:00:00Z")) {
    QJsonArray trendList;
    for (const Trend& t : trends)
        trendList.append(t.toJson());
    QJsonArray templateList;
    for (const Template& t : templates)
        templateList.append(t.toJson());
    return QJsonDocument(
               QJsonObject{{"updated", updated}, {"trends", trendList}, {"templates", templateList}})
        .toJson(QJsonDocument::Compact);
}

QByteArray prices(int models) {
    Pricing::PriceFile file;
    file.checked = QStringLiteral("2026-07-01");
    for (int i = 0; i < models; ++i) {
        ModelPrice row;
        row.id = QStringLiteral("model-%1").arg(i);
        row.name = QStringLiteral("Model %1").arg(i);
        row.vendor = QStringLiteral("openai");
        row.input = 1;
        row.output = 2;
        row.aliases = {QStringLiteral("model")};
        file.models.append(row);
    }
    return QJsonDocument(file.toJson()).toJson(QJsonDocument::Compact);
}

QByteArray guide(int apps) {
    ModelGuideFile file;
    file.checked = QStringLiteral("2026-07-01");
    for (int i = 0; i < apps; ++i) {
        ModelGuideFile::App app;
        app.app = QStringLiteral("App %1").arg(i);
        app.names = {QStringLiteral("app")};
        app.where = QStringLiteral("top left");
        ModelGuideFile::Model model;
        model.id = QStringLiteral("m");
        model.name = QStringLiteral("M");
        model.speed = QStringLiteral("fast");
        model.strengths = QStringLiteral("all");
        app.models = {model};
        file.apps.append(app);
    }
    return QJsonDocument(file.toJson()).toJson(QJsonDocument::Compact);
}

class ContentUpdateTest : public CatalogueFixture {
protected:
    StubHttpServer server;
    const QDateTime now = QDateTime::fromSecsSinceEpoch(1'800'000'000);

    void SetUp() override {
        CatalogueFixture::SetUp();
        ASSERT_TRUE(ModelGuideFile::fromJson(guide(1)));
        ASSERT_TRUE(Pricing::PriceFile::fromJson(prices(1)));
        serve("/api/prompts/feed", {ok(feed({trendOf("t1", "2026-07-01")}, {templateOf("image", "New")}))});
        serve("/api/prompts/brain", {ok(R"({"pack":1})")});
        serve("/api/prompts/prices", {ok(prices(2))});
        serve("/api/prompts/models", {ok(guide(1))});
        Library::setBrainCheck({});
    }

    void TearDown() override {
        Library::setBrainCheck({});
        CatalogueFixture::TearDown();
    }

    void serve(const QByteArray& path, QList<Response> responses) {
        server.route("GET", path, std::move(responses));
    }

    bool update(bool includeBrain = true) {
        return QCoro::waitFor(Library::update(server.url().toString(), now, includeBrain));
    }

    QString file(const QString& name) const { return data() + u'/' + name; }
    std::optional<QByteArray> stored(const QString& name) const { return StoreFile::read(file(name)); }

    QStringList paths() const {
        QStringList out;
        for (const auto& request : server.requests())
            out << QString::fromUtf8(request.path);
        return out;
    }
};

TEST_F(ContentUpdateTest, AnAcceptedFeedIsStoredWithEveryCheckedCatalogue) {
    Library::setBrainCheck([](const QByteArray& body) { return body.contains("pack"); });
    ASSERT_TRUE(update());
    EXPECT_EQ(paths(), (QStringList{"/api/prompts/feed", "/api/prompts/brain", "/api/prompts/prices",
                                    "/api/prompts/models"}));
    for (const auto& request : server.requests()) {
        EXPECT_EQ(request.method, "GET");
        EXPECT_FALSE(request.headers.contains("authorization"));
        EXPECT_TRUE(request.body.isEmpty());
    }

    const auto trends = TrendsFile::decode(stored("trends-update.json").value_or(""));
    ASSERT_TRUE(trends);
    EXPECT_EQ(trends->updated, QStringLiteral("2026-07-01T10:00:00Z"));
    EXPECT_EQ(trends->items, QList<Trend>{trendOf("t1", "2026-07-01")});
    const auto library = LibraryFile::decode(stored("library-update.json").value_or(""));
    ASSERT_TRUE(library);
    EXPECT_EQ(library->version, 1);
    EXPECT_EQ(library->templates, QList<Template>{templateOf("image", "New")});
    EXPECT_EQ(stored("brain-update.json"), QByteArray(R"({"pack":1})"));
    EXPECT_EQ(stored("prices-update.json"), prices(2));
    EXPECT_EQ(stored("models-update.json"), guide(1));
    EXPECT_EQ(stored("last-update.txt"), QByteArray("1800000000.0"));

    // The library picks the download up by itself.
    EXPECT_EQ(ids(Library::trends()), QStringList{"t1"});
    EXPECT_EQ(titles(Library::templates()), QStringList{"New"});
}

TEST_F(ContentUpdateTest, TheSixHourGate) {
    struct Case {
        QByteArray last;
        bool runs;
    } cases[] = {
        {"1799978401", false},                            // 21599 s ago
        {"1799978400", true},                             // exactly 21600 s ago
        {"1799978400.5", false}, {"1800000100", false},   // in the future
        {"+1799990000", false},  {"1799990000\n", true},  // a trailing line break does not parse
        {" 1799990000", true},   {"soon", true},         {"", true},
    };
    for (const Case& c : cases) {
        put(file("last-update.txt"), c.last);
        const int before = server.requestCount();
        EXPECT_EQ(update(), c.runs) << c.last.constData();
        EXPECT_EQ(server.requestCount() > before, c.runs) << c.last.constData();
    }
    QFile::remove(file("last-update.txt"));
    EXPECT_TRUE(update());
}

TEST_F(ContentUpdateTest, AFailedFeedWritesNothingAndKeepsTheOldFiles) {
    put(file("library-update.json"), "old library");
    put(file("trends-update.json"), "old trends");
    const QByteArray body = feed({trendOf("t1", "2026-07-01")}, {templateOf("image", "New")});
    struct Case {
        const char* name;
        Response response;
    } cases[] = {
        {"status 404", status(404, body)},
        {"status 500", status(500, body)},
        {"not a feed", ok(R"({"updated":"x","trends":[]})")},
        {"a bad trend", ok(QByteArray(body).replace("\"hue\":200", "\"hue\":\"red\""))},
        {"refused", refused()},
        {"dropped", dropped(body)},
        {"too long", ok(R"({"updated":")" + QByteArray(Library::downloadLimit, 'x') +
                        R"(","trends":[],"templates":[]})")},
    };
    for (const Case& c : cases) {
        serve("/api/prompts/feed", {c.response});
        const int before = server.requestCount();
        EXPECT_FALSE(update()) << c.name;
        EXPECT_GT(server.requestCount(), before) << c.name;
        for (const QString& path : paths().mid(before))
            EXPECT_EQ(path, "/api/prompts/feed") << c.name << ": nothing after the feed";
        EXPECT_EQ(stored("library-update.json"), QByteArray("old library")) << c.name;
        EXPECT_EQ(stored("trends-update.json"), QByteArray("old trends")) << c.name;
        EXPECT_FALSE(QFile::exists(file("last-update.txt"))) << c.name;
    }
}

TEST_F(ContentUpdateTest, AnEmptyFeedStillReplacesTheLists) {
    downloadLibrary({templateOf("image", "Old")});
    serve("/api/prompts/feed", {ok(feed({}, {}))});
    EXPECT_TRUE(update());
    EXPECT_EQ(LibraryFile::decode(*stored("library-update.json"))->templates.size(), 0);
    EXPECT_EQ(TrendsFile::decode(*stored("trends-update.json"))->items.size(), 0);
    EXPECT_TRUE(stored("last-update.txt"));
}

TEST_F(ContentUpdateTest, OtherCataloguesAreStoredOnlyWhenTheyPassTheirCheck) {
    put(file("brain-update.json"), "old brain");
    put(file("prices-update.json"), "old prices");
    put(file("models-update.json"), "old models");
    struct Case {
        const char* name;
        Response brain, prices, models;
        bool brainAccepted;
    } cases[] = {
        {"empty tables", ok(R"({"pack":1})"), ok(prices(0)), ok(guide(0)), false},
        {"not documents", ok("[]"), ok(R"({"checked":"x"})"), ok("<html>"), false},
        {"statuses", status(500, R"({"pack":1})"), status(404, prices(3)), status(401, guide(2)), true},
        {"refused and dropped", refused(), dropped(prices(3)), refused(), true},
    };
    for (const Case& c : cases) {
        Library::setBrainCheck([&c](const QByteArray&) { return c.brainAccepted; });
        serve("/api/prompts/brain", {c.brain});
        serve("/api/prompts/prices", {c.prices});
        serve("/api/prompts/models", {c.models});
        QFile::remove(file("last-update.txt"));
        EXPECT_TRUE(update()) << c.name;
        EXPECT_EQ(paths().mid(paths().size() - 3),
                  (QStringList{"/api/prompts/brain", "/api/prompts/prices", "/api/prompts/models"}))
            << c.name;
        EXPECT_EQ(stored("brain-update.json"), QByteArray("old brain")) << c.name;
        EXPECT_EQ(stored("prices-update.json"), QByteArray("old prices")) << c.name;
        EXPECT_EQ(stored("models-update.json"), QByteArray("old models")) << c.name;
    }
}

TEST_F(ContentUpdateTest, TheKnowledgePackNeedsTheCoachsConsent) {
    EXPECT_TRUE(update(false));
    EXPECT_FALSE(paths().contains("/api/prompts/brain"));

    QFile::remove(file("last-update.txt"));
    EXPECT_TRUE(update(true));  // asked for, but nobody can check it
    EXPECT_TRUE(paths().contains("/api/prompts/brain"));
    EXPECT_FALSE(stored("brain-update.json"));

    QFile::remove(file("last-update.txt"));
    Library::setBrainCheck([](const QByteArray& body) { return body == R"({"pack":1})"; });
    EXPECT_TRUE(update(true));
    EXPECT_EQ(stored("brain-update.json"), QByteArray(R"({"pack":1})"));
}

TEST_F(ContentUpdateTest, AnUnusableBaseAddressDownloadsNothing) {
    for (const QString& base : {QString(), QStringLiteral("not an address"), QStringLiteral("http://")}) {
        EXPECT_FALSE(QCoro::waitFor(Library::update(base, now, true))) << base.toStdString();
    }
    EXPECT_EQ(server.requestCount(), 0);
}

}  // namespace
