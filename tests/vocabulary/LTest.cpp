#include "platform/defaults/Defaults.h"
#include "platform/languages/SystemLanguages.h"
#include "platform/notifications/Notifications.h"
#include "support/TestEnvironment.h"
#include "vocabulary/L.h"
#include "vocabulary/PromptWriter.h"

#include <gtest/gtest.h>

namespace {

class LTest : public ::testing::Test {
protected:
    void SetUp() override { TestEnvironment::reset(); }
    void TearDown() override { SystemLanguages::setOverride(std::nullopt); }

    static void store(const char* choice) { Defaults::standard().set(L::key, QString::fromUtf8(choice)); }
};

TEST_F(LTest, ChoiceDefaultsToAutoAndFollowsTheSystem) {
    EXPECT_EQ(L::choice(), QStringLiteral("auto"));
    SystemLanguages::setOverride(QStringList{QStringLiteral("ar-EG"), QStringLiteral("en-US")});
    EXPECT_EQ(L::lang(), Lang::ar);
    SystemLanguages::setOverride(QStringList{QStringLiteral("en-US"), QStringLiteral("ar")});
    EXPECT_EQ(L::lang(), Lang::en);
    SystemLanguages::setOverride(QStringList{});
    EXPECT_EQ(L::lang(), Lang::en);
}

TEST_F(LTest, StrangeStoredChoicesFollowTheSystem) {
    SystemLanguages::setOverride(QStringList{QStringLiteral("ar-EG")});
    for (const char* choice : {"fr", "AR", "", "auto"}) {
        store(choice);
        EXPECT_EQ(L::lang(), Lang::ar) << choice;
    }
}

TEST_F(LTest, StoredLanguageWinsOverTheSystem) {
    SystemLanguages::setOverride(QStringList{QStringLiteral("ar-SA")});
    store("en");
    EXPECT_EQ(L::lang(), Lang::en);
    EXPECT_EQ(L::t(QStringLiteral("3 steps"), QStringLiteral("3 خطوات")), QStringLiteral("3 steps"));

    SystemLanguages::setOverride(QStringList{QStringLiteral("en-GB")});
    store("ar");
    EXPECT_TRUE(L::isArabic());
    EXPECT_EQ(L::t(QStringLiteral("3 steps"), QStringLiteral("3 خطوات")), QStringLiteral("٣ خطوات"));
    // Pairs are shown as they are.
    EXPECT_EQ(L::t(Words::verbatim(QStringLiteral("a"), QStringLiteral("ب 3"))), QStringLiteral("ب 3"));
}

TEST_F(LTest, ArgumentDomainIsReadBeforeTheStoredChoice) {
    store("en");
    Defaults::standard().setArgument(L::key, QStringLiteral("ar"));
    EXPECT_EQ(L::lang(), Lang::ar);
    Defaults::standard().clearArguments();
    EXPECT_EQ(L::lang(), Lang::en);
}

TEST_F(LTest, EveryWritePostsTheChangeOnce) {
    QObject context;
    int posts = 0;
    Notifications::shared().observe(L::changed, &context,
                                    [&](const QString&, const QVariantMap&) { ++posts; });
    L::setChoice(QStringLiteral("ar"));
    L::setChoice(QStringLiteral("ar"));
    EXPECT_EQ(posts, 2);
    EXPECT_EQ(L::choice(), QStringLiteral("ar"));
}

TEST_F(LTest, DatesReadInTheInterfaceLanguage) {
    store("en");
    EXPECT_EQ(L::date(QStringLiteral("2024-03-05")), QStringLiteral("5 Mar 2024"));
    store("ar");
    const QString arabic = L::date(QStringLiteral("2024-03-05"));
    EXPECT_TRUE(arabic.contains(QStringLiteral("٢٠٢٤"))) << arabic.toStdString();
    EXPECT_TRUE(arabic.contains(QStringLiteral("مارس"))) << arabic.toStdString();
    for (const char* text : {"yesterday", "2024-13-40", "2024-3-5", "", "2024-03-05T10:00"})
        EXPECT_EQ(L::date(QString::fromUtf8(text)), QString::fromUtf8(text)) << text;
}

TEST(PromptWriterLanguageTest, ArabicNeedsMoreThanThreeInTenLetters) {
    struct Case {
        QString text;
        Lang expected;
    };
    const QChar broken[] = {QChar(0xD800), QChar(u'a')};
    const Case cases[] = {
        {QStringLiteral("اكتب قصة قصيرة"), Lang::ar},
        {QStringLiteral("Write a short story"), Lang::en},
        {QString(), Lang::en},
        {QStringLiteral("123 !? 😀"), Lang::en},     // no letters
        {QStringLiteral("abcdefg قصة"), Lang::en},  // 3 of 10 is not more than 0.3
        {QStringLiteral("abcdef قصة"), Lang::ar},   // 3 of 9
        {QStringLiteral("ﻻ"), Lang::ar},            // presentation forms count
        {QStringLiteral("ab\u0651"), Lang::ar},     // a mark counts as a letter: 1 of 3
        {QString(broken, 2), Lang::en},             // broken UTF-16 is no crash
    };
    for (const Case& c : cases)
        EXPECT_EQ(PromptWriter::language(c.text), c.expected) << c.text.toStdString();
}

}  // namespace
