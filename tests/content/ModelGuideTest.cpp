#include "content/Library.h"
#include "content/ModelGuide.h"
#include "content/Pricing.h"
#include "content/StoreFile.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using Model = ModelGuideFile::Model;
using Kind = ModelGuide::Guidance::Kind;
using ModelGuide::Task;

const QString shippedFolder = QStringLiteral(ZV_SOURCE_RESOURCES);

Model model(const char* id, double cost, QStringList bestFor, std::optional<bool> isDefault = std::nullopt) {
    Model m;
    m.id = QString::fromLatin1(id);
    m.name = m.id.toUpper();
    m.aliases = {m.id};
    m.cost = cost;
    m.speed = QStringLiteral("fast");
    m.isDefault = isDefault;
    m.strengths = QStringLiteral("Strong at ") + m.id;
    m.bestFor = std::move(bestFor);
    return m;
}

ModelGuideFile::App app(const char* name, QStringList names, QList<Model> models) {
    ModelGuideFile::App a;
    a.app = QString::fromLatin1(name);
    a.names = std::move(names);
    a.where = QStringLiteral("Top menu.");
    a.models = std::move(models);
    return a;
}

class ModelGuideTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestEnvironment::reset();
        Library::setResources(shippedFolder);
        ModelGuide::setUpdateFile(std::nullopt);
        Pricing::setUpdateFile(std::nullopt);
    }
    void TearDown() override {
        ModelGuide::setUpdateFile(std::nullopt);
        Library::setResources(shippedFolder);
    }

    QString updatePath() const { return Library::folder() + QStringLiteral("/models-update.json"); }
    void writeUpdate(const QByteArray& bytes) {
        ASSERT_TRUE(StoreFile::write(updatePath(), bytes));
        ModelGuide::setUpdateFile(updatePath());
    }
    void useGuide(const QList<ModelGuideFile::App>& apps) {
        writeUpdate(QJsonDocument(ModelGuideFile{QStringLiteral("today"), apps}.toJson()).toJson());
    }
    // One test application whose current model is the first one given.
    void useModels(const QList<Model>& models) { useGuide({app("Test", {"testapp"}, models)}); }
};

TEST_F(ModelGuideTest, ShippedGuideReadsStrictlyAndIsComplete) {
    const std::optional<QByteArray> bytes = StoreFile::read(QDir(shippedFolder).filePath("Models.json"));
    ASSERT_TRUE(bytes);
    const std::optional<ModelGuideFile> guide = ModelGuideFile::fromJson(*bytes);
    ASSERT_TRUE(guide);
    ASSERT_FALSE(guide->apps.isEmpty());
    EXPECT_EQ(ModelGuide::table(), guide);

    const QRegularExpression latinDigit(QStringLiteral("[0-9]"));
    QSet<QString> ids;
    for (const ModelGuideFile::App& a : guide->apps) {
        SCOPED_TRACE(a.app.toStdString());
        EXPECT_FALSE(a.names.isEmpty());
        for (const QString& name : a.names)
            EXPECT_EQ(name, name.toLower());
        ASSERT_TRUE(a.where_ar);
        EXPECT_FALSE(a.where_ar->isEmpty());
        EXPECT_FALSE(a.models.isEmpty());
        int defaults = 0;
        for (const Model& m : a.models) {
            SCOPED_TRACE(m.id.toStdString());
            EXPECT_FALSE(ids.contains(m.id));
            ids.insert(m.id);
            defaults += m.isDefault.value_or(false);
            EXPECT_GT(m.cost, 0);
            EXPECT_FALSE(m.aliases.isEmpty());
            for (const QString& alias : m.aliases)
                EXPECT_EQ(alias, alias.toLower());
            for (const QString& task : m.bestFor)
                EXPECT_TRUE(ModelGuide::taskFromRaw(task)) << task.toStdString();
            ASSERT_TRUE(m.strengths_ar);
            EXPECT_FALSE(m.strengths_ar->isEmpty());
            EXPECT_FALSE(m.strengths.isEmpty());
        }
        EXPECT_EQ(defaults, 1);
    }
}

TEST_F(ModelGuideTest, ShippedGuideKnowsEveryPricedModelAndEveryTaskOfItsApps) {
    // The chat applications list the priced models with the same aliases, so
    // the guide and the cost estimate recognise the same labels.
    for (const ModelPrice& row : Pricing::bundled()) {
        const QString appName = row.vendor == u"anthropic" ? "Claude"
                                : row.vendor == u"openai"  ? "ChatGPT"
                                                           : "Gemini";
        const std::optional<ModelGuideFile::App> entry = ModelGuide::entry(appName);
        ASSERT_TRUE(entry) << appName.toStdString();
        const auto it = std::find_if(entry->models.begin(), entry->models.end(),
                                     [&](const Model& m) { return m.id == row.id; });
        ASSERT_NE(it, entry->models.end()) << row.id.toStdString();
        EXPECT_EQ(it->aliases, row.aliases) << row.id.toStdString();
        EXPECT_EQ(it->name, row.name);
        EXPECT_EQ(ModelGuide::current(appName, row.aliases.first())->id, row.id);
    }
    // Every application the kinds name has an entry with a model for each task
    // its requests can lead to, except what the application can't do at all.
    const QList<Task> chatTasks{Task::quick,  Task::writing,  Task::longDocument,
                                Task::coding, Task::planning, Task::pictures};
    const QList<Task> imageTasks{Task::imageText,   Task::imagePhoto, Task::imageArt,
                                 Task::imageVector, Task::imageQuick, Task::imageEdit};
    const QList<Task> videoTasks{Task::videoCinematic, Task::videoAudio, Task::videoQuick, Task::videoEdit};
    const QList<Task> musicTasks{Task::song, Task::instrumental};
    const QList<Task> voiceTasks{Task::voiceover, Task::voiceQuick};
    const std::vector<std::pair<const char*, QList<Task>>> apps{
        {"Claude", chatTasks},      {"ChatGPT", chatTasks},     {"Gemini", chatTasks},
        {"Midjourney", imageTasks}, {"Ideogram", imageTasks},   {"Flux", imageTasks},
        {"Leonardo", imageTasks},   {"Higgsfield", videoTasks}, {"Runway", videoTasks},
        {"Kling", videoTasks},      {"Veo", videoTasks},        {"Flow", videoTasks},
        {"Luma", videoTasks},       {"Pika", videoTasks},       {"Suno", musicTasks},
        {"Udio", musicTasks},       {"ElevenLabs", voiceTasks},
    };
    // Flow makes new clips only, and Luma's clips have no speech.
    const QSet<QString> cannot{"Veo/videoEdit", "Flow/videoEdit", "Luma/videoAudio"};
    for (const auto& [name, tasks] : apps) {
        const std::optional<ModelGuideFile::App> entry = ModelGuide::entry(name);
        ASSERT_TRUE(entry) << name;
        for (Task task : tasks) {
            const bool covered = std::any_of(entry->models.begin(), entry->models.end(), [&](const Model& m) {
                return m.bestFor.contains(ModelGuide::rawValue(task));
            });
            const QString key = QString::fromLatin1(name) + "/" + ModelGuide::rawValue(task);
            EXPECT_EQ(covered, !cannot.contains(key)) << key.toStdString();
        }
    }
}

TEST_F(ModelGuideTest, DownloadedGuideStandsInForTheShippedOneWhileItIsUsable) {
    const std::optional<ModelGuideFile> shipped = ModelGuide::table();
    ASSERT_TRUE(shipped);
    useGuide({app("Only", {"only"}, {model("one", 1, {})})});
    EXPECT_EQ(ModelGuide::table()->apps.size(), 1);
    EXPECT_FALSE(ModelGuide::entry("Claude"));

    for (
        const QByteArray& bytes : QList<QByteArray>{
            R"({"checked": "x", "apps": []})", "{", R"({"apps": []})",
            R"({"checked": "x", "apps": [{"app": "A", "names": ["a"], "where": "w", "models": [{"id": "m"}]}]})"}) {
        writeUpdate(bytes);
        EXPECT_EQ(ModelGuide::table(), shipped) << bytes.constData();
    }
    QFile::remove(updatePath());
    EXPECT_EQ(ModelGuide::table(), shipped);
}

TEST_F(ModelGuideTest, ShippedGuideIsKeptOnceReadAndRetriedUntilThen) {
    const QString folder = TestEnvironment::home() + QStringLiteral("/Resources");
    QDir().mkpath(folder);
    Library::setResources(folder);
    EXPECT_FALSE(ModelGuide::table());  // no file yet: nothing kept, tried again next time
    EXPECT_EQ(ModelGuide::whereToSwitch("Claude"), Pricing::howToSwitch("Claude", Lang::en));

    ASSERT_TRUE(StoreFile::write(folder + "/Models.json", R"({"checked": "x", "apps": []})"));
    ASSERT_TRUE(ModelGuide::table());
    EXPECT_TRUE(ModelGuide::table()->apps.isEmpty());  // an empty shipped guide is still the guide
    EXPECT_FALSE(ModelGuide::guide("Claude", "Opus", Task::coding));

    ASSERT_TRUE(StoreFile::write(folder + "/Models.json", "changed on disk"));
    EXPECT_TRUE(ModelGuide::table());  // kept from the first read

    Library::setResources(std::nullopt);
    EXPECT_FALSE(ModelGuide::table());
}

TEST_F(ModelGuideTest, EntriesAndTheCurrentModel) {
    Model pro = model("pro", 2, {});
    pro.aliases = {"pro", "pro max"};
    Model max = model("max", 3, {}, false);
    max.aliases = {"max"};
    Model base = model("base", 1, {}, true);
    base.aliases = {"base", "Pro"};  // capitals never match
    useGuide({app("First", {"studio"}, {pro, max, base}), app("Second", {"studio pro", "second"}, {max}),
              app("Empty", {"empty"}, {}), app("NoDefault", {"nodefault"}, {max, pro})});

    EXPECT_EQ(ModelGuide::entry("My Studio Pro")->app, "First");  // file order, not the longest name
    EXPECT_EQ(ModelGuide::entry("SECOND app")->app, "Second");
    EXPECT_FALSE(ModelGuide::entry("Elsewhere"));

    struct Case {
        const char* app;
        std::optional<QString> label;
        std::optional<QString> id;
    };
    const std::vector<Case> cases{
        {"studio", "Pro Max", "pro"},                                     // "pro max" is longer than "max"
        {"studio", "MAX", "max"},         {"studio", "Turbo", "base"},    // no alias: the default
        {"studio", std::nullopt, "base"}, {"nodefault", "Turbo", "max"},  // no default: the first
        {"empty", "Pro", std::nullopt},   {"nowhere", "Pro", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<Model> m = ModelGuide::current(c.app, c.label);
        EXPECT_EQ(m ? std::optional<QString>(m->id) : std::nullopt, c.id)
            << c.app << " / " << c.label.value_or("<none>").toStdString();
    }
}

TEST_F(ModelGuideTest, KindOfAnApplication) {
    const std::vector<std::pair<const char*, const char*>> cases{
        {"Runway Gen", "video"},      {"ElevenLabs", "voice"},      {"ChatGPT", "chat"},
        {"Workflow Studio", "video"}, {"Midjourney", "image"},      {"Suno", "music"},
        {"Google Veo", "video"},      {"FLUX playground", "image"}, {"Udio", "music"},
        {"Claude", "chat"},           {"Kling and Suno", "video"},
    };
    for (const auto& [name, kind] : cases)
        EXPECT_EQ(ModelGuide::kind(name), kind) << name;
}

TEST_F(ModelGuideTest, TaskOfARequest) {
    const QString z = QStringLiteral("z");
    struct Case {
        const char* app;
        QString message;
        QString reply;
        Task task;
    };
    const std::vector<Case> cases{
        {"Runway", "make her talking to camera", "", Task::videoAudio},
        {"Runway", "remake this clip with a new voice", "", Task::videoEdit},
        {"Runway", "a short clip of waves", "", Task::videoAudio},  // "clip" holds "lip"
        {"Runway", "a rough cut", "", Task::videoQuick},
        {"Runway", "a dragon over mountains", "", Task::videoCinematic},
        {"Runway", "a dragon", z.repeated(399) + " sound", Task::videoCinematic},  // beyond 400 characters
        {"Runway", "a dragon", z.repeated(394) + " sound", Task::videoAudio},
        {"Midjourney", "logo with text", "", Task::imageVector},
        {"Midjourney", "a poster", "", Task::imageText},
        {"Midjourney", "Remove the background", "", Task::imageEdit},
        {"Midjourney", "a portrait in window light", "", Task::imagePhoto},
        {"Midjourney", "some ideas for a mascot", "", Task::imageQuick},
        {"Midjourney", "a castle in watercolour", "", Task::imageArt},
        {"Midjourney", QStringLiteral("شعار لمقهى"), "", Task::imageVector},
        {"Suno", "a chill beat", "", Task::instrumental},
        {"Suno", "a love song", "", Task::song},
        {"ElevenLabs", "read my audiobook", "", Task::voiceQuick},
        {"ElevenLabs", "a dramatic trailer voice", "", Task::voiceover},
        {"ChatGPT", "fix this error", "", Task::coding},
        {"ChatGPT", "hi", "", Task::quick},
        {"ChatGPT", "draw me a logo", "", Task::pictures},
        {"ChatGPT", "hello", z.repeated(12001), Task::longDocument},  // the whole reply counts for chats
    };
    for (const Case& c : cases)
        EXPECT_EQ(ModelGuide::task(c.app, c.message, c.reply), c.task)
            << c.app << ": " << c.message.toStdString() << " -> "
            << ModelGuide::rawValue(c.task).toStdString();
}

TEST_F(ModelGuideTest, GuidanceComparesCostsWithinTheApplication) {
    struct Case {
        QList<Model> models;  // the first is the current one
        Task task;
        Lang lang;
        Kind kind;
        std::optional<QString> to;
        QString line;
    };
    const QStringList writing{"writing"};
    const std::vector<Case> cases{
        {{model("a", 1, writing), model("b", 0.45, writing)},
         Task::writing,
         Lang::en,
         Kind::cheaper,
         "b",
         "B does writing as well, at about under half of the cost."},
        {{model("a", 1, writing), model("b", 0.45, writing), model("c", 0.2, writing)},
         Task::writing,
         Lang::ar,
         Kind::cheaper,
         "c",
         "C يؤدي الكتابة بالجودة نفسها، بنحو خُمس التكلفة."},
        {{model("a", 1, writing), model("b", 0.46, writing)},
         Task::writing,
         Lang::en,
         Kind::right,
         std::nullopt,
         "Right model for writing."},
        {{model("a", 1, writing), model("b", 0.46, writing)},
         Task::writing,
         Lang::ar,
         Kind::right,
         std::nullopt,
         "النموذج المناسب لـالكتابة."},
        {{model("a", 1, {}), model("b", 1.15, writing)},
         Task::writing,
         Lang::en,
         Kind::cheaper,
         "b",
         "Switch to B: better for writing, at the same cost or less."},
        {{model("a", 1, {}), model("b", 1.15, writing)},
         Task::writing,
         Lang::ar,
         Kind::cheaper,
         "b",
         "انتقل إلى B: أفضل في الكتابة وبتكلفة مماثلة أو أقل."},
        {{model("a", 1, {}), model("b", 1.16, writing)},
         Task::writing,
         Lang::en,
         Kind::upgrade,
         "b",
         "Switch to B: about 1.2× the cost, better for writing."},
        {{model("a", 1, {}), model("b", 2.5, writing)},
         Task::writing,
         Lang::ar,
         Kind::upgrade,
         "b",
         "انتقل إلى B: نحو 3× التكلفة، وأفضل في الكتابة."},
        {{model("a", 1, {}), model("b", 1.9, writing), model("c", 4, writing)},
         Task::writing,
         Lang::en,
         Kind::upgrade,
         "b",
         "Switch to B: about 2× the cost, better for writing."},
        {{model("a", 1, {}), model("b", 0.3, writing)},
         Task::writing,
         Lang::en,
         Kind::cheaper,
         "b",
         "B does writing as well, at about a third of the cost."},
        {{model("a", 0, {}), model("b", 0.05, writing)},
         Task::writing,
         Lang::en,
         Kind::upgrade,
         "b",
         "Switch to B: about 5× the cost, better for writing."},
        // Nothing fits: the dearest model, and the current one when it is the dearest.
        {{model("a", 1, {}), model("b", 2, {}), model("c", 2, {})},
         Task::coding,
         Lang::en,
         Kind::upgrade,
         "b",
         "Switch to B: about 2× the cost, better for code."},
        {{model("a", 3, {}), model("b", 2, {})},
         Task::coding,
         Lang::en,
         Kind::right,
         std::nullopt,
         "Right model for this."},
        {{model("a", 3, {}), model("b", 2, {})},
         Task::coding,
         Lang::ar,
         Kind::right,
         std::nullopt,
         "النموذج المناسب هنا."},
        // A model that costs nothing is never advised as its own cheaper replacement.
        {{model("a", 0, writing)},
         Task::writing,
         Lang::en,
         Kind::right,
         std::nullopt,
         "Right model for writing."},
    };
    for (const Case& c : cases) {
        useModels(c.models);
        const std::optional<ModelGuide::Guidance> g = ModelGuide::guide("testapp", "a", c.task, c.lang);
        ASSERT_TRUE(g);
        EXPECT_EQ(g->kind, c.kind) << c.line.toStdString();
        EXPECT_EQ(g->to ? std::optional<QString>(g->to->id) : std::nullopt, c.to) << c.line.toStdString();
        EXPECT_EQ(g->line, c.line);
        EXPECT_EQ(g->current, c.models.first());
        EXPECT_EQ(g->task, c.task);
    }
    EXPECT_FALSE(ModelGuide::guide("Unknown app", "a", Task::writing));
}

TEST_F(ModelGuideTest, ShareWords) {
    const std::vector<std::tuple<double, const char*, const char*>> cases{
        {0.07, "a small fraction", "جزء صغير من"},
        {0.22, "a fifth", "خُمس"},
        {0.36, "a third", "ثلث"},
        {0.45, "under half", "أقل من نصف"},
        {0.0, "a small fraction", "جزء صغير من"},
        {std::nan(""), "under half", "أقل من نصف"},
    };
    for (const auto& [share, en, ar] : cases) {
        EXPECT_EQ(ModelGuide::shareWords(share, Lang::en), QString::fromUtf8(en)) << share;
        EXPECT_EQ(ModelGuide::shareWords(share, Lang::ar), QString::fromUtf8(ar)) << share;
    }
}

TEST_F(ModelGuideTest, WhereToSwitchAndStrengthsInEitherLanguage) {
    ModelGuideFile::App withArabic = app("Arabic", {"arabic"}, {model("a", 1, {})});
    withArabic.where_ar = QStringLiteral("القائمة في الأعلى.");
    withArabic.models.first().strengths_ar = QString();
    useGuide({app("Plain", {"plain"}, {model("a", 1, {})}), withArabic});
    EXPECT_EQ(ModelGuide::whereToSwitch("Plain", Lang::ar), "Top menu.");
    EXPECT_EQ(ModelGuide::whereToSwitch("Arabic", Lang::ar), QStringLiteral("القائمة في الأعلى."));
    EXPECT_EQ(ModelGuide::whereToSwitch("Arabic", Lang::en), "Top menu.");
    EXPECT_EQ(ModelGuide::whereToSwitch("Perplexity", Lang::ar),
              Pricing::howToSwitch("Perplexity", Lang::ar));

    EXPECT_EQ(ModelGuide::current("plain", std::nullopt)->says(Lang::ar), "Strong at a");
    EXPECT_EQ(ModelGuide::current("arabic", std::nullopt)->says(Lang::ar), "");  // present, even when empty
    EXPECT_EQ(ModelGuide::current("arabic", std::nullopt)->says(Lang::en), "Strong at a");
}

TEST_F(ModelGuideTest, TaskWordsAndRawValues) {
    ASSERT_EQ(ModelGuide::allTasks().size(), 20);
    for (Task task : ModelGuide::allTasks()) {
        EXPECT_EQ(ModelGuide::taskFromRaw(ModelGuide::rawValue(task)), task);
        EXPECT_FALSE(ModelGuide::says(task, Lang::en).isEmpty());
        EXPECT_FALSE(ModelGuide::says(task, Lang::ar).isEmpty());
    }
    EXPECT_FALSE(ModelGuide::taskFromRaw("Quick"));
    EXPECT_EQ(ModelGuide::says(Task::imageVector, Lang::ar), QStringLiteral("الشعارات وSVG"));
}

}  // namespace
