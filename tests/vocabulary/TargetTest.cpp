#include "vocabulary/Digits.h"
#include "vocabulary/Kinds.h"
#include "vocabulary/Target.h"

#include <gtest/gtest.h>

#include <QSet>

namespace {

QString describe(const std::optional<Target>& target) {
    return target ? rawValue(*target) : QStringLiteral("nothing");
}

}  // namespace

TEST(TargetTest, RawValuesRoundTripInDeclarationOrder) {
    const auto& all = Targets::all();
    ASSERT_EQ(all.size(), 23u);
    EXPECT_EQ(all.front(), Target::any);
    EXPECT_EQ(all.back(), Target::elevenlabs);

    QSet<QString> seen;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const Target target = all[i];
        // The list and the enumeration agree, so a tool's index is its position.
        EXPECT_EQ(static_cast<std::size_t>(target), i);
        const QString raw = rawValue(target);
        EXPECT_EQ(targetFromRaw(raw), target) << raw.toStdString();
        EXPECT_FALSE(seen.contains(raw)) << raw.toStdString();
        seen.insert(raw);
    }
}

TEST(TargetTest, UnknownOrMiscasedRawValuesGiveNothing) {
    for (const char* raw : {"chatgpt", "ChatGPT", "Claude", "", " claude", "gpt"})
        EXPECT_EQ(targetFromRaw(QString::fromUtf8(raw)), std::nullopt) << raw;
    EXPECT_EQ(targetFromRaw(QStringLiteral("chatGPT")), Target::chatGPT);
    EXPECT_EQ(targetFromRaw(QStringLiteral("metaAI")), Target::metaAI);
}

TEST(TargetTest, LayoutAndToolKindRawValuesRoundTrip) {
    for (Layout layout : allLayouts)
        EXPECT_EQ(layoutFromRaw(rawValue(layout)), layout);
    for (ToolKind kind : allToolKinds)
        EXPECT_EQ(toolKindFromRaw(rawValue(kind)), kind);
    EXPECT_EQ(rawValue(Layout::imageLine), QStringLiteral("imageLine"));
    EXPECT_EQ(layoutFromRaw(QStringLiteral("imageline")), std::nullopt);
    EXPECT_EQ(toolKindFromRaw(QStringLiteral("Chat")), std::nullopt);
}

TEST(TargetTest, GuessFromApplicationOrWindowName) {
    struct Case {
        std::optional<QString> name;
        std::optional<Target> expected;
    };
    const Case cases[] = {
        {QStringLiteral("ChatGPT"), Target::chatGPT},
        {QStringLiteral("OpenAI Codex"), Target::chatGPT},
        {QStringLiteral("Mistral"), Target::leChat},
        {QStringLiteral("Le Chat - Mistral AI"), Target::leChat},
        {QStringLiteral("Meta AI"), Target::metaAI},
        {QStringLiteral("Meta"), std::nullopt},
        {QStringLiteral("Google Chrome"), std::nullopt},
        {std::nullopt, std::nullopt},
        {QString(), std::nullopt},
        // The first tool in declaration order wins.
        {QStringLiteral("Claude vs ChatGPT"), Target::chatGPT},
        {QStringLiteral("Veo in Gemini"), Target::gemini},
        // The lower-cased name holds the word where one of its words begins.
        {QStringLiteral("ELEVENLABS Studio"), Target::elevenlabs},
        {QStringLiteral("my-runway-project"), Target::runway},
        {QStringLiteral("ChatGPT4o"), Target::chatGPT},
        {QStringLiteral("chat.deepseek.com"), Target::deepseek},
        {QStringLiteral("Midjourney: Imagine"), Target::midjourney},
        // ... so a tool's word inside another word is no match.
        {QStringLiteral("Visual Studio Code"), std::nullopt},
        {QStringLiteral("Android Studio"), std::nullopt},
        {QStringLiteral("Sparkling Notes"), std::nullopt},
        {QStringLiteral("Illuminate"), std::nullopt},
        {QStringLiteral("Studio Udio"), Target::udio},
        // `any` has no title words, so it is never guessed.
        {QStringLiteral("Any AI"), std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Targets::guess(c.name), c.expected)
            << c.name.value_or(QStringLiteral("<none>")).toStdString() << " gave "
            << describe(Targets::guess(c.name)).toStdString();
}

TEST(TargetTest, EveryToolIsGuessedFromItsOwnName) {
    for (Target target : Targets::all()) {
        if (target == Target::any)
            continue;
        EXPECT_EQ(Targets::guess(Targets::name(target)), target) << Targets::name(target).toStdString();
    }
}

TEST(TargetTest, TitleWordsAreLowerCaseAndEmptyOnlyForAny) {
    EXPECT_TRUE(Targets::titleWords(Target::any).isEmpty());
    EXPECT_EQ(Targets::titleWords(Target::leChat), QStringList({"le chat", "mistral"}));
    EXPECT_EQ(Targets::titleWords(Target::deepseek), QStringList({"deepseek", "deepseek"}));
    for (Target target : Targets::all()) {
        if (target == Target::any)
            continue;
        const QStringList words = Targets::titleWords(target);
        EXPECT_FALSE(words.isEmpty()) << rawValue(target).toStdString();
        for (const QString& word : words) {
            EXPECT_FALSE(word.isEmpty());
            EXPECT_EQ(word, word.toLower()) << word.toStdString();
        }
    }
}

TEST(TargetTest, LayoutFollowsTheToolOrElseTheKind) {
    struct Case {
        Target target;
        const char* kindId;
        Layout expected;
    };
    const Case cases[] = {
        // Tools with a layout of their own keep it whatever the kind.
        {Target::claude, "image", Layout::tags},
        {Target::perplexity, "video", Layout::sections},
        {Target::elevenlabs, "writing", Layout::voiceScript},
        {Target::midjourney, "code", Layout::imageLine},
        {Target::kling, "music", Layout::shotList},
        {Target::udio, "general", Layout::song},
        // The rest go by the kind's id.
        {Target::chatGPT, "image", Layout::imageLine},
        {Target::gemini, "video", Layout::shotList},
        {Target::any, "music", Layout::song},
        {Target::chatGPT, "voice", Layout::sections},
        {Target::leChat, "writing", Layout::sections},
        {Target::deepseek, "general", Layout::sections},
        // The id comparison is exact.
        {Target::chatGPT, "Image", Layout::sections},
    };
    for (const Case& c : cases) {
        Kind kind;
        kind.id = QString::fromUtf8(c.kindId);
        EXPECT_EQ(Targets::layout(c.target, kind), c.expected)
            << rawValue(c.target).toStdString() << " for " << c.kindId;
    }
    // Only the id is read: the catalogue's kind and a bare record agree.
    EXPECT_EQ(Targets::layout(Target::copilot, Kinds::kind(QStringLiteral("video"))), Layout::shotList);
}

TEST(TargetTest, ImageAndVideoToolsFollowTheirKind) {
    int images = 0, videos = 0;
    for (Target target : Targets::all()) {
        EXPECT_EQ(Targets::isImageTool(target), Targets::kind(target) == ToolKind::image);
        EXPECT_EQ(Targets::isVideoTool(target), Targets::kind(target) == ToolKind::video);
        images += Targets::isImageTool(target);
        videos += Targets::isVideoTool(target);
    }
    EXPECT_EQ(images, 4);
    EXPECT_EQ(videos, 6);
    EXPECT_TRUE(Targets::isImageTool(Target::flux));
    EXPECT_TRUE(Targets::isVideoTool(Target::veo));
    EXPECT_FALSE(Targets::isVideoTool(Target::elevenlabs));
}

TEST(TargetTest, EveryToolButAnyHasABareWebHost) {
    EXPECT_EQ(Targets::site(Target::any), std::nullopt);
    for (Target target : Targets::all()) {
        if (target == Target::any)
            continue;
        const auto site = Targets::site(target);
        ASSERT_TRUE(site.has_value()) << rawValue(target).toStdString();
        // A host only: the icon fetcher adds the scheme and path itself.
        EXPECT_TRUE(site->contains(u'.'));
        EXPECT_FALSE(site->contains(u'/')) << site->toStdString();
        EXPECT_FALSE(site->contains(u' ')) << site->toStdString();
        EXPECT_EQ(*site, site->toLower());
    }
}

TEST(TargetTest, TipsAreBilingualAndSharedByFamily) {
    EXPECT_EQ(Targets::tip(Target::claude).ar, QStringLiteral("أجزاء معنونة بوضوح يتبعها Claude بدقة."));
    EXPECT_EQ(Targets::tip(Target::elevenlabs).ar,
              QStringLiteral("النص الدقيق مع طريقة الأداء: السرعة والمشاعر والوقفات."));
    EXPECT_EQ(Targets::tip(Target::any), Targets::tip(Target::leChat));
    EXPECT_EQ(Targets::tip(Target::midjourney), Targets::tip(Target::flux));
    EXPECT_NE(Targets::tip(Target::midjourney), Targets::tip(Target::ideogram));
    EXPECT_EQ(Targets::tip(Target::suno), Targets::tip(Target::udio));

    QSet<QString> distinct;
    for (Target target : Targets::all()) {
        const Words& tip = Targets::tip(target);
        EXPECT_FALSE(tip.en.isEmpty());
        EXPECT_FALSE(tip.ar.isEmpty());
        EXPECT_NE(tip.en, tip.ar);
        // Only technical tokens may keep Latin digits in Arabic text.
        EXPECT_EQ(arabicDigits(tip.ar), tip.ar) << tip.ar.toStdString();
        distinct.insert(tip.en);
    }
    EXPECT_EQ(distinct.size(), 8);
}
