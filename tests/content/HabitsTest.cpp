#include "content/Habits.h"
#include "content/Library.h"
#include "content/StoreFile.h"
#include "support/TestEnvironment.h"
#include "vocabulary/PromptCheck.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

PromptRequest request(const QString& goal, Target target = Target::any,
                      QHash<QString, QString> answers = {}) {
    PromptRequest r;
    r.goal = goal;
    r.kindID = QStringLiteral("writing");
    r.target = target;
    r.answers = std::move(answers);
    return r;
}

QStringList asideFiles() {
    return QDir(Library::folder()).entryList({QStringLiteral("habits.json.bad-*")}, QDir::Files);
}

class HabitsTest : public ::testing::Test {
protected:
    void SetUp() override { TestEnvironment::reset(); }
};

TEST_F(HabitsTest, CountsAFinishedRequest) {
    Habits habits;
    habits.learn(request(QStringLiteral("  write\t a   poem \n"), Target::claude,
                         {{"tone", "Warm"}, {"audience", ""}, {"length", "Short"}}));
    habits.learn(request(QString(), Target::any, {{"tone", "warm"}}));
    EXPECT_EQ(habits.written, 2);
    EXPECT_EQ(habits.wordsTyped, 3);
    EXPECT_EQ(habits.targets, (QHash<QString, qint64>{{"claude", 1}}));
    // Answers count exactly as given; empty ones not at all.
    EXPECT_EQ(habits.answers.value("writing").value("tone"),
              (QHash<QString, qint64>{{"Warm", 1}, {"warm", 1}}));
    EXPECT_FALSE(habits.answers.value("writing").contains("audience"));
    // Only the goal's own words are judged against the checklist.
    QHash<QString, qint64> gaps;
    for (const QString& goal : {QStringLiteral("  write\t a   poem \n"), QString()})
        for (const PromptCheck::Point& point : PromptCheck::points(goal))
            if (!point.passed)
                gaps[point.id] += 1;
    EXPECT_FALSE(gaps.isEmpty());
    EXPECT_EQ(habits.gaps, gaps);

    habits.notePick("short");
    habits.notePick("short");
    EXPECT_EQ(habits.replyPicks.value("short"), 2);
}

TEST_F(HabitsTest, UsualAnswersAndTools) {
    Habits habits;
    EXPECT_FALSE(habits.usualTarget());
    habits.learn(request("a poem", Target::midjourney, {{"tone", "Playful"}}));
    EXPECT_FALSE(habits.usual("writing", "tone"));  // given once is not a habit
    EXPECT_EQ(habits.usualTarget(), Target::midjourney);
    habits.learn(request("a poem", Target::claude, {{"tone", "Playful"}}));
    habits.learn(request("a poem", Target::claude, {{"tone", "Calm"}}));
    EXPECT_EQ(habits.usual("writing", "tone"), "Playful");
    EXPECT_EQ(habits.usualTarget(), Target::claude);
    EXPECT_FALSE(habits.usual("writing", "audience"));
    EXPECT_FALSE(habits.usual("image", "tone"));

    habits.targets = {{"noSuchTool", 5}};
    EXPECT_FALSE(habits.usualTarget());
}

TEST_F(HabitsTest, TipAboutTheMostCommonGap) {
    const PromptCheck::Point point = PromptCheck::points(QString()).first();
    struct Case {
        qint64 written;
        QString gap;
        qint64 count;
        bool tip;
    };
    const std::vector<Case> cases{
        {2, point.id, 2, false}, {4, point.id, 2, true},          {5, point.id, 2, false},
        {3, point.id, 3, true},  {9, "notACheckPoint", 9, false}, {0, point.id, 0, false},
    };
    for (const Case& c : cases) {
        Habits habits;
        habits.written = c.written;
        if (c.count)
            habits.gaps = {{c.gap, c.count}};
        EXPECT_EQ(habits.tip(Lang::en).has_value(), c.tip) << c.written << " " << c.count;
        EXPECT_EQ(habits.tip(Lang::ar).has_value(), c.tip);
        EXPECT_EQ(habits.commonGap().has_value(), c.tip || c.gap == "notACheckPoint");
    }
    Habits habits;
    habits.written = 4;
    habits.gaps = {{point.id, 3}, {"other", 1}};
    EXPECT_EQ(habits.tip(Lang::en), "You often leave out \"" + point.name.en.toLower() +
                                        "\". Zorvane asks about it and adds it for you.");
    EXPECT_EQ(habits.tip(Lang::ar), QStringLiteral("لاحظنا أنك غالبًا لا تذكر «") + point.name.ar +
                                        QStringLiteral("». سنسألك عنه ونضيفه لك."));
}

TEST_F(HabitsTest, StoredInTheDataFolder) {
    EXPECT_EQ(Habits::file(), Library::folder() + "/habits.json");
    EXPECT_EQ(Habits::load(), Habits());

    Habits habits;
    habits.learn(request("write a poem", Target::suno, {{"tone", "Warm"}}));
    habits.notePick("brief");
    habits.save();
    EXPECT_EQ(Habits::load(), habits);
    const QByteArray bytes = *StoreFile::read(Habits::file());
    EXPECT_FALSE(bytes.contains('\n'));  // compact
    EXPECT_EQ(QJsonDocument::fromJson(bytes).object().keys(),
              QStringList({"answers", "gaps", "replyPicks", "targets", "wordsTyped", "written"}));

    Habits::forget();
    EXPECT_FALSE(QFileInfo::exists(Habits::file()));
    EXPECT_EQ(Habits::load(), Habits());
    Habits::forget();  // no file: nothing happens
}

TEST_F(HabitsTest, ReadsWhatItCanAndNothingOfABadFile) {
    struct Case {
        const char* json;
        bool reads;
        qint64 written;
    };
    const std::vector<Case> cases{
        {R"({"written": 3})", true, 3},
        {R"({"written": 3.0, "gaps": null, "unknown": [1]})", true, 3},
        {R"({})", true, 0},
        {R"({"written": "3"})", false, 0},
        {R"({"written": 2.5})", false, 0},
        {R"({"gaps": {"role": "1"}})", false, 0},
        {R"({"answers": {"writing": {"tone": {"Warm": 1}}}})", true, 0},
        {R"({"answers": {"writing": {"tone": null}}})", false, 0},
        {R"({"answers": {"writing": ["tone"]}})", false, 0},
        {R"([])", false, 0},
        {"not json", false, 0},
    };
    for (const Case& c : cases) {
        const std::optional<Habits> habits = Habits::fromJson(c.json);
        EXPECT_EQ(habits.has_value(), c.reads) << c.json;
        if (habits) {
            EXPECT_EQ(habits->written, c.written) << c.json;
        }
    }
}

TEST_F(HabitsTest, AFileThatCannotBeReadIsMovedAsideBeforeTheNextSave) {
    ASSERT_TRUE(StoreFile::write(Habits::file(), R"({"written": "many"})"));
    Habits habits = Habits::load();
    EXPECT_EQ(habits, Habits());
    habits.notePick("brief");
    habits.save();
    EXPECT_EQ(Habits::load(), habits);
    const QStringList aside = asideFiles();
    ASSERT_EQ(aside.size(), 1);
    EXPECT_EQ(StoreFile::read(QDir(Library::folder()).filePath(aside.first())),
              QByteArray(R"({"written": "many"})"));

    // A sound file is simply replaced.
    habits.notePick("brief");
    habits.save();
    EXPECT_EQ(asideFiles().size(), 1);
}

}  // namespace
