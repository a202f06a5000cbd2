#include "design/ZVLanguage.h"
#include "platform/defaults/Defaults.h"
#include "platform/languages/SystemLanguages.h"
#include "support/TestEnvironment.h"

#include <QDir>

#include <memory>

#include <gtest/gtest.h>

namespace {

class ZVLanguageTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestEnvironment::reset();
        sharedSuite =
            std::make_unique<Defaults>(QDir(TestEnvironment::home()).filePath(QStringLiteral("shared.ini")));
        ZVLanguage::setShared(sharedSuite.get());
        ZVLanguage::setArabic(true);
    }
    void TearDown() override {
        ZVLanguage::setShared(nullptr);
        SystemLanguages::setOverride(std::nullopt);
    }
    std::unique_ptr<Defaults> sharedSuite;
};

TEST_F(ZVLanguageTest, ArabicInterfaceWritesNumbersInArabicIndicDigits) {
    const std::pair<const char*, const char*> cases[] = {
        {"Score 85%", "Score ٨٥٪"},
        {"1.5", "١٫٥"},
        {"3,000", "٣٬٠٠٠"},
        {"5.", "٥."},
        {"1.2.3", "١٫٢٫٣"},
        {"5, 6", "٥, ٦"},
        {"كلمة5", "كلمة٥"},
        {"GPT-4", "GPT-4"},
        {"A4", "A4"},
        {"3D", "3D"},
        {"1.5x", "1.5x"},
        {"10:30", "10:30"},
        {"#3", "#3"},
        {"file.2", "file.2"},
        {"2026/", "2026/"},
        {"--rows 5", "--rows 5"},
        {"--page 2 then 3", "--page 2 then ٣"},
        {"see www.a1.com 4", "see www.a1.com ٤"},
        {"https://x.io/7", "https://x.io/7"},
        {"لا أرقام", "لا أرقام"},
        {"٤٢ already", "٤٢ already"},
    };
    for (auto [input, expected] : cases)
        EXPECT_EQ(ZVLanguage::digits(QString::fromUtf8(input)), QString::fromUtf8(expected)) << input;
    EXPECT_EQ(ZVLanguage::t(QStringLiteral("3 left"), QStringLiteral("بقي 3")), QStringLiteral("بقي ٣"));
    EXPECT_EQ(ZVLanguage::direction(), Qt::RightToLeft);
}

TEST_F(ZVLanguageTest, EnglishInterfaceLeavesTextsAlone) {
    ZVLanguage::setArabic(false);
    EXPECT_EQ(ZVLanguage::digits(QStringLiteral("Score 85%")), QStringLiteral("Score 85%"));
    EXPECT_EQ(ZVLanguage::t(QStringLiteral("3 left"), QStringLiteral("بقي 3")), QStringLiteral("3 left"));
    EXPECT_EQ(ZVLanguage::direction(), Qt::LeftToRight);
}

TEST_F(ZVLanguageTest, TheChoiceReadsOnlyItsThreeValues) {
    EXPECT_EQ(ZVLanguage::choice(), ZVLanguage::Choice::automatic);
    sharedSuite->set(ZVLanguage::key, QStringLiteral("fr"));
    EXPECT_EQ(ZVLanguage::choice(), ZVLanguage::Choice::automatic);
    ZVLanguage::setChoice(ZVLanguage::Choice::ar);
    EXPECT_EQ(sharedSuite->string(ZVLanguage::key), QStringLiteral("ar"));
    EXPECT_EQ(ZVLanguage::own().value(QStringLiteral("AppleLanguages")).toStringList(), QStringList{"ar"});
    ZVLanguage::setChoice(ZVLanguage::Choice::automatic);
    EXPECT_FALSE(ZVLanguage::own().contains(QStringLiteral("AppleLanguages")));
    ZVLanguage::setShared(nullptr);
    EXPECT_EQ(ZVLanguage::choice(), ZVLanguage::Choice::automatic);
}

TEST_F(ZVLanguageTest, LaunchTellsWhenTheOtherLanguageNeedsARelaunch) {
    ZVLanguage::setArabic(false);
    Defaults::standard().set(QStringLiteral("oldLanguage"), QStringLiteral("ar"));
    EXPECT_TRUE(ZVLanguage::applyAtLaunch(QStringLiteral("oldLanguage")));
    EXPECT_EQ(sharedSuite->string(ZVLanguage::key), QStringLiteral("ar"));
    ZVLanguage::setArabic(true);
    EXPECT_FALSE(ZVLanguage::applyAtLaunch());
    EXPECT_TRUE(Defaults::standard().boolean(QStringLiteral("AppleTextDirection")));
    sharedSuite->set(ZVLanguage::key, QStringLiteral("auto"));
    EXPECT_FALSE(ZVLanguage::applyAtLaunch());
}

TEST_F(ZVLanguageTest, RelativeTimesUseTheKitsLocale) {
    const QDateTime now = QDateTime::currentDateTime();
    ZVLanguage::setArabic(false);
    EXPECT_EQ(ZVLanguage::ago(now.addSecs(-180), now), QStringLiteral("3 minutes ago"));
    EXPECT_EQ(ZVLanguage::ago(now.addDays(2), now), QStringLiteral("in 2 days"));
    ZVLanguage::setArabic(true);
    EXPECT_TRUE(ZVLanguage::ago(now.addSecs(-180), now).contains(QChar(0x0663)));
}

}  // namespace
