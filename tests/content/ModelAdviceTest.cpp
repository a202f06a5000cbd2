#include "content/Pricing.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using W = Pricing::Work;

ModelPrice row(const char* id) {
    for (const ModelPrice& m : Pricing::bundled())
        if (m.id == QLatin1String(id))
            return m;
    ADD_FAILURE() << "no row " << id;
    return {};
}

class ModelAdviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestEnvironment::reset();
        Pricing::setUpdateFile(std::nullopt);
    }
};

TEST_F(ModelAdviceTest, WorkKindOfARequest) {
    const QString z = QStringLiteral("z");
    const QString accented = QStringLiteral("e\u0301");  // one character, two code units
    struct Case {
        QString message;
        QString reply;
        W expected;
    };
    const std::vector<Case> cases{
        {"fix this error", "sure", W::coding},
        {"draw me a logo", "", W::pictures},
        {"book a plane seat", "", W::planning},  // "plan" inside a longer word
        {"explain this", "", W::quick},          // e-x-p-l-a-i-n holds no "plan"
        {"write a report", "", W::coding},       // "repo" is tested before the writing words
        {"Write me something", "", W::writing},
        {QStringLiteral("اكتب لي رسالة"), "", W::writing},
        {QStringLiteral("ما هذه الصورة"), "", W::pictures},
        {"hello", "here is your latest", W::coding},  // "test" inside "latest"
        {z.repeated(6001), "", W::longDocument},
        {z.repeated(6000), "", W::writing},
        {z.repeated(240), "", W::writing},
        {z.repeated(239), "", W::quick},
        {accented.repeated(239), "", W::quick},
        {"short", z.repeated(12001), W::longDocument},
        {"short", z.repeated(12000), W::quick},
        {"hello", z.repeated(600) + " code", W::quick},  // beyond the reply's first 600 characters
        {"hello", z.repeated(594) + " code", W::coding},
        {"PYTHON please", "", W::coding},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Pricing::work(c.message, c.reply), c.expected)
            << c.message.left(40).toStdString() << " | " << c.reply.left(40).toStdString();
}

TEST_F(ModelAdviceTest, AdviceBetweenTiersOfTheSameVendor) {
    struct Case {
        W work;
        const char* model;
        std::optional<int> score;
        int retries;
        Lang lang;
        std::optional<Pricing::Advice> expected;  // `to` filled from the id in the key
    };
    auto down = [](const char* id, const char* reason, const char* work) {
        return Pricing::Advice{row(id), QString::fromUtf8(reason), true,
                               QString::fromUtf8(work) + "-down-" + QString::fromUtf8(id)};
    };
    auto up = [](const char* id, const char* reason, const char* work) {
        return Pricing::Advice{row(id), QString::fromUtf8(reason), false,
                               QString::fromUtf8(work) + "-up-" + QString::fromUtf8(id)};
    };
    const std::vector<Case> cases{
        {W::writing, "claude-opus-5.5", 8, 0, Lang::en,
         down("claude-sonnet-5.5", "Sonnet 5.5 does this as well, at about half of the cost.", "writing")},
        {W::writing, "claude-opus-5.5", 8, 0, Lang::ar,
         down("claude-sonnet-5.5", "Sonnet 5.5 يؤدي هذا بالجودة نفسها، بنحو نصف التكلفة.", "writing")},
        {W::writing, "claude-fable-5.1", 8, 0, Lang::en,
         down("claude-sonnet-5.5", "Sonnet 5.5 does this as well, at about a fifth of the cost.", "writing")},
        {W::quick, "gpt-6-astra", std::nullopt, 0, Lang::en,
         down("gpt-6.1-terra", "GPT-6.1 Terra does this as well, at about a fifth of the cost.", "quick")},
        {W::quick, "gpt-5.5", std::nullopt, 0, Lang::en,
         down("gpt-6.1-terra", "GPT-6.1 Terra does this as well, at about a fifth of the cost.", "quick")},
        {W::quick, "gpt-5.6-sol", 7, 0, Lang::ar,
         down("gpt-6.1-terra", "GPT-6.1 Terra يؤدي هذا بالجودة نفسها، بنحو ثلث التكلفة.", "quick")},
        {W::writing, "claude-opus-5.5", 6, 0, Lang::en, std::nullopt},
        {W::writing, "claude-sonnet-5.5", 9, 0, Lang::en, std::nullopt},
        {W::quick, "gemini-3.1-pro", std::nullopt, 0, Lang::en, std::nullopt},
        {W::coding, "claude-sonnet-5.5", std::nullopt, 2, Lang::en,
         up("claude-opus-5.5", "Switch to Opus 5.5 for this code task: Sonnet 5.5 missed twice.", "coding")},
        {W::coding, "claude-sonnet-5.5", 5, 1, Lang::en,
         up("claude-opus-5.5", "Switch to Opus 5.5 for this code task: Sonnet 5.5 missed this time.",
            "coding")},
        {W::coding, "claude-sonnet-5.5", 5, 1, Lang::ar,
         up("claude-opus-5.5", "انتقل إلى Opus 5.5 لـمهمة البرمجة هذه: لم ينجح Sonnet 5.5 هذه المرة.",
            "coding")},
        {W::coding, "claude-sonnet-5.5", std::nullopt, 1, Lang::en, std::nullopt},
        {W::coding, "claude-sonnet-5.5", 6, 1, Lang::en, std::nullopt},
        {W::coding, "claude-opus-5.5", std::nullopt, 3, Lang::en, std::nullopt},
        {W::planning, "gemini-3.8-flash", std::nullopt, 3, Lang::en,
         up("gemini-4-argon", "Switch to Gemini 4 Argon for this planning: Gemini 3.8 Flash missed twice.",
            "planning")},
        {W::longDocument, "gpt-5", std::nullopt, 2, Lang::ar,
         up("gpt-5.6-sol", "انتقل إلى GPT-5.6 Sol لـهذا المستند الطويل: لم ينجح GPT-5 مرتين.",
            "longDocument")},
        {W::pictures, "claude-opus-5.5", 9, 0, Lang::en, std::nullopt},
        {W::pictures, "claude-haiku-5.5", 1, 5, Lang::en, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto got = Pricing::advice(c.work, row(c.model), c.score, c.retries, c.lang);
        EXPECT_EQ(got, c.expected) << Pricing::rawValue(c.work).toStdString() << " on " << c.model << ": "
                                   << (got ? got->reason.toStdString() : "no advice");
    }
}

TEST_F(ModelAdviceTest, WhereTheModelMenuIs) {
    struct Case {
        const char* app;
        const char* en;
        const char* ar;
    };
    const std::vector<Case> cases{
        {"Claude", "In Claude: the model name under the message box. Click it and choose.",
         "في Claude: اسم النموذج تحت مربع الرسالة، انقره واختر."},
        {"ChatGPT", "In ChatGPT: the model name at the top of the chat. Click it and choose.",
         "في ChatGPT: اسم النموذج أعلى المحادثة، انقره واختر."},
        {"Google Gemini", "In Gemini: the model menu beside the message box.",
         "في Gemini: قائمة النموذج بجانب مربع الرسالة."},
        {"Perplexity", "From the chat app's model menu.", "من قائمة النموذج في تطبيق المحادثة."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Pricing::howToSwitch(c.app, Lang::en), QString::fromUtf8(c.en)) << c.app;
        EXPECT_EQ(Pricing::howToSwitch(c.app, Lang::ar), QString::fromUtf8(c.ar)) << c.app;
    }
}

}  // namespace
