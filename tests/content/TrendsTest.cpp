#include "CatalogueFixture.h"

#include "vocabulary/AppConfig.h"

#include <QSet>

#include <cstdlib>
#include <ctime>

namespace {

// Dates are counted in a zone with clock changes, so a short or long day
// must still count as one.
const bool inNewYork = [] {
    qputenv("TZ", "America/New_York");
    tzset();
    return true;
}();

QDateTime at(int year, int month, int day, int hour = 12, int minute = 0) {
    return QDateTime(QDate(year, month, day), QTime(hour, minute));
}

Trend seasonal(const QString& when) {
    Trend trend = CatalogueFixture::trendOf(QStringLiteral("s"), QStringLiteral("2026-01-01"));
    trend.when = when;
    return trend;
}

TEST(TrendDatesTest, NextDayAndDaysAway) {
    struct Case {
        const char* when;
        QDateTime from;
        QDate next;  // invalid: no date
        int days;
    } cases[] = {
        {"02-14", at(2025, 2, 14, 23, 59), QDate(2025, 2, 14), 0},
        {"02-14", at(2025, 2, 15, 0, 0), QDate(2026, 2, 14), 364},
        {"02-14", at(2027, 2, 15), QDate(2028, 2, 14), 364},
        {"02-14", at(2028, 2, 15), QDate(2029, 2, 14), 365},
        {"12/25", at(2025, 12, 1), QDate(2025, 12, 25), 24},
        {"12-25", at(2025, 12, 26), QDate(2026, 12, 25), 364},
        {"02-29", at(2025, 1, 10), QDate(2025, 3, 1), 50},
        {"02-29", at(2025, 3, 2), QDate(2026, 3, 1), 364},
        {"02-29", at(2024, 3, 1), QDate(2025, 2, 28), 364},
        {"13-01", at(2025, 6, 1), QDate(2026, 1, 1), 214},
        {"+3-+9", at(2025, 3, 1), QDate(2025, 3, 9), 8},
        {"03-10", at(2025, 3, 8), QDate(2025, 3, 10), 2},  // across the spring clock change
        {"2-14", at(2025, 1, 1), QDate(), 0},
        {"0214", at(2025, 1, 1), QDate(), 0},
        {"ab-cd", at(2025, 1, 1), QDate(), 0},
        {"02-1 ", at(2025, 1, 1), QDate(), 0},
        {"٠٢-١٤", at(2025, 1, 1), QDate(), 0},
        {"02-14x", at(2025, 1, 1), QDate(), 0},
    };
    for (const Case& c : cases) {
        const Trend trend = seasonal(QString::fromUtf8(c.when));
        const std::optional<QDateTime> next = trend.next(c.from);
        if (!c.next.isValid()) {
            EXPECT_FALSE(next) << c.when;
            EXPECT_FALSE(trend.daysAway(c.from)) << c.when;
            continue;
        }
        ASSERT_TRUE(next) << c.when;
        EXPECT_EQ(*next, c.next.startOfDay()) << c.when << " from " << c.from.toString().toStdString();
        EXPECT_EQ(trend.daysAway(c.from), c.days) << c.when;
    }
    EXPECT_FALSE(CatalogueFixture::trendOf("x", "2026-01-01").next(at(2025, 1, 1)));
}

TEST(TrendGroupTest, CategoryFirstThenKind) {
    struct Case {
        std::optional<QString> category;
        QString kind;
        QString group;
    } cases[] = {
        {"Ramadan", "image", "Ramadan"},
        {"ramadan", "image", "Images and photos"},
        {std::nullopt, "writing", "Instagram and TikTok"},
        {std::nullopt, "code", "Websites and apps"},
        {std::nullopt, "marketing", "Instagram and TikTok"},
        {std::nullopt, "video", "Video"},
        {std::nullopt, "research", "Business and LinkedIn"},
        {std::nullopt, "voice", "Music and voice"},
        {std::nullopt, "learning", "Learning"},
        {"Nowhere", "unknown kind", "Instagram and TikTok"},
        {"Turn me into…", "video", "Turn me into…"},
    };
    QSet<QString> names;
    for (const Trend::Category& category : Trend::categories()) {
        names.insert(category.name);
        EXPECT_EQ(category.words.en, category.name);
        EXPECT_FALSE(category.words.ar.isEmpty());
        EXPECT_FALSE(category.symbol.isEmpty());
    }
    EXPECT_EQ(names.size(), 33);
    for (const Case& c : cases) {
        Trend trend = CatalogueFixture::trendOf("x", "2026-01-01", c.kind);
        trend.category = c.category;
        EXPECT_EQ(trend.group(), c.group) << c.kind.toStdString();
        EXPECT_TRUE(names.contains(trend.group()));
    }
}

TEST(TrendGroupTest, CurrentNameReplacesTheExactPhraseOnly) {
    EXPECT_EQ(Trend::withCurrentName("Made with Zorvane Prompts, Zorvane Prompts!"),
              "Made with " + AppConfig::appName + ", " + AppConfig::appName + "!");
    EXPECT_EQ(Trend::withCurrentName("made with zorvane prompts"), "made with zorvane prompts");
}

class TrendsTest : public CatalogueFixture {};

TEST_F(TrendsTest, EmptyListGivesNothingAnywhere) {
    EXPECT_TRUE(Library::trends().isEmpty());
    EXPECT_TRUE(Library::trendGroups().isEmpty());
    EXPECT_TRUE(Library::searchTrends({}).isEmpty());
    EXPECT_TRUE(Library::searchTrends({"x"}).isEmpty());
    EXPECT_TRUE(Library::exclusives().isEmpty());
}

TEST_F(TrendsTest, GroupsSearchAndExclusivesFollowTheListOrder) {
    Trend ramadan = trendOf("r", "2026-03-01", "image");
    ramadan.category = QStringLiteral("Ramadan");
    ramadan.exclusive = true;
    Trend poster = trendOf("p", "2026-02-01", "image");
    poster.title = Words::verbatim("Neon Poster", "ملصق نيون");
    Trend song = trendOf("s", "2026-01-01", "music");
    song.category = QStringLiteral("Lanterns");
    song.exclusive = true;
    Trend plain = trendOf("q", "2025-12-01", "image");
    plain.exclusive = false;
    shipTrends({song, plain, ramadan, poster});

    EXPECT_EQ(ids(Library::trends()), (QStringList{"r", "p", "s", "q"}));
    const QHash<QString, QList<Trend>> groups = Library::trendGroups();
    EXPECT_EQ(groups.size(), 3);
    EXPECT_EQ(ids(groups.value("Images and photos")), (QStringList{"p", "q"}));
    EXPECT_EQ(ids(groups.value("Ramadan")), QStringList{"r"});
    EXPECT_EQ(ids(groups.value("Music and voice")), QStringList{"s"});

    struct Case {
        QStringList words;
        QStringList found;
    } cases[] = {
        {{}, {"r", "p", "s", "q"}},  {{"", ""}, {"r", "p", "s", "q"}},
        {{"neon"}, {"p"}},           {{"Neon"}, {}},               // callers fold; the haystack is folded
        {{"ملصق", "poster"}, {"p"}}, {{"lanterns"}, {"s"}},        // the category is searched
        {{"music"}, {"s"}},                                        // and the kind
        {{"ramadan"}, {"r"}},        {{"summary", "credit"}, {}},  // the credit is not
    };
    for (const Case& c : cases)
        EXPECT_EQ(ids(Library::searchTrends(c.words)), c.found) << c.words.join('+').toStdString();
    EXPECT_EQ(ids(Library::exclusives()), (QStringList{"r", "s"}));
}

TEST_F(TrendsTest, ANewDownloadRegroups) {
    shipTrends({trendOf("a", "2026-01-01", "video")});
    EXPECT_EQ(Library::trendGroups().keys(), QStringList{"Video"});
    downloadTrends({trendOf("b", "2026-01-02", "code")});
    const auto groups = Library::trendGroups();
    EXPECT_EQ(groups.size(), 2);
    EXPECT_EQ(ids(groups.value("Websites and apps")), QStringList{"b"});
    EXPECT_EQ(ids(Library::searchTrends({"code"})), QStringList{"b"});
}

}  // namespace
