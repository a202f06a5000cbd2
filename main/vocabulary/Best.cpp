#include "vocabulary/Best.h"

#include "vocabulary/IcuText.h"

#include "platform/defaults/Defaults.h"
#include "platform/paths/Paths.h"
#include "platform/workspace/Workspace.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <unicode/regex.h>

#include <array>
#include <memory>

namespace {

using IcuText::compile;
using IcuText::fromIcu;
using IcuText::toIcu;

// ---- ICU regular expressions --------------------------------------------------

// ---- Jobs ---------------------------------------------------------------------

QList<Job> makeJobs() {
    return {
        {"song",
         {"songs and music", "الأغاني والموسيقى"},
         {{Target::suno, {"Full songs with vocals, in any style", "أغانٍ كاملة بالغناء، بأي أسلوب"}},
          {Target::udio,
           {"Studio-quality tracks and instrumentals", "مقطوعات بجودة الاستوديو وموسيقى دون غناء"}}},
         {"song", "music", "jingle", "beat", "track", "lyrics", "anthem", "rap", "melody", "أغنية", "موسيقى",
          "نشيد", "لحن"}},
        {"voice",
         {"voice-overs", "التعليق الصوتي"},
         {{Target::elevenlabs,
           {"Natural voices in English and Arabic", "أصوات طبيعية بالعربية والإنجليزية"}}},
         {"voice over", "voiceover", "voice-over", "narration", "narrate", "read aloud", "audiobook",
          "podcast intro", "تعليق صوتي", "قراءة صوتية"}},
        {"video",
         {"videos", "الفيديو"},
         {{Target::higgsfield, {"Cinematic camera moves and effects", "حركات كاميرا ومؤثرات سينمائية"}},
          {Target::kling, {"Realistic people and motion", "أشخاص وحركة بواقعية"}},
          {Target::veo, {"Video with sound and dialogue", "فيديو بالصوت والحوار"}}},
         {"video", "reel", "clip", "tiktok", "commercial", "ad film", "animation", "animate", "trailer",
          "فيديو", "ريلز", "مقطع", "إعلان مصور"}},
        {"me",
         {"pictures of you", "صورك"},
         {{Target::higgsfield,
           {"Keeps your face, with the newest image models", "يحافظ على ملامح وجهك بأحدث نماذج الصور"}},
          {Target::chatGPT, {"Edits with text and layout", "يعدّل الصورة ويضيف النص والتنسيق"}},
          {Target::gemini, {"Keeps your face exactly as it is", "يُبقي وجهك كما هو تمامًا"}}},
         {"photo of me", "picture of me", "my selfie", "selfie", "my face", "of myself", "headshot",
          "photo of myself", "صورة لي", "وجهي"}},
        {"image",
         {"pictures and designs", "الصور والتصاميم"},
         {{Target::higgsfield,
           {"Photoreal images, with the best model for each job", "صور واقعية بأفضل نموذج لكل مهمة"}},
          {Target::chatGPT,
           {"Posters, menus and anything with readable text", "ملصقات وقوائم طعام وكل ما فيه نص مقروء"}},
          {Target::midjourney, {"The most striking art and style", "أكثر الأعمال الفنية والأساليب إبهارًا"}},
          {Target::ideogram, {"Logos and lettering", "الشعارات وتصميم الحروف"}}},
         {"image", "picture", "photo", "poster", "logo", "illustration", "flyer", "banner", "thumbnail",
          "sticker", "صورة", "شعار", "ملصق", "تصميم"}},
        {"deck",
         {"presentations and decks", "العروض التقديمية"},
         {{Target::claude, {"The story, structure and every slide's words", "القصة والبنية ونص كل شريحة"}},
          {Target::chatGPT, {"Slides with pictures, as a file", "شرائح بالصور في ملف جاهز"}}},
         {"deck", "presentation", "slides", "slide", "pitch", "keynote", "powerpoint", "عرض تقديمي", "شرائح",
          "عرض للمستثمرين"}},
        {"data",
         {"data and numbers", "البيانات والأرقام"},
         {{Target::chatGPT,
           {"Runs the numbers on your file and draws charts", "يحسب أرقام ملفك ويرسم المخططات"}},
          {Target::claude,
           {"Reads long files and explains them clearly", "يقرأ الملفات الطويلة ويشرحها بوضوح"}}},
         {"data", "spreadsheet", "excel", "csv", "numbers", "sales figures", "forecast", "analyse", "analyze",
          "dashboard", "kpi", "بيانات", "جدول", "أرقام", "تحليل"}},
        {"code",
         {"websites, apps and code", "المواقع والتطبيقات والبرمجة"},
         {{Target::claude, {"The best at code, websites and apps", "الأفضل في البرمجة والمواقع والتطبيقات"}}},
         {"website", "landing page", "web page", "app", "code", "html", "script", "plugin", "bug", "موقع",
          "تطبيق", "برمجة", "كود"}},
        {"research",
         {"research", "البحث"},
         {{Target::perplexity, {"Searches the web and shows its sources", "يبحث في الويب ويعرض مصادره"}},
          {Target::chatGPT, {"Long research reports", "تقارير بحثية مطوّلة"}}},
         {"research", "latest", "news", "sources", "compare prices", "find out", "market size", "competitors",
          "بحث", "مصادر", "أحدث", "منافسين"}},
        {"writing",
         {"writing and plans", "الكتابة والخطط"},
         {{Target::claude, {"Careful, long writing in your voice", "كتابة متأنية ومطوّلة بأسلوبك"}},
          {Target::chatGPT, {"Quick drafts and many options", "مسودات سريعة وخيارات كثيرة"}}},
         {"plan", "proposal", "email", "contract", "policy", "report", "article", "blog", "caption", "post",
          "letter", "خطة", "مقال", "عرض", "رسالة", "عقد"}},
    };
}

// The text as the job keywords are looked for in it: lower case, every mark
// and sign a blank (so "logo-maker" stays one word), one blank at each end.
QString padded(const QString& text) {
    static const std::unique_ptr<icu::RegexPattern> outside = compile(u"[^\\p{L}\\p{N} -]");
    icu::UnicodeString lowered = toIcu(text.toLower());
    if (outside) {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::RegexMatcher> matcher(outside->matcher(lowered, status));
        if (U_SUCCESS(status)) {
            const icu::UnicodeString replaced = matcher->replaceAll(icu::UnicodeString(u" "), status);
            if (U_SUCCESS(status))
                return u' ' + fromIcu(replaced) + u' ';
        }
    }
    return u' ' + fromIcu(lowered) + u' ';
}

bool mentions(const QString& paddedText, const QString& keyword) {
    return paddedText.contains(u' ' + keyword + u' ') ||
           paddedText.contains(u' ' + keyword + QStringLiteral("s "));
}

// ---- Attachments ----------------------------------------------------------------

struct NeedInfo {
    QString raw;
    Words title;
    Words explain;
    QString symbol;
};

const std::array<NeedInfo, 6>& needs() {
    static const std::array<NeedInfo, 6> table{{
        {"photo",
         {"Add your photo", "أضف صورتك"},
         {"This prompt works from a photo of you. Add one and it goes with the prompt.",
          "هذا الأمر يعتمد على صورة لك. أضف صورة وستُرسل معه."},
         "person.crop.square"},
        {"menu",
         {"Add your menu", "أضف قائمتك"},
         {"This prompt works from your menu. Add a photo or PDF of it and it goes with the prompt.",
          "هذا الأمر يعتمد على قائمتك. أضف صورة لها أو ملف PDF وسيُرسل معه."},
         "menucard"},
        {"logo",
         {"Add your logo", "أضف شعارك"},
         {"This prompt uses your logo. Add it and it goes with the prompt.",
          "هذا الأمر يستخدم شعارك. أضفه وسيُرسل معه."},
         "seal"},
        {"product",
         {"Add your product photo", "أضف صورة منتجك"},
         {"This prompt works from a photo of your product. Add one and it goes with the prompt.",
          "هذا الأمر يعتمد على صورة لمنتجك. أضف صورة وستُرسل معه."},
         "shippingbox"},
        {"video",
         {"Add your video", "أضف الفيديو"},
         {"This prompt works from your video. Add it and it goes with the prompt.",
          "هذا الأمر يعتمد على الفيديو الخاص بك. أضفه وسيُرسل معه."},
         "film"},
        {"document",
         {"Add your data or file", "أضف بياناتك أو ملفك"},
         {"This prompt works from your data. Add the file (Excel, CSV, PDF) or paste it, and it goes with "
          "the prompt.",
          "هذا الأمر يعتمد على بياناتك. أضف الملف (Excel أو CSV أو PDF) أو الصقه، وسيُرسل معه."},
         "tablecells"},
    }};
    return table;
}

const NeedInfo& info(Best::Need need) {
    return needs()[static_cast<std::size_t>(need)];
}

// The listed things an English text may ask to attach, in the order that settles ties.
const QStringList& attachable() {
    static const QStringList words{"photo",    "selfie",      "picture",  "image",   "headshot",
                                   "portrait", "menu",        "logo",     "product", "video",
                                   "clip",     "spreadsheet", "excel",    "csv",     "data",
                                   "file",     "pdf",         "document", "report"};
    return words;
}

// "attach my product photo", "upload the sales data", "use this video": the
// listed word the phrase ends on (its first occurrence starting last), or nothing.
std::optional<QString> englishAttachment(const QString& lowered) {
    static const std::unique_ptr<icu::RegexPattern> phrase = compile(
        u"(attached|attach|upload(?:ed)?|\\[your|\\[my|my|your|this)\\s+(?:[a-z'\\-]+\\s+){0,3}?"
        u"(photo|selfie|picture|image|headshot|portrait|menu|logo|product|video|clip|spreadsheet|excel|csv|"
        u"data|"
        u"file|pdf|document|report)s?\\b");
    if (!phrase)
        return std::nullopt;
    const icu::UnicodeString input = toIcu(lowered);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexMatcher> matcher(phrase->matcher(input, status));
    if (U_FAILURE(status) || !matcher->find(status) || U_FAILURE(status))
        return std::nullopt;
    const QString matched = fromIcu(matcher->group(status));

    std::optional<QString> word;
    qsizetype start = -1;
    for (const QString& candidate : attachable()) {
        const qsizetype at = matched.indexOf(candidate);
        if (at > start) {
            start = at;
            word = candidate;
        }
    }
    return word;
}

bool containsAny(const QString& text, std::initializer_list<const char16_t*> parts) {
    for (const char16_t* part : parts)
        if (text.contains(QString::fromUtf16(part)))
            return true;
    return false;
}

// "أرفق قائمة الطعام", "صورتي": what an Arabic text asks to attach, or nothing.
std::optional<QString> arabicAttachment(const QString& lowered) {
    if (!containsAny(lowered, {u"المرفق", u"أرفق", u"صورتي", u"صورتك", u"صورة لي"}))
        return std::nullopt;
    if (lowered.contains(QStringLiteral("قائم")))
        return QStringLiteral("menu");
    if (lowered.contains(QStringLiteral("شعار")))
        return QStringLiteral("logo");
    if (containsAny(lowered, {u"بيانات", u"ملف"}))
        return QStringLiteral("data");
    return QStringLiteral("photo");
}

// ---- Higgsfield models ------------------------------------------------------------

bool mentionsVideo(const QString& lowered) {
    return containsAny(lowered,
                       {u"video", u"clip", u"reel", u"animate", u"camera move", u"seconds", u"فيديو"});
}

// ---- Opening --------------------------------------------------------------------

// A desktop application the program can open a tool in: its macOS-style
// identifier, which is also the desktop id it may be installed under, and the
// names it goes by on a Linux desktop.
struct App {
    QString id;
    QStringList names;
};

QList<App> appsOf(Target tool) {
    switch (tool) {
        case Target::chatGPT:
            return {{"com.openai.chat", {"ChatGPT"}}, {"com.openai.codex", {"Codex"}}};
        case Target::claude:
            return {{"com.anthropic.claudefordesktop", {"Claude", "claude-desktop"}}};
        case Target::perplexity:
            return {{"ai.perplexity.mac", {"Perplexity"}}};
        default:
            return {};
    }
}

QUrl address(const char* text) {
    return QUrl(QString::fromLatin1(text));
}

// ---- The ChatGPT agent configuration ------------------------------------------------

const QString checkedKey = QStringLiteral("connections.checked");
const QString chatgptKey = QStringLiteral("connections.chatgpt");
constexpr qint64 dayInMs = 86'400'000;

// The stored list, as the INI file gives it back: a list, a single string for
// a list of one, and an empty value for an empty list.
std::optional<QStringList> storedList(const Defaults& defaults) {
    if (!defaults.contains(chatgptKey))
        return std::nullopt;
    const QVariant value = defaults.value(chatgptKey);
    if (!value.isValid())
        return QStringList();
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList();
    if (value.typeId() == QMetaType::QString)
        return QStringList{value.toString()};
    return std::nullopt;
}

bool isFresh(const Defaults& defaults) {
    const QVariant value = defaults.value(checkedKey);
    if (value.typeId() != QMetaType::QDateTime)
        return false;
    const QDateTime checked = value.toDateTime();
    if (!checked.isValid())
        return false;
    // A time in the future (the clock was turned back) is not a check made within the last day.
    const qint64 age = checked.msecsTo(QDateTime::currentDateTimeUtc());
    return age >= 0 && age < dayInMs;
}

QStringList toolsNamedInCodexConfig() {
    QFile file(QDir(Paths::home()).filePath(QStringLiteral(".codex/config.toml")));
    const QString text =
        file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).toLower() : QString();
    QStringList named;
    for (Target tool : Targets::all()) {
        if (tool == Target::any)
            continue;
        const QString raw = rawValue(tool);
        if (text.contains(u'"' + raw.toLower() + u'.'))
            named.append(raw);
    }
    return named;
}

}  // namespace

namespace Best {

const QList<Job>& jobs() {
    static const QList<Job> table = makeJobs();
    return table;
}

const QStringList& higgsfieldModels() {
    static const QStringList models{"Marketing Studio Image",
                                    "Cinema Studio Video 3.0",
                                    "Cinema Studio Image 2.5",
                                    "Marketing Studio",
                                    "Nano Banana Pro",
                                    "Minimax Hailuo",
                                    "Seedance 2.0",
                                    "GPT Image 2",
                                    "Soul 2.0"};
    return models;
}

QString rawValue(Need need) {
    return info(need).raw;
}

std::optional<Need> needFromRaw(const QString& raw) {
    for (std::size_t i = 0; i < needs().size(); ++i)
        if (needs()[i].raw == raw)
            return static_cast<Need>(i);
    return std::nullopt;
}

const Words& title(Need need) {
    return info(need).title;
}

const Words& explain(Need need) {
    return info(need).explain;
}

QString symbol(Need need) {
    return info(need).symbol;
}

std::optional<Job> job(const QString& text) {
    const QString words = padded(text);
    for (const Job& candidate : jobs())
        for (const QString& keyword : candidate.words)
            if (mentions(words, keyword))
                return candidate;
    return std::nullopt;
}

std::optional<Ranked> ranked(const QString& text) {
    const std::optional<Job> found = job(text);
    if (!found)
        return std::nullopt;
    return Ranked{*found, found->best};
}

std::optional<Better> better(Target tool, const QString& text) {
    const std::optional<Job> found = job(text);
    if (!found || found->best.isEmpty() || found->best.first().tool == tool)
        return std::nullopt;
    return Better{*found, found->best.first().tool, found->best.first().why};
}

std::optional<Strength> strength(Target tool, const QString& text) {
    const std::optional<Job> found = job(text);
    if (!found)
        return std::nullopt;
    for (const Job::Pick& pick : found->best)
        if (pick.tool == tool)
            return Strength{*found, pick.why};
    return std::nullopt;
}

std::optional<Need> need(const QString& text) {
    const QString lowered = text.toLower();
    std::optional<QString> word = englishAttachment(lowered);
    if (!word)
        word = arabicAttachment(lowered);
    if (!word)
        return std::nullopt;
    // Data, files and reports are everywhere in prompts; only a word of
    // attaching or a file type says the user has one to give.
    if ((*word == u"data" || *word == u"file" || *word == u"report") &&
        !containsAny(lowered, {u"attached", u"upload", u"paste", u"spreadsheet", u"csv", u"excel"}))
        return std::nullopt;
    if (*word == u"menu")
        return Need::menu;
    if (*word == u"logo")
        return Need::logo;
    if (*word == u"product")
        return Need::product;
    if (*word == u"video" || *word == u"clip")
        return Need::video;
    static const QStringList documents{"spreadsheet", "excel", "csv",      "data",
                                       "file",        "pdf",   "document", "report"};
    if (documents.contains(*word))
        return Need::document;
    return Need::photo;
}

Model higgsfieldModel(const QString& text) {
    const QString t = text.toLower();
    const bool video = mentionsVideo(t);
    if (video && containsAny(t, {u"product ad", u"ugc", u"tiktok ad", u"unboxing", u"advert"}))
        return {"Marketing Studio",
                {"Ready-made product ads for TikTok and Reels", "إعلانات منتجات جاهزة لتيك توك والريلز"}};
    if (video && containsAny(t, {u"cinematic", u"film", u"trailer", u"epic"}))
        return {"Cinema Studio Video 3.0", {"The most cinematic video", "أكثر الفيديو سينمائية"}};
    if (video && containsAny(t, {u"emotion", u"face", u"talking", u"realistic people"}))
        return {"Minimax Hailuo", {"Natural faces and emotion", "وجوه ومشاعر طبيعية"}};
    if (video)
        return {"Seedance 2.0",
                {"Keeps your person or product the same in every shot, with sound",
                 "يُبقي الشخص أو المنتج نفسه في كل لقطة، مع الصوت"}};
    if (containsAny(t, {u"attached photo of me", u"photo of me", u"my face", u"selfie", u"keep my face",
                        u"likeness", u"attached photo", u"edit the attached"}))
        return {"Nano Banana Pro",
                {"Edits your photo and keeps your face", "يعدّل صورتك ويحافظ على ملامح وجهك"}};
    if (containsAny(t, {u"menu", u"poster", u"text", u"typography", u"label", u"logo", u"sign"}))
        return {"GPT Image 2", {"Clean, readable text in the picture", "نص واضح ومقروء داخل الصورة"}};
    if (containsAny(t, {u"product", u"ad ", u"advert", u"campaign"}))
        return {"Marketing Studio Image", {"Product ads for social", "إعلانات منتجات لمواقع التواصل"}};
    if (containsAny(t, {u"cinematic", u"film still", u"concept art"}))
        return {"Cinema Studio Image 2.5",
                {"Cinematic stills up to 4K", "لقطات سينمائية ثابتة بدقة تصل إلى 4K"}};
    if (containsAny(t, {u"fashion", u"editorial", u"model", u"portrait", u"ugc"}))
        return {"Soul 2.0", {"Realistic people and fashion", "أشخاص وأزياء بواقعية"}};
    return {"Nano Banana Pro", {"Top quality for most pictures", "أعلى جودة لمعظم الصور"}};
}

std::optional<QUrl> writeURL(Target tool) {
    switch (tool) {
        case Target::chatGPT:
            return address("https://chatgpt.com/");
        case Target::claude:
            return address("https://claude.ai/new");
        case Target::gemini:
        case Target::veo:
            return address("https://gemini.google.com/");
        case Target::perplexity:
            return address("https://www.perplexity.ai/");
        case Target::midjourney:
            return address("https://www.midjourney.com/imagine");
        case Target::ideogram:
            return address("https://ideogram.ai/");
        case Target::leonardo:
            return address("https://app.leonardo.ai/");
        case Target::flux:
            return address("https://playground.bfl.ai/");
        case Target::higgsfield:
            return address("https://higgsfield.ai/");
        case Target::runway:
            return address("https://app.runwayml.com/");
        case Target::kling:
            return address("https://klingai.com/");
        case Target::luma:
            return address("https://dream-machine.lumalabs.ai/");
        case Target::pika:
            return address("https://pika.art/");
        case Target::suno:
            return address("https://suno.com/create");
        case Target::udio:
            return address("https://www.udio.com/create");
        case Target::elevenlabs:
            return address("https://elevenlabs.io/app/speech-synthesis");
        case Target::any:
        case Target::copilot:
        case Target::grok:
        case Target::deepseek:
        case Target::metaAI:
        case Target::leChat:
            return std::nullopt;
    }
    return std::nullopt;
}

std::optional<QUrl> page(Target tool, const QString& text) {
    if (tool == Target::higgsfield) {
        const QString model = higgsfieldModel(text).name;
        if (model.startsWith(u"Seedance"))
            return address("https://higgsfield.ai/seedance");
        if (model.startsWith(u"Marketing"))
            return address("https://higgsfield.ai/marketing-studio");
        return containsAny(text.toLower(), {u"video", u"clip", u"reel", u"animate", u"seconds", u"فيديو"})
                   ? address("https://higgsfield.ai/ai-video")
                   : address("https://higgsfield.ai/ai-image");
    }
    if (tool == Target::elevenlabs)
        return address("https://elevenlabs.io/app/speech-synthesis/text-to-speech");
    return writeURL(tool);
}

std::optional<QString> installedApp(Target tool) {
    for (const App& app : appsOf(tool))
        if (std::optional<QString> location = Workspace::shared().findApplication(app.id, app.names))
            return location;
    return std::nullopt;
}

void open(Target tool, const QString& text) {
    if (const std::optional<QString> app = installedApp(tool)) {
        Workspace::shared().launchApplication(*app);
        return;
    }
    if (const std::optional<QUrl> url = page(tool, text))
        Workspace::shared().openURL(*url);
}

bool connectedInChatGPT(Target tool) {
    Defaults& defaults = Defaults::standard();
    std::optional<QStringList> named = isFresh(defaults) ? storedList(defaults) : std::nullopt;
    if (!named) {
        named = toolsNamedInCodexConfig();
        defaults.set(chatgptKey, *named);
        defaults.set(checkedKey, QDateTime::currentDateTimeUtc());
    }
    return named->contains(rawValue(tool));
}

}  // namespace Best
