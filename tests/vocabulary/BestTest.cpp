#include "platform/defaults/Defaults.h"
#include "platform/workspace/fake/FakeWorkspace.h"
#include "support/TestEnvironment.h"
#include "vocabulary/Best.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSet>

namespace {

QString jobId(const QString& text) {
    const std::optional<Job> job = Best::job(text);
    return job ? job->id : QStringLiteral("-");
}

bool hasLatinDigit(const QString& text) {
    for (QChar c : text)
        if (c >= u'0' && c <= u'9')
            return true;
    return false;
}

}  // namespace

TEST(BestTest, JobOfAText) {
    struct Case {
        const char* text;
        const char* job;
    };
    const Case cases[] = {
        {"make a music video for my song", "song"},  // the song job comes before the video job
        {"two logos for my cafe", "image"},          // plural
        {"a logo-maker", "-"},                       // the hyphen joins the words
        {"website bug", "code"},
        {"a blog post", "writing"},
        {"A VOICE-OVER, for my ad!", "voice"},
        {"Read aloud: the intro", "voice"},  // a phrase, capitals and punctuation aside
        {"a selfie as a knight", "me"},
        {"a photo of me at the beach", "me"},
        {"pitch\tdeck", "deck"},
        {"the latest\nnews", "research"},
        {"applesauce recipe", "-"},  // keywords are whole words
        {"أريد أغنية لعيد ميلاد", "song"},
        {"الأغنية", "-"},  // an attached prefix stops an Arabic keyword
        {"عرض تقديمي للمستثمرين", "deck"},
        {"", "-"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(jobId(QString::fromUtf8(c.text)), QString::fromLatin1(c.job)) << c.text;
}

TEST(BestTest, JobTableIsWellFormed) {
    QSet<QString> ids;
    for (const Job& job : Best::jobs()) {
        const std::string at = job.id.toStdString();
        EXPECT_FALSE(ids.contains(job.id)) << at;
        ids.insert(job.id);
        EXPECT_FALSE(job.name.en.isEmpty()) << at;
        EXPECT_FALSE(job.name.ar.isEmpty()) << at;
        EXPECT_FALSE(job.best.isEmpty()) << at;
        for (const Job::Pick& pick : job.best) {
            EXPECT_NE(pick.tool, Target::any) << at;
            EXPECT_FALSE(pick.why.en.isEmpty()) << at;
            EXPECT_FALSE(pick.why.ar.isEmpty()) << at;
            EXPECT_FALSE(hasLatinDigit(pick.why.ar)) << at;
        }
        for (const QString& word : job.words) {
            EXPECT_EQ(word, word.toLower()) << at;
            // Every keyword can be found by the job test itself.
            EXPECT_TRUE(Best::job(word).has_value()) << at << " " << word.toStdString();
        }
    }
    EXPECT_EQ(ids.size(), 10);
}

TEST(BestTest, RankingsBetterAndStrength) {
    // Which tools lead, and which follow, for a few jobs.
    struct Case {
        const char* text;
        const char* job;
        Target first;
        Target second;  // any: the job has one tool
    };
    const Case cases[] = {
        {"a pitch deck", "deck", Target::claude, Target::chatGPT},
        {"lyrics for a jingle", "song", Target::suno, Target::udio},
        {"narration for my app", "voice", Target::elevenlabs, Target::any},
        {"a trailer", "video", Target::higgsfield, Target::kling},
        {"a dashboard of my sales figures", "data", Target::chatGPT, Target::claude},
    };
    for (const Case& c : cases) {
        const std::optional<Best::Ranked> ranked = Best::ranked(c.text);
        ASSERT_TRUE(ranked.has_value()) << c.text;
        EXPECT_EQ(ranked->job.id, QLatin1String(c.job)) << c.text;
        EXPECT_EQ(ranked->tools, ranked->job.best) << c.text;
        EXPECT_EQ(ranked->tools.first().tool, c.first) << c.text;
        if (c.second != Target::any) {
            EXPECT_EQ(ranked->tools.at(1).tool, c.second) << c.text;
        } else {
            EXPECT_EQ(ranked->tools.size(), 1) << c.text;
        }
    }
    EXPECT_FALSE(Best::ranked("hello there").has_value());

    const QString deck = QStringLiteral("a pitch deck");
    EXPECT_FALSE(Best::better(Target::claude, deck).has_value());  // Claude already leads
    const std::optional<Best::Better> better = Best::better(Target::chatGPT, deck);
    ASSERT_TRUE(better.has_value());
    EXPECT_EQ(better->job.id, QStringLiteral("deck"));
    EXPECT_EQ(better->tool, Target::claude);
    EXPECT_EQ(better->why.en, QStringLiteral("The story, structure and every slide's words"));
    EXPECT_EQ(Best::better(Target::midjourney, deck)->tool, Target::claude);
    EXPECT_FALSE(Best::better(Target::chatGPT, "hello there").has_value());

    const std::optional<Best::Strength> strength = Best::strength(Target::chatGPT, deck);
    ASSERT_TRUE(strength.has_value());
    EXPECT_EQ(strength->why.en, QStringLiteral("Slides with pictures, as a file"));
    EXPECT_FALSE(Best::strength(Target::midjourney, deck).has_value());
    EXPECT_FALSE(Best::strength(Target::claude, "hello there").has_value());
}

TEST(BestTest, HiggsfieldModelForAText) {
    struct Case {
        const char* text;
        const char* model;
        const char* why;  // checked when given
    };
    const Case cases[] = {
        {"a cinematic trailer clip", "Cinema Studio Video 3.0", "The most cinematic video"},
        {"a product ad video", "Marketing Studio", nullptr},
        {"a 10 seconds clip", "Seedance 2.0", nullptr},
        {"a talking face video", "Minimax Hailuo", nullptr},
        {"my selfie as a painting", "Nano Banana Pro", "Edits your photo and keeps your face"},
        {"a poster with text", "GPT Image 2", nullptr},
        {"a product shot on marble", "Marketing Studio Image", nullptr},
        {"concept art of a castle", "Cinema Studio Image 2.5", nullptr},
        {"a portrait in the rain", "Soul 2.0", nullptr},
        {"a landscape", "Nano Banana Pro", "Top quality for most pictures"},
        {"فيديو لمنتجي", "Seedance 2.0", nullptr},
        {"A CINEMATIC FILM STILL", "Cinema Studio Image 2.5", nullptr},
    };
    for (const Case& c : cases) {
        const Best::Model model = Best::higgsfieldModel(QString::fromUtf8(c.text));
        EXPECT_EQ(model.name, QLatin1String(c.model)) << c.text;
        EXPECT_TRUE(Best::higgsfieldModels().contains(model.name)) << c.text;
        EXPECT_FALSE(model.why.ar.isEmpty()) << c.text;
        if (c.why) {
            EXPECT_EQ(model.why.en, QLatin1String(c.why)) << c.text;
        }
    }
    EXPECT_EQ(Best::higgsfieldModel("a cinematic trailer clip").why.ar,
              QStringLiteral("أكثر الفيديو سينمائية"));
}

TEST(BestTest, AttachmentATextAsksFor) {
    using Best::Need;
    struct Case {
        const char* text;
        std::optional<Need> need;
    };
    const Case cases[] = {
        {"attach my product photo", Need::product},  // stops at the first listed word
        {"attach my photographer's menu", Need::menu},
        {"use my logo", Need::logo},
        {"this video", Need::video},
        {"edit these clips from this clip", Need::video},
        {"Turn My Selfie into a cartoon", Need::photo},
        {"[your headshots] as avatars", Need::photo},
        {"my sales data", std::nullopt},  // data needs a word of attaching
        {"upload my sales data", Need::document},
        {"summarise this pdf", Need::document},
        {"this report, pasted below", Need::document},
        {"write a report", std::nullopt},
        {"a logo for my cafe", std::nullopt},
        {"أرفق قائمة الطعام", Need::menu},
        {"صورتي مع شعار الشركة", Need::logo},
        {"حسّن صورتي", Need::photo},
        {"أرفق ملف البيانات", std::nullopt},
        {"أرفق ملف البيانات excel", Need::document},
        {"", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Best::need(QString::fromUtf8(c.text)), c.need) << c.text;
}

TEST(BestTest, NeedsByRawValue) {
    for (Best::Need need : {Best::Need::photo, Best::Need::menu, Best::Need::logo, Best::Need::product,
                            Best::Need::video, Best::Need::document}) {
        EXPECT_EQ(Best::needFromRaw(Best::rawValue(need)), need);
        EXPECT_FALSE(Best::title(need).ar.isEmpty());
        EXPECT_FALSE(Best::explain(need).ar.isEmpty());
        EXPECT_FALSE(Best::symbol(need).isEmpty());
    }
    EXPECT_EQ(Best::rawValue(Best::Need::document), QStringLiteral("document"));
    EXPECT_FALSE(Best::needFromRaw("Photo").has_value());
    EXPECT_FALSE(Best::needFromRaw("").has_value());
}

TEST(BestTest, PagesOfTools) {
    // Tools without a page of their own; every other page is a secure web address.
    const QSet<Target> none{Target::any,      Target::copilot, Target::grok,
                            Target::deepseek, Target::metaAI,  Target::leChat};
    for (Target tool : Targets::all()) {
        const std::optional<QUrl> url = Best::writeURL(tool);
        EXPECT_EQ(url.has_value(), !none.contains(tool)) << rawValue(tool).toStdString();
        if (url) {
            EXPECT_EQ(url->scheme(), QStringLiteral("https")) << rawValue(tool).toStdString();
        }
        if (tool != Target::higgsfield && tool != Target::elevenlabs) {
            EXPECT_EQ(Best::page(tool, "a 10 seconds clip"), url) << rawValue(tool).toStdString();
        }
    }
    EXPECT_EQ(Best::writeURL(Target::veo), Best::writeURL(Target::gemini));

    struct Case {
        Target tool;
        const char* text;
        const char* path;
    };
    const Case cases[] = {
        {Target::claude, "", "/new"},
        {Target::midjourney, "", "/imagine"},
        {Target::suno, "", "/create"},
        {Target::udio, "", "/create"},
        {Target::higgsfield, "a 10 seconds clip", "/seedance"},
        {Target::higgsfield, "a product campaign photo", "/marketing-studio"},
        {Target::higgsfield, "a product ad video", "/marketing-studio"},
        {Target::higgsfield, "a cinematic film clip", "/ai-video"},
        {Target::higgsfield, "a portrait", "/ai-image"},
        {Target::elevenlabs, "anything", "/app/speech-synthesis/text-to-speech"},
    };
    for (const Case& c : cases) {
        const std::optional<QUrl> url = Best::page(c.tool, c.text);
        ASSERT_TRUE(url.has_value()) << c.text;
        EXPECT_EQ(url->path(), QLatin1String(c.path)) << c.text;
    }
    EXPECT_EQ(Best::page(Target::higgsfield, "x")->host(), Best::writeURL(Target::higgsfield)->host());
    EXPECT_EQ(Best::writeURL(Target::elevenlabs)->path(), QStringLiteral("/app/speech-synthesis"));
}

namespace {

class BestOpenTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto fake = std::make_unique<FakeWorkspace>();
        workspace = fake.get();
        Workspace::install(std::move(fake));
    }
    void TearDown() override { Workspace::install(std::make_unique<FakeWorkspace>()); }

    FakeWorkspace* workspace = nullptr;
};

using Lookup = FakeWorkspace::Lookup;

}  // namespace

TEST_F(BestOpenTest, InstalledApplicationWinsOverThePage) {
    workspace->addApplication("Claude", "/apps/claude.desktop");
    Best::open(Target::claude, "a pitch deck");
    EXPECT_EQ(workspace->lookups,
              (QList<Lookup>{{"com.anthropic.claudefordesktop", {"Claude", "claude-desktop"}}}));
    EXPECT_EQ(workspace->launched, QStringList{"/apps/claude.desktop"});
    EXPECT_TRUE(workspace->openedURLs.isEmpty());
}

TEST_F(BestOpenTest, ChatGPTTriesBothApplicationsThenThePage) {
    const QList<Lookup> both{{"com.openai.chat", {"ChatGPT"}}, {"com.openai.codex", {"Codex"}}};
    Best::open(Target::chatGPT, "x");
    EXPECT_EQ(workspace->lookups, both);
    EXPECT_TRUE(workspace->launched.isEmpty());
    EXPECT_EQ(workspace->openedURLs, QList<QUrl>{*Best::writeURL(Target::chatGPT)});

    workspace->lookups.clear();
    workspace->addApplication("com.openai.codex", "/apps/codex.desktop");
    EXPECT_EQ(Best::installedApp(Target::chatGPT), QStringLiteral("/apps/codex.desktop"));
    EXPECT_EQ(workspace->lookups, both);
}

TEST_F(BestOpenTest, OtherToolsOpenTheirPageForTheText) {
    workspace->addApplication("Higgsfield", "/apps/higgsfield.desktop");  // not an application the tool has
    Best::open(Target::higgsfield, "a 10 seconds clip");
    Best::open(Target::copilot, "anything");  // no application, no page: nothing
    EXPECT_TRUE(workspace->lookups.isEmpty());
    EXPECT_TRUE(workspace->launched.isEmpty());
    EXPECT_EQ(workspace->openedURLs, QList<QUrl>{*Best::page(Target::higgsfield, "a 10 seconds clip")});
    EXPECT_FALSE(Best::installedApp(Target::perplexity).has_value());
}

namespace {

const QString checkedKey = QStringLiteral("connections.checked");
const QString listKey = QStringLiteral("connections.chatgpt");

class ConnectedTest : public ::testing::Test {
protected:
    void SetUp() override { TestEnvironment::reset(); }

    static void writeConfig(const QString& text) {
        const QString folder = TestEnvironment::home() + "/.codex";
        QDir().mkpath(folder);
        QFile file(folder + "/config.toml");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.toUtf8());
    }

    // Reads the defaults back from their file, as the next launch would.
    static void reopenDefaults() {
        Defaults& defaults = Defaults::standard();
        defaults.sync();
        static int copies = 0;
        const QString copy = TestEnvironment::home() + QStringLiteral("/defaults-%1.ini").arg(++copies);
        ASSERT_TRUE(QFile::copy(defaults.filePath(), copy));
        defaults.useFile(copy);
    }

    static QStringList stored() { return Defaults::standard().value(listKey).toStringList(); }
};

}  // namespace

TEST_F(ConnectedTest, ReadsTheAgentConfigurationOnce) {
    writeConfig(
        "[mcp_servers.\"Claude.ai\"]\nurl = \"x\"\n[tools]\n\"CHATGPT.apps\" = true\nleonardo = \"\"\n"
        "\"elevenlabs\" = 1\n");
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-1);
    EXPECT_TRUE(Best::connectedInChatGPT(Target::claude));
    EXPECT_EQ(stored(), QStringList({"chatGPT", "claude"}));  // case order, own letter case
    const QDateTime checked = Defaults::standard().value(checkedKey).toDateTime();
    EXPECT_GE(checked, before);
    EXPECT_LE(checked, QDateTime::currentDateTimeUtc());

    // Within the day the stored answer holds, even after the file changed.
    writeConfig("");
    EXPECT_TRUE(Best::connectedInChatGPT(Target::chatGPT));
    EXPECT_FALSE(Best::connectedInChatGPT(Target::leonardo));
    EXPECT_FALSE(Best::connectedInChatGPT(Target::elevenlabs));
    EXPECT_FALSE(Best::connectedInChatGPT(Target::any));
    EXPECT_EQ(Defaults::standard().value(checkedKey).toDateTime(), checked);
}

TEST_F(ConnectedTest, StaleMissingOrFutureCopiesAreWorkedOutAgain) {
    writeConfig("\"claude.\"");
    struct Case {
        const char* name;
        std::optional<qint64> checkedSecondsAgo;
        std::optional<QStringList> list;
    };
    const Case cases[] = {
        {"a day old", 86'400, QStringList{}},
        {"no list", 60, std::nullopt},
        {"no time", std::nullopt, QStringList{}},
        {"checked in the future", -3'600, QStringList{}},
    };
    for (const Case& c : cases) {
        TestEnvironment::reset();
        writeConfig("\"claude.\"");
        if (c.checkedSecondsAgo)
            Defaults::standard().set(checkedKey,
                                     QDateTime::currentDateTimeUtc().addSecs(-*c.checkedSecondsAgo));
        if (c.list)
            Defaults::standard().set(listKey, *c.list);
        EXPECT_TRUE(Best::connectedInChatGPT(Target::claude)) << c.name;
        EXPECT_EQ(stored(), QStringList{"claude"}) << c.name;
    }
}

TEST_F(ConnectedTest, StoredAnswersSurviveARelaunch) {
    // No file: an empty list, trusted for the day like any other.
    EXPECT_FALSE(Best::connectedInChatGPT(Target::claude));
    reopenDefaults();
    writeConfig("\"claude.\"");
    EXPECT_FALSE(Best::connectedInChatGPT(Target::claude));

    // A list of one comes back from the file as well.
    TestEnvironment::reset();
    writeConfig("\"perplexity.\"");
    EXPECT_TRUE(Best::connectedInChatGPT(Target::perplexity));
    reopenDefaults();
    writeConfig("");
    EXPECT_TRUE(Best::connectedInChatGPT(Target::perplexity));
    EXPECT_FALSE(Best::connectedInChatGPT(Target::claude));
}
