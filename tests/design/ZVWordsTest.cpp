// The design layer's shared words and its number wording.

#include "design/ZVLanguage.h"
#include "design/ZVWords.h"

#include <QLocale>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

class ZVWordsTest : public ::testing::Test {
protected:
    void TearDown() override { ZVLanguage::setArabic(false); }
};

TEST_F(ZVWordsTest, SyncLinesCountDocumentsInEitherLanguage) {
    ZVLanguage::setArabic(false);
    EXPECT_EQ(ZVWords::synced(0), QStringLiteral("Up to date"));
    EXPECT_EQ(ZVWords::synced(1), QStringLiteral("Synced 1 document"));
    EXPECT_EQ(ZVWords::synced(1234), QStringLiteral("Synced 1234 documents"));  // no grouping

    ZVLanguage::setArabic(true);
    EXPECT_EQ(ZVWords::synced(0), ZVWords::upToDate());
    EXPECT_EQ(ZVWords::synced(1), QStringLiteral("تمت مزامنة مستند واحد"));
    EXPECT_EQ(ZVWords::synced(2), QStringLiteral("تمت مزامنة مستندين"));
    EXPECT_EQ(ZVWords::synced(3), QStringLiteral("تمت مزامنة ٣ مستندات"));
    EXPECT_EQ(ZVWords::synced(10), QStringLiteral("تمت مزامنة ١٠ مستندات"));
    EXPECT_EQ(ZVWords::synced(11), QStringLiteral("تمت مزامنة ١١ مستندًا"));
}

TEST_F(ZVWordsTest, CountedNounsFollowTheNumberAndTheLanguage) {
    EXPECT_EQ(ZVWords::count(1, QStringLiteral("prompt")), QStringLiteral("1 prompt"));
    EXPECT_EQ(ZVWords::count(3, QStringLiteral("prompt")), QStringLiteral("3 prompts"));
    EXPECT_EQ(ZVWords::count(2, QStringLiteral("reply"), QStringLiteral("replies")),
              QStringLiteral("2 replies"));
    EXPECT_EQ(ZVWords::count(1200, QStringLiteral("word")),
              QLocale().toString(1200) + QStringLiteral(" words"));

    const auto chats = [](long long n) {
        return ZVLanguage::count(n, QStringLiteral("chat"), QStringLiteral("chats"),
                                 QStringLiteral("محادثة واحدة"), QStringLiteral("محادثتان"),
                                 QStringLiteral("محادثات"), QStringLiteral("محادثة"));
    };
    EXPECT_EQ(chats(1), QStringLiteral("1 chat"));
    EXPECT_EQ(chats(5), QStringLiteral("5 chats"));
    ZVLanguage::setArabic(true);
    EXPECT_EQ(chats(1), QStringLiteral("محادثة واحدة"));
    EXPECT_EQ(chats(2), QStringLiteral("محادثتان"));
    EXPECT_EQ(chats(7), QStringLiteral("٧ محادثات"));
    EXPECT_EQ(chats(0), QStringLiteral("٠ محادثة"));
    EXPECT_EQ(chats(25), QStringLiteral("٢٥ محادثة"));
}

TEST_F(ZVWordsTest, NumbersAreGroupedInEnglishAndConvertedDigitByDigitInArabic) {
    EXPECT_EQ(ZVLanguage::n(1234), QLocale().toString(1234));
    ZVLanguage::setArabic(true);
    EXPECT_EQ(ZVLanguage::n(1234), QStringLiteral("١٢٣٤"));
    EXPECT_EQ(ZVLanguage::n(-5), QStringLiteral("-٥"));
}

TEST_F(ZVWordsTest, AmericanSpellingsAreFoundAsWrittenExceptTheAllowedOnes) {
    EXPECT_EQ(ZVWords::british().size(), 53);
    const auto found = ZVWords::americanisms(
        QStringLiteral("Color the program's dialog, then analyze the colors. Programs and color again."));
    const std::vector<ZVWords::Americanism> expected = {
        {QStringLiteral("Color"), QStringLiteral("colour")},
        {QStringLiteral("analyze"), QStringLiteral("analyse")},
        {QStringLiteral("colors"), QStringLiteral("colours")},
        {QStringLiteral("color"), QStringLiteral("colour")},
    };
    EXPECT_EQ(found, expected);
    EXPECT_EQ(ZVWords::americanisms(QStringLiteral("utilize the program"), {}),
              (std::vector<ZVWords::Americanism>{{QStringLiteral("utilize"), QStringLiteral("use")},
                                                 {QStringLiteral("program"), QStringLiteral("programme")}}));
}

TEST_F(ZVWordsTest, TextCutShortEndsInAnEllipsis) {
    EXPECT_TRUE(ZVWords::isCutShort(QStringLiteral("and then…")));
    EXPECT_TRUE(ZVWords::isCutShort(QStringLiteral("and then...")));
    EXPECT_FALSE(ZVWords::isCutShort(QStringLiteral("and then..")));
    EXPECT_FALSE(ZVWords::isCutShort(QString()));
}

TEST_F(ZVWordsTest, SharedWordsComeInTheInterfaceLanguage) {
    EXPECT_EQ(ZVWords::tryAgain(), QStringLiteral("Try again"));
    EXPECT_EQ(ZVWords::signedIn(QStringLiteral("sam@example.com")),
              QStringLiteral("Signed in as sam@example.com"));
    ZVLanguage::setArabic(true);
    for (const QString& word :
         {ZVWords::signIn(), ZVWords::useAnotherAccount(), ZVWords::notNow(), ZVWords::browserWait(),
          ZVWords::signOut(), ZVWords::signOutMenu(), ZVWords::upToDate(), ZVWords::cancel(),
          ZVWords::tryAgain(), ZVWords::offline()})
        EXPECT_TRUE(word.contains(QRegularExpression(QStringLiteral("[\\x{0600}-\\x{06FF}]"))))
            << word.toStdString();
    EXPECT_TRUE(ZVWords::continueAs(QStringLiteral("Sam")).contains(QStringLiteral("Sam")));
}

}  // namespace
