#include "platform/defaults/Defaults.h"
#include "shell/LaunchLanguage.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace {

class LaunchLanguageTest : public ::testing::Test {
protected:
    void SetUp() override { TestEnvironment::reset(); }
};

TEST_F(LaunchLanguageTest, ChoiceAndSystemDecideTheLanguage) {
    struct Case {
        const char* chosen;
        QStringList preferred;
        bool arabic;
    };
    const QList<Case> cases{
        {"auto", {"ar-EG", "en-US"}, true},
        {"auto", {"ar"}, true},
        {"auto", {"en-US", "ar"}, false},
        {"auto", {}, false},
        {"ar", {"en-US"}, true},
        {"en", {"ar-SA"}, false},
        {"fr", {"ar-SA"}, false},
        {"AR", {"ar-SA"}, false},
        {"Auto", {"ar-SA"}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LaunchLanguage::isArabic(QString::fromUtf8(c.chosen), c.preferred), c.arabic)
            << c.chosen << " " << c.preferred.join(',').toStdString();
}

TEST_F(LaunchLanguageTest, StoredChoiceIsReadAsItIs) {
    EXPECT_EQ(LaunchLanguage::chosen(), "auto");
    Defaults::standard().set("appLanguage", "ar");
    EXPECT_EQ(LaunchLanguage::chosen(), "ar");
}

TEST_F(LaunchLanguageTest, FixWritesTheArgumentDomainOnly) {
    Defaults& defaults = Defaults::standard();
    defaults.setArgument("AppleLanguages", QStringList{"fr"});
    defaults.setArgument("page", "settings");

    LaunchLanguage::fix(false);
    EXPECT_EQ(defaults.value("AppleLanguages").toStringList(), QStringList{"en"});
    EXPECT_EQ(defaults.value("AppleTextDirection"), QVariant(false));
    EXPECT_EQ(defaults.value("NSForceRightToLeftWritingDirection"), QVariant(false));
    EXPECT_EQ(defaults.value("page").toString(), "settings");

    LaunchLanguage::fix(true);
    EXPECT_EQ(defaults.value("AppleLanguages").toStringList(), QStringList{"ar"});
    EXPECT_EQ(defaults.value("NSForceRightToLeftWritingDirection"), QVariant(true));

    // Nothing of it reaches the file.
    defaults.clearArguments();
    EXPECT_FALSE(defaults.contains("AppleLanguages"));
    EXPECT_FALSE(defaults.contains("AppleTextDirection"));
}

}  // namespace
