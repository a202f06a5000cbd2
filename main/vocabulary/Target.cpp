#include "vocabulary/Target.h"

#include "vocabulary/Kind.h"

namespace {

// Index of each tool's tip in tips(); several tools share one.
enum Tip { sectionsTip, claudeTip, perplexityTip, imageTip, ideogramTip, videoTip, songTip, voiceTip };

struct Tool {
    QString raw;
    QString name;
    ToolKind kind;
    std::optional<Layout> layout;  // nothing: the layout follows the prompt kind
    std::optional<QString> site;
    Tip tip;
};

using std::nullopt;

// One row per tool, in declaration order of Target.
const std::array<Tool, 23>& tools() {
    static const std::array<Tool, 23> table{{
        {QStringLiteral("any"), QStringLiteral("Any AI"), ToolKind::chat, nullopt, nullopt, sectionsTip},
        {QStringLiteral("chatGPT"), QStringLiteral("ChatGPT"), ToolKind::chat, nullopt,
         QStringLiteral("chatgpt.com"), sectionsTip},
        {QStringLiteral("claude"), QStringLiteral("Claude"), ToolKind::chat, Layout::tags,
         QStringLiteral("claude.ai"), claudeTip},
        {QStringLiteral("gemini"), QStringLiteral("Gemini"), ToolKind::chat, nullopt,
         QStringLiteral("gemini.google.com"), sectionsTip},
        {QStringLiteral("copilot"), QStringLiteral("Copilot"), ToolKind::chat, nullopt,
         QStringLiteral("copilot.microsoft.com"), sectionsTip},
        {QStringLiteral("perplexity"), QStringLiteral("Perplexity"), ToolKind::chat, Layout::sections,
         QStringLiteral("www.perplexity.ai"), perplexityTip},
        {QStringLiteral("grok"), QStringLiteral("Grok"), ToolKind::chat, nullopt, QStringLiteral("grok.com"),
         sectionsTip},
        {QStringLiteral("deepseek"), QStringLiteral("DeepSeek"), ToolKind::chat, nullopt,
         QStringLiteral("chat.deepseek.com"), sectionsTip},
        {QStringLiteral("metaAI"), QStringLiteral("Meta AI"), ToolKind::chat, nullopt,
         QStringLiteral("www.meta.ai"), sectionsTip},
        {QStringLiteral("leChat"), QStringLiteral("Le Chat"), ToolKind::chat, nullopt,
         QStringLiteral("chat.mistral.ai"), sectionsTip},
        {QStringLiteral("midjourney"), QStringLiteral("Midjourney"), ToolKind::image, Layout::imageLine,
         QStringLiteral("www.midjourney.com"), imageTip},
        {QStringLiteral("ideogram"), QStringLiteral("Ideogram"), ToolKind::image, Layout::imageLine,
         QStringLiteral("ideogram.ai"), ideogramTip},
        {QStringLiteral("leonardo"), QStringLiteral("Leonardo"), ToolKind::image, Layout::imageLine,
         QStringLiteral("leonardo.ai"), imageTip},
        {QStringLiteral("flux"), QStringLiteral("Flux"), ToolKind::image, Layout::imageLine,
         QStringLiteral("bfl.ai"), imageTip},
        {QStringLiteral("higgsfield"), QStringLiteral("Higgsfield"), ToolKind::video, Layout::shotList,
         QStringLiteral("higgsfield.ai"), videoTip},
        {QStringLiteral("runway"), QStringLiteral("Runway"), ToolKind::video, Layout::shotList,
         QStringLiteral("runwayml.com"), videoTip},
        {QStringLiteral("kling"), QStringLiteral("Kling"), ToolKind::video, Layout::shotList,
         QStringLiteral("klingai.com"), videoTip},
        {QStringLiteral("luma"), QStringLiteral("Luma"), ToolKind::video, Layout::shotList,
         QStringLiteral("lumalabs.ai"), videoTip},
        {QStringLiteral("pika"), QStringLiteral("Pika"), ToolKind::video, Layout::shotList,
         QStringLiteral("pika.art"), videoTip},
        {QStringLiteral("veo"), QStringLiteral("Veo"), ToolKind::video, Layout::shotList,
         QStringLiteral("deepmind.google"), videoTip},
        {QStringLiteral("suno"), QStringLiteral("Suno"), ToolKind::music, Layout::song,
         QStringLiteral("suno.com"), songTip},
        {QStringLiteral("udio"), QStringLiteral("Udio"), ToolKind::music, Layout::song,
         QStringLiteral("www.udio.com"), songTip},
        {QStringLiteral("elevenlabs"), QStringLiteral("ElevenLabs"), ToolKind::voice, Layout::voiceScript,
         QStringLiteral("elevenlabs.io"), voiceTip},
    }};
    return table;
}

const Tool& tool(Target target) {
    return tools()[static_cast<std::size_t>(target)];
}

// Made in code, so digits in the Arabic halves follow the Arabic digit rule.
const std::array<Words, 8>& tips() {
    static const std::array<Words, 8> texts{{
        {"A role, the task, details, what to include and the format, in labelled sections.",
         "الدور والمهمة والتفاصيل وما يجب تضمينه والصيغة، في أقسام معنونة."},
        {"Clearly tagged parts, which Claude follows closely.", "أجزاء معنونة بوضوح يتبعها Claude بدقة."},
        {"A precise question, the sources you trust, and how recent.",
         "سؤال دقيق، والمصادر التي تثق بها، ومدى حداثة المعلومات."},
        {"One dense description: subject first, then style, light, lens and what to avoid.",
         "وصف واحد مكثّف: الموضوع أولًا، ثم الأسلوب والإضاءة والعدسة وما يجب تجنّبه."},
        {"Best for words inside pictures: put the exact text in quotes.",
         "الأفضل للكتابة داخل الصور: ضع النص بحرفه بين علامتي تنصيص."},
        {"Camera move first, one clear action, the length in seconds, then the look.",
         "حركة الكاميرا أولًا، ثم حدث واحد واضح، والمدة بالثواني، ثم الطابع البصري."},
        {"A style line (genre, mood, tempo, voice) and lyrics marked [Verse], [Chorus], [Bridge].",
         "سطر للأسلوب (النوع، المزاج، الإيقاع، الصوت) وكلمات مقسّمة بالعلامات [Verse] و[Chorus] و[Bridge]."},
        {"The exact script, with how to say it: pace, emotion and pauses.",
         "النص الدقيق مع طريقة الأداء: السرعة والمشاعر والوقفات."},
    }};
    return texts;
}

}  // namespace

QString rawValue(Target target) {
    return tool(target).raw;
}

std::optional<Target> targetFromRaw(const QString& raw) {
    for (Target target : Targets::all())
        if (tool(target).raw == raw)
            return target;
    return std::nullopt;
}

namespace Targets {

const std::array<Target, 23>& all() {
    static constexpr std::array<Target, 23> targets{
        Target::any,        Target::chatGPT,  Target::claude,     Target::gemini, Target::copilot,
        Target::perplexity, Target::grok,     Target::deepseek,   Target::metaAI, Target::leChat,
        Target::midjourney, Target::ideogram, Target::leonardo,   Target::flux,   Target::higgsfield,
        Target::runway,     Target::kling,    Target::luma,       Target::pika,   Target::veo,
        Target::suno,       Target::udio,     Target::elevenlabs,
    };
    return targets;
}

QString name(Target target) {
    return tool(target).name;
}

ToolKind kind(Target target) {
    return tool(target).kind;
}

std::optional<QString> site(Target target) {
    return tool(target).site;
}

QStringList titleWords(Target target) {
    switch (target) {
        case Target::any:
            return {};
        case Target::chatGPT:
            return {QStringLiteral("chatgpt"), QStringLiteral("openai")};
        case Target::metaAI:
            return {QStringLiteral("meta ai")};
        case Target::leChat:
            return {QStringLiteral("le chat"), QStringLiteral("mistral")};
        default:
            return {tool(target).raw.toLower(), tool(target).name.toLower()};
    }
}

const Words& tip(Target target) {
    return tips()[tool(target).tip];
}

bool isImageTool(Target target) {
    return kind(target) == ToolKind::image;
}

bool isVideoTool(Target target) {
    return kind(target) == ToolKind::video;
}

Layout layout(Target target, const Kind& kind) {
    if (const auto own = tool(target).layout)
        return *own;
    if (kind.id == u"image")
        return Layout::imageLine;
    if (kind.id == u"video")
        return Layout::shotList;
    if (kind.id == u"music")
        return Layout::song;
    return Layout::sections;
}

namespace {

// The word occurs where a word of the name begins. A bare substring test took
// "Visual Studio Code" for Udio and "Sparkling" for Kling; names that run on
// after the tool's word ("ChatGPT4o", "claude.ai") still match.
bool beginsAWordIn(const QString& name, const QString& word) {
    for (qsizetype at = name.indexOf(word); at >= 0; at = name.indexOf(word, at + 1))
        if (at == 0 || !name.at(at - 1).isLetterOrNumber())
            return true;
    return false;
}

}  // namespace

std::optional<Target> guess(const std::optional<QString>& appName) {
    const QString lowered = appName.value_or(QString()).toLower();
    for (Target target : all()) {
        if (target == Target::any)
            continue;
        for (const QString& word : titleWords(target))
            if (beginsAWordIn(lowered, word))
                return target;
    }
    return std::nullopt;
}

}  // namespace Targets
