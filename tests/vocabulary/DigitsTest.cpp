#include "vocabulary/Digits.h"
#include "vocabulary/Words.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

struct DigitCase {
    const char* input;
    const char* expected;
};

class ArabicDigitsTest : public ::testing::TestWithParam<DigitCase> {};

TEST_P(ArabicDigitsTest, ConvertsOnlyWhereTheTokenRulesAllow) {
    const auto& c = GetParam();
    const QString input = QString::fromUtf8(c.input);
    const QString result = arabicDigits(input);
    EXPECT_EQ(result, QString::fromUtf8(c.expected)) << c.input;
    EXPECT_EQ(result.size(), input.size());
}

INSTANTIATE_TEST_SUITE_P(
    TokenRules, ArabicDigitsTest,
    ::testing::Values(DigitCase{"50% أكثر", "٥٠٪ أكثر"}, DigitCase{"خطة من 3 خطوات", "خطة من ٣ خطوات"},
                      DigitCase{"استخدم --ar 16:9", "استخدم --ar 16:9"},
                      DigitCase{"استخدم --ar\t16:9 ثم 2", "استخدم --ar\t16:9 ثم ٢"},
                      DigitCase{"جرّب Claude 3", "جرّب Claude 3"},
                      DigitCase{"جرّب Claude 3.5 الآن 2", "جرّب Claude 3.5 الآن ٢"},
                      DigitCase{"جرّب Claude، 3", "جرّب Claude، ٣"},
                      DigitCase{"جرّب Claude. 3", "جرّب Claude. ٣"}, DigitCase{"#2024", "#2024"},
                      DigitCase{"4K", "4K"},
                      DigitCase{"https://x.io/2 و www.a2.com و 2", "https://x.io/2 و www.a2.com و ٢"},
                      DigitCase{"GPT (4)", "GPT (٤)"}, DigitCase{"GPT 4)", "GPT 4)"},
                      DigitCase{"Claude   \n\n 3", "Claude   \n\n 3"},  // runs of white space keep the flags
                      DigitCase{"--seed  \u00a0 42",
                                "--seed  \u00a0 42"},           // no-break space is white space too
                      DigitCase{"% بلا أرقام", "% بلا أرقام"},  // a percent sign alone starts nothing
                      DigitCase{"", ""}, DigitCase{"   7", "   ٧"}));

TEST(DigitsTest, TextWithoutLatinDigitsComesBackWithoutACopy) {
    const QString text = QStringLiteral("نص عربي بلا أرقام ٪");
    const QString result = arabicDigits(text);
    EXPECT_EQ(result.constData(), text.constData());
}

TEST(DigitsTest, LatinDigitsTouchOnlyArabicIndicDigits) {
    EXPECT_EQ(latinDigits(QStringLiteral("١٢٪")), QStringLiteral("12٪"));
    EXPECT_EQ(latinDigits(QStringLiteral("۳ و ٠٩")), QStringLiteral("۳ و 09"));
}

TEST(DigitsTest, ArabicDigitsIfArabicNeedsAnArabicCharacter) {
    EXPECT_EQ(arabicDigitsIfArabic(QStringLiteral("Version 2")), QStringLiteral("Version 2"));
    EXPECT_EQ(arabicDigitsIfArabic(QStringLiteral("الإصدار 2")), QStringLiteral("الإصدار ٢"));
}

TEST(WordsTest, MadeInCodeConvertsArabicDigitsButDecodedKeepsThem) {
    const Words made(QStringLiteral("Plan 3 steps"), QStringLiteral("خطة من 3 خطوات"));
    EXPECT_EQ(made.en, QStringLiteral("Plan 3 steps"));
    EXPECT_EQ(made.ar, QStringLiteral("خطة من ٣ خطوات"));
    EXPECT_EQ(made[Lang::ar], made.ar);
    EXPECT_EQ(made[Lang::en], made.en);

    const auto decoded =
        Words::fromJson(QJsonDocument::fromJson(R"({"en":"Plan 3 steps","ar":"خطة من 3 خطوات"})").object());
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->ar, QStringLiteral("خطة من 3 خطوات"));
    EXPECT_EQ(Words::fromJson(decoded->toJson()), decoded);
}

TEST(WordsTest, DecodingNeedsBothHalvesAsStrings) {
    for (const char* json : {R"({"en":"a"})", R"({"en":"a","ar":2})", R"({"ar":"ب"})", R"(["a","b"])"}) {
        const QJsonDocument doc = QJsonDocument::fromJson(json);
        const QJsonValue value = doc.isObject() ? QJsonValue(doc.object()) : QJsonValue(doc.array());
        EXPECT_FALSE(Words::fromJson(value)) << json;
    }
}

TEST(LangTest, RawValuesAreExact) {
    EXPECT_EQ(langFromRaw(QStringLiteral("ar")), Lang::ar);
    EXPECT_EQ(langFromRaw(QStringLiteral("en")), Lang::en);
    EXPECT_FALSE(langFromRaw(QStringLiteral("AR")));
    EXPECT_FALSE(langFromRaw(QStringLiteral("fr")));
    EXPECT_EQ(rawValue(Lang::ar), QStringLiteral("ar"));
}

}  // namespace
