#include "CatalogueFixture.h"

#include "content/SearchIndex.h"
#include "content/SearchWords.h"

#include <QRandomGenerator>
#include "content/SituationsFile.h"

namespace {

TEST(SearchWordsTest, ByteSubstrings) {
    const SearchWords hay(QStringLiteral("neon poster مرحبا"));
    struct Case {
        QString word;
        bool found;
    } cases[] = {
        {"", true},
        {"neon", true},
        {"on po", true},
        {"ster", true},
        {"حب", true},
        {"Neon", false},
        {"neon poster مرحبا!", false},
        {"postr", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(hay.has(SearchWords(c.word)), c.found) << c.word.toStdString();
    EXPECT_TRUE(hay.has(QList<SearchWords>{}));
    EXPECT_TRUE(hay.has({SearchWords("poster"), SearchWords(""), SearchWords("neon")}));
    EXPECT_FALSE(hay.has({SearchWords("poster"), SearchWords("x")}));
    EXPECT_FALSE(SearchWords().has(SearchWords("a")));
}

TEST(SearchIndexTest, FindsExactlyWhatAScanOfEveryHaystackFinds) {
    // Small alphabets make many shared runs and many near misses.
    QRandomGenerator random(7);
    const QString letters = QStringLiteral("abcاأب ");
    const auto text = [&](int length) {
        QString out;
        for (int i = 0; i < length; ++i)
            out += letters[random.bounded(int(letters.size()))];
        return out;
    };
    QList<SearchWords> haystacks;
    for (int i = 0; i < 300; ++i)
        haystacks.append(SearchWords(text(random.bounded(0, 40))));
    const SearchIndex index(haystacks);
    for (int q = 0; q < 400; ++q) {
        QList<SearchWords> words;
        for (int w = random.bounded(0, 3); w >= 0; --w)
            words.append(SearchWords(text(random.bounded(0, 6))));
        std::vector<qsizetype> scanned;
        for (qsizetype n = 0; n < haystacks.size(); ++n)
            if (haystacks[n].has(words))
                scanned.push_back(n);
        ASSERT_EQ(index.matching(words), scanned) << q;
    }
    EXPECT_TRUE(SearchIndex().matching({SearchWords("abc")}).empty());
}

class LibrarySearchTest : public CatalogueFixture {
protected:
    void SetUp() override {
        CatalogueFixture::SetUp();
        Template cafe = templateOf("image", "Coffee shop POSTER", "A bold poster for a café");
        Template letter = templateOf("email", "Polite refusal", "Say no kindly");
        letter.why = Words::verbatim("landlord", "مالك");
        letter.category = QStringLiteral("landlord");
        Template arabic = templateOf("social", "Eid greeting", "Greeting");
        arabic.title = Words::verbatim("Eid greeting", "تهنئة بالعيد وإعلان");
        Template goal = templateOf("code", "Script", "");
        goal.goal = Words::verbatim("Automate my invoices", "أتمتة الفواتير");
        goal.prompt = Words::verbatim("", "");
        shipLibrary({cafe, letter, arabic, goal});
        SituationsFile file;
        SituationsFile::Pack pack;
        pack.situations = {Words::verbatim("a bakery", "مخبز")};
        pack.angles = {{"a", Words::verbatim("Poster for {s}", "ملصق {s}"),
                        Words::verbatim("Make a poster", "ملصق"), Words::verbatim("w", "و")}};
        file.kinds.insert("image", pack);
        shipSituations(file.encode());
    }
};

TEST_F(LibrarySearchTest, EveryWordMustOccurInTheSearchedTexts) {
    struct Case {
        QString query;
        QStringList found;
    } cases[] = {
        {"", {"Coffee shop POSTER", "Polite refusal", "Eid greeting", "Script", "Poster for a bakery"}},
        {"   ", {"Coffee shop POSTER", "Polite refusal", "Eid greeting", "Script", "Poster for a bakery"}},
        {"POST", {"Coffee shop POSTER", "Poster for a bakery"}},
        {"bold poster", {"Coffee shop POSTER"}},
        {"poster bold", {"Coffee shop POSTER"}},
        {"poster  bakery", {"Poster for a bakery"}},
        {"landlord", {}},               // only in why and category
        {"email", {"Polite refusal"}},  // the kind id
        {"invoices", {"Script"}},       // the goal
        {"اعلان", {"Eid greeting"}},    // alef forms fold alike
        {"إعلان", {"Eid greeting"}},
        {"ملصق", {"Poster for a bakery"}},
        {"caf\u00e9", {"Coffee shop POSTER"}},
        {"poster\tbakery", {}},  // only the space separates words
    };
    for (const Case& c : cases)
        for (Lang lang : allLangs)
            EXPECT_EQ(titles(Library::search(c.query, lang)), c.found) << c.query.toStdString();
}

TEST_F(LibrarySearchTest, AGivenListIsSearchedAsItIs) {
    const QList<Template> some{templateOf("image", "Zebra"), templateOf("video", "Apple zebra")};
    EXPECT_EQ(titles(Library::search("zebra", Lang::en, some)), (QStringList{"Zebra", "Apple zebra"}));
    EXPECT_EQ(titles(Library::search("video", Lang::ar, some)), QStringList{"Apple zebra"});
    EXPECT_EQ(titles(Library::search(" ", Lang::en, some)), (QStringList{"Zebra", "Apple zebra"}));
    EXPECT_TRUE(Library::search("poster", Lang::en, QList<Template>{}).isEmpty());
}

TEST_F(LibrarySearchTest, TheIndexFollowsADownload) {
    EXPECT_EQ(titles(Library::search("zebra", Lang::en)), QStringList{});
    downloadLibrary({templateOf("image", "Zebra poster")});
    EXPECT_EQ(titles(Library::search("zebra", Lang::en)), QStringList{"Zebra poster"});
    EXPECT_EQ(titles(Library::search("poster", Lang::en)),
              (QStringList{"Coffee shop POSTER", "Zebra poster", "Poster for a bakery"}));
}

}  // namespace
