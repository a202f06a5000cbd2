#include "vocabulary/PromptWriter.h"

#include "vocabulary/Digits.h"
#include "vocabulary/FoldedText.h"
#include "vocabulary/Kinds.h"
#include "vocabulary/Regex.h"
#include "vocabulary/TextScan.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <vector>

// Where the expressions below repeat over a run of digits, they are tried
// only where such a run starts. Digits and white space are written as sets
// ("[\p{Nd}]", "[\s]"), which mean exactly what "\d" and "\s" mean but which
// ICU repeats in its fast loop instead of saving a state per character. Both
// keep a long run (a pasted 200 KB goal of digits or blank lines) costing
// time in proportion to its length, not to its square.

namespace PromptWriter {
namespace {

using Answers = QHash<QString, QString>;

QString say(Lang lang, QStringView english, QStringView arabic) {
    return (lang == Lang::ar ? arabic : english).toString();
}

// An answer that is there and not empty.
std::optional<QString> answer(const Answers& answers, const QString& key) {
    const auto it = answers.constFind(key);
    if (it == answers.cend() || it->isEmpty())
        return std::nullopt;
    return *it;
}

// ---- Analysis -------------------------------------------------------------

// The catalogue's keywords, prepared once, in the order of Kinds::all().
const std::vector<std::vector<FoldedText::Keyword>>& kindKeywords() {
    static const std::vector<std::vector<FoldedText::Keyword>> table = [] {
        std::vector<std::vector<FoldedText::Keyword>> made;
        for (const Kind& kind : Kinds::all()) {
            std::vector<FoldedText::Keyword> words;
            for (const QString& keyword : kind.keywords)
                words.push_back(FoldedText::keyword(keyword));
            made.push_back(std::move(words));
        }
        return made;
    }();
    return table;
}

// The first eight words of a folded text, joined by single spaces.
FoldedText headOf(const FoldedText& folded) {
    QString head;
    for (QStringView word : TextScan::words(folded.text(), 8)) {
        if (!head.isEmpty())
            head.append(u' ');
        head.append(word);
    }
    return FoldedText::ofFolded(head);
}

bool isLogoIn(const FoldedText& folded) {
    static const std::array<QStringView, 4> words{u"logo", u"icon", u"emblem", u"monogram"};
    return std::any_of(words.begin(), words.end(),
                       [&](QStringView w) { return folded.containsWord(w, true); }) ||
           folded.containsPlain(u"شعار") || folded.containsPlain(u"ايقونه");
}

const Regex& audienceExpression() {
    static const Regex regex(
        uR"(\b(?:for|aimed at|targeting|audience is|readers are)[\s]+(?:my[\s]+|our[\s]+)?([a-z][a-z \-']{2,40}?)(?=[,.;!?\n]|[\s]+(?:to|who|that|about|with|in|on)\b|$))",
        Regex::ignoreCase);
    return regex;
}

// Phrases after "for" that name a thing, not people ("for my cafe", "for the launch").
const QStringList& notAudiences() {
    static const QStringList words{
        "website",      "site",       "business", "company", "app",       "brand",    "shop",
        "store",        "page",       "project",  "logo",    "instagram", "linkedin", "me",
        "it",           "this",       "free",     "sale",    "studio",    "cafe",     "café",
        "restaurant",   "salon",      "gym",      "clinic",  "agency",    "startup",  "product",
        "event",        "launch",     "wedding",  "party",   "menu",      "campaign", "channel",
        "blog",         "newsletter", "book",     "course",  "school",    "office",   "team meeting",
        "presentation", "a ",         "an ",      "the ",
    };
    return words;
}

const QStringList& audienceWords() {
    static const QStringList words{
        "people",    "parents",   "mums",          "moms",      "dads",      "kids",      "children",
        "teens",     "teenagers", "students",      "customers", "clients",   "buyers",    "shoppers",
        "users",     "readers",   "fans",          "followers", "women",     "men",       "families",
        "beginners", "experts",   "professionals", "investors", "employees", "staff",     "team",
        "managers",  "founders",  "developers",    "teachers",  "patients",  "members",   "travellers",
        "travelers", "gamers",    "owners",        "couples",   "retirees",  "graduates", "freelancers",
        "creators",  "athletes",  "doctors",       "nurses",    "lawyers",   "engineers", "designers",
        "marketers", "everyone",  "adults",        "seniors",   "visitors",  "guests",    "tourists",
    };
    return words;
}

bool namesPeople(const QString& phrase) {
    const QString lowered = phrase.toLower();
    const QStringList words = lowered.split(u' ', Qt::SkipEmptyParts);
    if (words.isEmpty())
        return false;
    for (const QString& excluded : notAudiences())
        if (lowered.startsWith(excluded) || words.last() == excluded)
            return false;
    for (const QString& word : words) {
        if (audienceWords().contains(word))
            return true;
        const bool peopleEnding = word.endsWith(u"ers") || word.endsWith(u"ists") || word.endsWith(u"ians") ||
                                  word.endsWith(u"ents");
        if (peopleEnding && TextScan::graphemeCount(word) > 5)
            return true;
    }
    return false;
}

const Regex& toneExpression() {
    static const Regex regex(
        uR"(\b(formal|informal|casual|friendly|professional|playful|funny|humorous|warm|polite|firm|serious)\b|رسمي[ةه]?|ودود[ةه]?|مهني[ةه]?|مرح[ةه]?|دافئ[ةه]?|جاد[ةه]?)",
        Regex::ignoreCase);
    return regex;
}

// The folded text stands for the original position by position, and case
// folding changes none of it: the index answers what the expressions would.
bool isPlainMatchable(const FoldedText* folded) {
    return folded && folded->keepsPositions() && folded->isCaseStable();
}

std::optional<QString> audienceIn(const QString& text, const FoldedText* folded) {
    const Regex& expression = audienceExpression();
    if (!isPlainMatchable(folded)) {
        for (const Regex::Match& match : expression.all(text)) {
            const QString phrase = TextScan::trimmedWhiteSpace(match.groupIn(text)).toString();
            if (namesPeople(phrase))
                return phrase;
        }
        return std::nullopt;
    }
    // A match can only start where one of the leading words does.
    std::vector<qsizetype> starts;
    for (QStringView lead : {u"for", u"aimed at", u"targeting", u"audience is", u"readers are"}) {
        const std::vector<qsizetype> found = folded->wordPositions(lead, false);
        starts.insert(starts.end(), found.begin(), found.end());
    }
    std::sort(starts.begin(), starts.end());
    for (const Regex::Match& match : expression.allStartingAt(text, starts)) {
        const QString phrase = TextScan::trimmedWhiteSpace(match.groupIn(text)).toString();
        if (namesPeople(phrase))
            return phrase;
    }
    return std::nullopt;
}

// The matched tone words, lower-cased, in order of appearance.
QStringList toneWordsIn(const QString& text, const FoldedText* folded) {
    QStringList found;
    if (!isPlainMatchable(folded)) {
        for (const Regex::Match& match : toneExpression().all(text))
            found.append(match.in(text).toString().toLower());
        return found;
    }
    struct Hit {
        qsizetype start;
        qsizetype end;
    };
    std::vector<Hit> hits;
    static const std::array<QStringView, 12> english{u"formal",       u"informal", u"casual", u"friendly",
                                                     u"professional", u"playful",  u"funny",  u"humorous",
                                                     u"warm",         u"polite",   u"firm",   u"serious"};
    for (QStringView word : english)
        for (qsizetype at : folded->wordPositions(word, true))
            hits.push_back({at, at + word.size()});
    // Arabic tone words are matched in the original letters: folding would
    // let spellings through that the expression does not take. The folded
    // text, position for position, tells where to look.
    static const std::array<QStringView, 6> arabic{u"رسمي", u"ودود", u"مهني", u"مرح", u"دافئ", u"جاد"};
    for (QStringView word : arabic) {
        for (qsizetype at : folded->plainPositions(word)) {
            if (QStringView(text).mid(at, word.size()) != word)
                continue;
            qsizetype end = at + word.size();
            if (end < text.size() && (text[end] == u'ة' || text[end] == u'ه'))
                ++end;
            hits.push_back({at, end});
        }
    }
    std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) { return a.start < b.start; });
    qsizetype searchedTo = 0;
    for (const Hit& hit : hits) {
        if (hit.start < searchedTo)
            continue;
        found.append(text.mid(hit.start, hit.end - hit.start).toLower());
        searchedTo = hit.end;
    }
    return found;
}

std::optional<QString> toneIn(const QString& text, const FoldedText* folded) {
    QStringList words;
    for (const QString& word : toneWordsIn(text, folded)) {
        if (!words.contains(word))
            words.append(word);
        if (words.size() == 2)
            break;
    }
    if (words.isEmpty())
        return std::nullopt;
    return words.join(language(text) == Lang::ar ? QStringLiteral(" و") : QStringLiteral(" and "));
}

const Regex& shapeInGoal() {
    static const Regex regex(uR"(\b\d{1,2}:\d{1,2}\b)");
    return regex;
}

const Regex& secondsInGoal() {
    static const Regex regex(uR"([\p{Nd}]+[\s]*(seconds?|secs?|ثوانٍ|ثوان|ثانية))", Regex::ignoreCase);
    return regex;
}

const Regex& lengthInGoal() {
    static const Regex regex(uR"([\p{Nd}]+[\s-]*(words?|pages?)\b)", Regex::ignoreCase);
    return regex;
}

const Regex& emailRecipient() {
    static const Regex regex(
        uR"((?<=\bto )(?:my|our|the|an?) [a-z][a-z-]+(?: (?:client|customer|boss|manager|colleague|friend|team|supplier|teacher))?)",
        Regex::ignoreCase);
    return regex;
}

const Regex& emailIntent() {
    static const Regex regex(
        uR"(\b(ask|request|remind|invit|thank|apologi[sz]|complain|confirm|declin|follow(ing)? up|chas))");
    return regex;
}

// What a code goal wants done, tried in this order; each picks the job
// question's choice at that position.
struct CodeJob {
    Regex regex;
    qsizetype choice;
};

const std::array<CodeJob, 4>& codeJobs() {
    static const std::array<CodeJob, 4> jobs{{
        {Regex(
             uR"(\b(fix|bug|error|crash|broken|fails?|failing|doesn't work|not working)|خطا|مشكله|لا يعمل)"),
         1},
        {Regex(uR"(\b(explain|understand|what does)|اشرح)"), 2},
        {Regex(uR"(\b(refactor|improve|optimi[sz]e|clean up|speed up|faster)|حسن)"), 3},
        {Regex(uR"(\b(write|build|create|make|add|new)\b|اكتب|انشئ|اصنع)"), 0},
    }};
    return jobs;
}

bool isOneOf(const QString& id, std::initializer_list<QStringView> ids) {
    return std::any_of(ids.begin(), ids.end(), [&](QStringView other) { return id == other; });
}

Answers answersIn(const QString& goal, const FoldedText& folded, const Kind& kind) {
    Answers found;
    const Lang lang = language(goal);

    for (const Question& question : kind.questions) {
        for (const Words& choice : question.choices) {
            if (folded.contains(FoldedText::keyword(choice.en)) ||
                folded.contains(FoldedText::keyword(choice.ar))) {
                found.insert(question.id, choice[lang]);
                break;
            }
        }
    }

    if (!found.contains(QStringLiteral("audience")))
        if (const auto who = audienceIn(goal, &folded))
            found.insert(QStringLiteral("audience"), *who);

    // Shape, seconds and length all begin with a number, and so at the start of a run of digits.
    if (folded.hasDigit()) {
        const std::vector<qsizetype> numbers = TextScan::digitRunStarts(goal);
        if (const auto shape = shapeInGoal().firstStartingAt(goal, numbers))
            found.insert(QStringLiteral("shape"), latinDigits(shape->in(goal).toString()));

        if (kind.id == u"video")
            if (const auto seconds = secondsInGoal().firstStartingAt(goal, numbers))
                found.insert(QStringLiteral("seconds"), seconds->in(goal).toString());

        if (lengthInGoal().firstStartingAt(goal, numbers))
            found.insert(QStringLiteral("length"), QStringLiteral("as stated"));
    }

    if (!found.contains(QStringLiteral("tone")) &&
        !isOneOf(kind.id, {u"code", u"data", u"image", u"video", u"music", u"voice"}))
        if (const auto words = toneIn(goal, &folded))
            found.insert(QStringLiteral("tone"), *words);

    if (kind.id == u"email") {
        if (!found.contains(QStringLiteral("to")))
            if (const auto to = emailRecipient().first(goal))
                found.insert(QStringLiteral("to"), to->in(goal).toString());
        if (!found.contains(QStringLiteral("to")) && found.contains(QStringLiteral("audience")))
            found.insert(QStringLiteral("to"), found.take(QStringLiteral("audience")));
        if (!found.contains(QStringLiteral("want")) && emailIntent().isFoundIn(folded.text()))
            found.insert(QStringLiteral("want"), QStringLiteral("as stated"));
    }

    if (kind.id == u"code" && !found.contains(QStringLiteral("job"))) {
        const auto job = std::find_if(kind.questions.cbegin(), kind.questions.cend(),
                                      [](const Question& q) { return q.id == u"job"; });
        if (job != kind.questions.cend()) {
            for (const CodeJob& pattern : codeJobs()) {
                if (!pattern.regex.isFoundIn(folded.text()))
                    continue;
                if (pattern.choice < job->choices.size())
                    found.insert(QStringLiteral("job"), job->choices[pattern.choice][lang]);
                break;
            }
        }
    }
    return found;
}

const std::array<const Regex*, 6>& courtesies() {
    static const Regex hello(uR"(^(hi|hey|hello)[,!. ]+)", Regex::ignoreCase);
    static const Regex canYou(uR"(^(can|could|would) you( please)?[\s]+)", Regex::ignoreCase);
    static const Regex please(uR"(^please[\s]+)", Regex::ignoreCase);
    static const Regex iWantYou(uR"(^i (want|need) you to[\s]+)", Regex::ignoreCase);
    static const Regex helpMe(uR"(^help me( to)?[\s]+)", Regex::ignoreCase);
    static const Regex arabic(uR"(^(من فضلك|لو سمحت|ممكن|اريدك ان|أريدك أن)[\s]*)", Regex::ignoreCase);
    static const std::array<const Regex*, 6> all{&hello, &canYou, &please, &iWantYou, &helpMe, &arabic};
    return all;
}

// Removes every match of `core` together with the white space, and the one
// comma before that, leading into it: what ",?\s*" + core removes, found
// from the core outwards so that long runs of white space cost nothing extra.
QString removedWithLead(const QString& text, const QList<Regex::Match>& cores) {
    QString result;
    qsizetype copied = 0;
    for (const Regex::Match& match : cores) {
        qsizetype start = match.start;
        while (start > copied) {
            qsizetype before = start;
            if (!TextScan::isWhiteSpace(TextScan::previous(text, before)))
                break;
            start = before;
        }
        if (start > copied && text[start - 1] == u',')
            --start;
        result.append(QStringView(text).mid(copied, start - copied));
        copied = match.end;
    }
    if (copied == 0)
        return text;
    result.append(QStringView(text).mid(copied));
    return result;
}

// One filler removal: the pattern, and the plain words whose absence from
// case-stable folded text shows at once that it cannot match.
struct Filler {
    Regex regex;
    bool led;  // removed together with the white space and comma before it
    std::array<QStringView, 3> needs;
};

const std::array<Filler, 4>& fillers() {
    static const std::array<Filler, 4> all{{
        {Regex(uR"(\bsome (kind|sort) of[\s]+)", Regex::ignoreCase),
         false,
         {u"some kind of", u"some sort of", {}}},
        {Regex(uR"(\b(kind|sort) of[\s]+)", Regex::ignoreCase), false, {u"kind of", u"sort of", {}}},
        {Regex(uR"(\b(and|or) (stuff|something|whatever)\b)", Regex::ignoreCase),
         true,
         {u"stuff", u"something", u"whatever"}},
        {Regex(uR"(\betc\b\.?)", Regex::ignoreCase), true, {u"etc", {}, {}}},
    }};
    return all;
}

QString withoutVagueWordsIn(const QString& text, std::optional<FoldedText> folded) {
    QString result = text;
    for (const Filler& filler : fillers()) {
        if (!folded)
            folded.emplace(result);
        if (folded->isCaseStable() &&
            std::none_of(filler.needs.begin(), filler.needs.end(),
                         [&](QStringView part) { return !part.isEmpty() && folded->containsPlain(part); }))
            continue;
        QString removed =
            filler.led ? removedWithLead(result, filler.regex.all(result)) : filler.regex.removedFrom(result);
        if (removed.size() != result.size()) {
            result = std::move(removed);
            folded.reset();  // what is left may read differently now
        }
    }
    result = TextScan::collapseWhiteSpace(result, 2);
    return TextScan::trimmedOf(result, u" \t").toString();
}

// ---- Composer -------------------------------------------------------------

// The length of a clip said in its goal ("10 seconds", "in 5 secs"); the
// white space and comma before it go with it.
const Regex& videoLength() {
    static const Regex regex(uR"((in |over |for )?[\p{Nd}]+[\s]*(seconds?|secs?|ثوانٍ|ثوان|ثانية))",
                             Regex::ignoreCase);
    return regex;
}

// Where a clip's length can start: at a run of digits, or where "in ",
// "over " or "for " would end just before one (the expression decides).
std::vector<qsizetype> videoLengthStarts(const QString& goal) {
    std::vector<qsizetype> starts;
    for (qsizetype digits : TextScan::digitRunStarts(goal))
        for (qsizetype lead : {5, 4, 3, 0})
            if (digits - lead >= 0)
                starts.push_back(digits - lead);
    std::sort(starts.begin(), starts.end());
    starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
    return starts;
}

QString bareGoal(const QString& goal) {
    return TextScan::trimmedOf(goal, u" .").toString();
}

QStringList workingInstructions(Lang lang) {
    if (lang == Lang::ar)
        return {
            QStringLiteral("الهدف نتيجة أستخدمها مباشرة، حتى لا أحتاج جولة أخرى."),
            QStringLiteral(
                "لا تطرح عليّ أسئلة. إذا نقصت معلومة، اختر الخيار الأنسب واذكر ما افترضته في سطر واحد في "
                "النهاية."),
            QStringLiteral("قبل أن تُسلّم، راجع إجابتك مقابل المهمة وكل بند أعلاه، وأصلح أي نقص."),
            QStringLiteral("اكتب إجابتك باللغة العربية بأسلوب واضح وطبيعي."),
        };
    return {
        QStringLiteral("The goal is a result I can use straight away, so that I don't need another round."),
        QStringLiteral(
            "Don't ask me questions. Where something is missing, make the best choice and list what "
            "you assumed in one line at the end."),
        QStringLiteral(
            "Before you hand it over, check your answer against the task and every point above, and "
            "fix anything that falls short."),
    };
}

QString changePrefix(Lang lang) {
    return say(lang, u"Also: ", u"أيضًا: ");
}

void appendBulleted(QStringList& lines, const QStringList& items) {
    for (const QString& item : items)
        lines.append(QStringLiteral("- ") + item);
}

QStringList inLang(const QList<Words>& words, Lang lang) {
    QStringList texts;
    for (const Words& w : words)
        texts.append(w[lang]);
    return texts;
}

QString sectionsPrompt(const Kind& kind, const QString& goal, const QStringList& details, Lang lang) {
    const auto heading = [&](QStringView en, QStringView ar) {
        return QStringLiteral("## ") + say(lang, en, ar);
    };
    QStringList lines;
    lines << heading(u"Role", u"الدور");
    lines << say(lang, u"Act as", u"تصرّف بصفتك") + u' ' + kind.role[lang] + u'.';
    lines << QString() << heading(u"Task", u"المهمة") << goal;
    if (!details.isEmpty()) {
        lines << QString() << heading(u"Details", u"التفاصيل");
        appendBulleted(lines, details);
    }
    lines << QString() << heading(u"Make sure it includes", u"يجب أن تتضمن");
    appendBulleted(lines, inLang(kind.include, lang));
    lines << QString() << heading(u"Format", u"الشكل المطلوب") << kind.output[lang];
    lines << QString() << heading(u"How to work", u"طريقة العمل");
    appendBulleted(lines, workingInstructions(lang));
    return lines.join(u'\n');
}

QString tagsPrompt(const Kind& kind, const QString& goal, const QStringList& details, Lang lang) {
    QStringList lines;
    lines << QStringLiteral("<role>") + say(lang, u"You are", u"تصرّف بصفتك") + u' ' + kind.role[lang] +
                 QStringLiteral(".</role>");
    lines << QString() << QStringLiteral("<task>") << goal << QStringLiteral("</task>");
    if (!details.isEmpty()) {
        lines << QString() << QStringLiteral("<details>");
        appendBulleted(lines, details);
        lines << QStringLiteral("</details>");
    }
    lines << QString() << QStringLiteral("<must_include>");
    appendBulleted(lines, inLang(kind.include, lang));
    lines << QStringLiteral("</must_include>");
    lines << QString() << QStringLiteral("<format>") << kind.output[lang] << QStringLiteral("</format>");
    lines << QString() << QStringLiteral("<instructions>");
    appendBulleted(lines, workingInstructions(lang));
    lines << QStringLiteral("</instructions>");
    return lines.join(u'\n');
}

QString imagePrompt(const QString& goal, const Answers& answers, Target target, Lang lang) {
    const bool ar = lang == Lang::ar;
    const QString bare = bareGoal(goal);
    const QString sentence = bare + u'.';
    const bool logo = isLogo(goal);
    const std::optional<QString> shape = answer(answers, QStringLiteral("shape"));
    const QString ratio = aspectRatio(shape).value_or(imageShape(goal));
    const QString logoRatio = aspectRatio(shape).value_or(QStringLiteral("1:1"));
    const std::optional<QString> style = answer(answers, QStringLiteral("style"));
    const std::optional<QString> light = answer(answers, QStringLiteral("light"));

    if (target == Target::midjourney && logo) {
        const QString look =
            ar ? QStringLiteral(
                     "شعار متجهي مسطح، رمز واحد جريء، لونان كحد أقصى، خلفية بيضاء، في المنتصف، واضح "
                     "بالمقاسات الصغيرة")
               : (style ? style->toLower() : QStringLiteral("minimal flat")) +
                     QStringLiteral(
                         " vector logo, one bold symbol, two colours at most, plain white background, "
                         "centred, readable at small sizes");
        return bare + QStringLiteral(", ") + look + QStringLiteral(" --ar ") + logoRatio +
               QStringLiteral(" --no gradients, photo detail, shadows, extra text");
    }
    if (target == Target::midjourney) {
        QStringList phrases{bare};
        if (style)
            phrases << style->toLower();
        if (light)
            phrases << (ar ? light->toLower() : light->toLower() + QStringLiteral(" light"));
        if (ar)
            phrases << QStringLiteral("تفاصيل غنية") << QStringLiteral("تركيز حاد")
                    << QStringLiteral("تكوين متوازن");
        else
            phrases << QStringLiteral("rich detail") << QStringLiteral("sharp focus")
                    << QStringLiteral("balanced composition");
        return phrases.join(QStringLiteral(", ")) + QStringLiteral(" --ar ") + ratio +
               QStringLiteral(" --no text, watermark, logo, blur");
    }
    if (logo) {
        if (ar)
            return QStringList{
                sentence,
                QStringLiteral("شعار متجهي ") +
                    (style ? QStringLiteral("بأسلوب ") + *style : QStringLiteral("مسطح وبسيط")) +
                    QStringLiteral("، رمز واحد واضح، أشكال جريئة ونظيفة."),
                QStringLiteral("لونان كحد أقصى على خلفية بيضاء، في المنتصف، يبقى واضحًا بالمقاسات الصغيرة."),
                QStringLiteral("نسبة الأبعاد ") + arabicDigits(logoRatio) + u'.',
                QStringLiteral("تجنب: التدرجات، تفاصيل الصور، الظلال، أي نص غير اسم العلامة."),
            }
                .join(u' ');
        return QStringList{
            sentence,
            style.value_or(QStringLiteral("Minimal flat")) +
                QStringLiteral(" vector logo: one clear symbol, bold clean shapes."),
            QStringLiteral(
                "Two colours at most on a plain white background, centred, still readable at small sizes."),
            QStringLiteral("Aspect ratio ") + logoRatio + u'.',
            QStringLiteral("Avoid: gradients, photo detail, shadows, any text other than the brand name."),
        }
            .join(u' ');
    }
    if (ar)
        return QStringList{
            sentence,
            QStringLiteral("الأسلوب: ") + style.value_or(QStringLiteral("واقعي وراقٍ")) + u'.',
            QStringLiteral("الإضاءة: ") + light.value_or(QStringLiteral("ناعمة وجذابة")) + u'.',
            QStringLiteral("زاوية الكاميرا وعدسة مناسبتان للموضوع، تركيز حاد على الموضوع وخلفية أنعم."),
            QStringLiteral("ألوان متناسقة ومزاج واضح، وتفاصيل غنية وواقعية."),
            QStringLiteral("نسبة الأبعاد ") + arabicDigits(ratio) + u'.',
            QStringLiteral(
                "تجنب: أي نص أو كتابة، العلامات المائية، الأصابع الزائدة، الوجوه المشوهة، الضبابية."),
        }
            .join(u' ');
    return QStringList{
        sentence,
        style.value_or(QStringLiteral("Photo-real, high-end")) + QStringLiteral(" style."),
        light.value_or(QStringLiteral("Soft, flattering")) + QStringLiteral(" lighting."),
        QStringLiteral(
            "Camera angle and lens chosen to flatter the subject, with sharp focus on it and a softer "
            "background."),
        QStringLiteral("Harmonious colours, a clear mood, rich and believable detail."),
        QStringLiteral("Aspect ratio ") + ratio + u'.',
        QStringLiteral("Avoid: any text or lettering, watermarks, extra fingers, distorted faces, blur."),
    }
        .join(u' ');
}

QString videoPrompt(const QString& goal, const Answers& answers, Lang lang) {
    const QString ratio = aspectRatio(answer(answers, QStringLiteral("shape"))).value_or(videoShape(goal));
    const bool vertical = ratio == u"9:16";
    const QString bare = bareGoal(goal);
    const std::optional<QString> camera = answer(answers, QStringLiteral("camera"));
    const std::optional<QString> seconds = answer(answers, QStringLiteral("seconds"));
    const std::optional<QString> look = answer(answers, QStringLiteral("look"));
    if (lang == Lang::ar)
        return QStringList{
            QStringLiteral("اللقطة: ") + camera.value_or(QStringLiteral("اقتراب بطيء وسلس للكاميرا")) + u'.',
            QStringLiteral("الموضوع والحدث: ") + bare + u'.',
            QStringLiteral("التسلسل") + (seconds ? QStringLiteral(" خلال ") + *seconds : QString()) +
                QStringLiteral(": لحظة افتتاحية هادئة، ثم يتطور الحدث بوضوح، وينتهي بإطار ختامي قوي."),
            look ? QStringLiteral("الطابع: ") + *look + QStringLiteral("، حركة طبيعية وانسيابية.")
                 : QStringLiteral("الطابع: سينمائي، حركة طبيعية وانسيابية."),
            QStringLiteral("الإضاءة واللون: إضاءة مدروسة تبرز الموضوع وألوان متناسقة طوال اللقطة."),
            QStringLiteral("المقاس: ") + (vertical ? QStringLiteral("عمودي") : QStringLiteral("عريض")) +
                u' ' + arabicDigits(ratio) + u'.',
            QStringLiteral("حافظ على ثبات الوجوه والأيدي والملابس من البداية للنهاية."),
            QStringLiteral(
                "تجنب: الأيدي المشوهة، الوميض، النصوص على الشاشة، القطع المفاجئ، تغيّر ملامح الشخصيات."),
        }
            .join(u'\n');
    return QStringList{
        QStringLiteral("Shot: ") + camera.value_or(QStringLiteral("Slow, smooth push in")) + u'.',
        QStringLiteral("Subject and action: ") + bare + u'.',
        QStringLiteral("Beat by beat") + (seconds ? QStringLiteral(" over ") + *seconds : QString()) +
            QStringLiteral(
                ": a calm opening moment, the action unfolds clearly, and it ends on a strong final "
                "frame."),
        QStringLiteral("Look: ") + look.value_or(QStringLiteral("Cinematic film")) +
            QStringLiteral(", natural, fluid motion."),
        QStringLiteral("Light and colour: motivated lighting that sculpts the subject, consistent colour "
                       "throughout."),
        QStringLiteral("Frame: ") + (vertical ? QStringLiteral("vertical") : QStringLiteral("widescreen")) +
            u' ' + ratio + u'.',
        QStringLiteral("Keep faces, hands and clothing consistent from first frame to last."),
        QStringLiteral("Avoid: warped hands, flicker, on-screen text, sudden cuts, characters changing "
                       "appearance."),
    }
        .join(u'\n');
}

QString songPrompt(const QString& goal, const Answers& answers, Lang lang) {
    QStringList parts;
    for (const QString& key : {QStringLiteral("genre"), QStringLiteral("mood"), QStringLiteral("vocals")})
        if (const auto part = answer(answers, key))
            parts << *part;
    const QString bare = bareGoal(goal);
    if (lang == Lang::ar) {
        const QString comma = QStringLiteral("، ");
        return QStringList{
            QStringLiteral("وصف الأغنية (الوضع البسيط):"),
            (parts.isEmpty() ? QStringLiteral("أغنية") : parts.join(comma)) + QStringLiteral(" عن ") + bare +
                QStringLiteral("، لازمة قوية لا تُنسى، إنتاج نظيف واحترافي."),
            QString(),
            QStringLiteral("أسلوب الموسيقى (الوضع المخصص):"),
            (parts + QStringList{QStringLiteral("إنتاج نظيف"), QStringLiteral("لازمة قوية")}).join(comma),
            QString(),
            QStringLiteral("البنية:"),
            QStringLiteral(
                "[Intro] [Verse 1] [Pre-Chorus] [Chorus] [Verse 2] [Chorus] [Bridge] [Final Chorus] "
                "[Outro]"),
            QString(),
            QStringLiteral("تجنب: الكلمات المكررة بلا معنى، الإطالة، الخروج عن الموضوع."),
        }
            .join(u'\n');
    }
    const QString comma = QStringLiteral(", ");
    return QStringList{
        QStringLiteral("Song description (simple mode):"),
        (parts.isEmpty() ? QStringLiteral("A song") : parts.join(comma)) + QStringLiteral(" about ") + bare +
            QStringLiteral(", with an unforgettable hook and clean, polished production."),
        QString(),
        QStringLiteral("Style of music (custom mode):"),
        (parts + QStringList{QStringLiteral("polished production"), QStringLiteral("strong hook")})
            .join(comma)
            .toLower(),
        QString(),
        QStringLiteral("Structure:"),
        QStringLiteral(
            "[Intro] [Verse 1] [Pre-Chorus] [Chorus] [Verse 2] [Chorus] [Bridge] [Final Chorus] [Outro]"),
        QString(),
        QStringLiteral("Avoid: filler lyrics, clichés, drifting off the theme."),
    }
        .join(u'\n');
}

bool isLineEnd(char16_t u) {
    return u == u'\n' || u == 0x0B || u == 0x0C || u == u'\r' || u == 0x85 || u == 0x2028 || u == 0x2029;
}

// The first quoted passage within one line: an opening mark, at least one
// character, and the first closing mark after that (what ["“«](.+?)["”»]
// finds), read in one pass so that a line of opening marks costs no more
// than its length.
std::optional<QStringView> firstQuoted(QStringView text) {
    const auto opens = [](char16_t u) { return u == u'"' || u == u'“' || u == u'«'; };
    const auto closes = [](char16_t u) { return u == u'"' || u == u'”' || u == u'»'; };
    qsizetype lineStart = 0;
    while (lineStart <= text.size()) {
        qsizetype lineEnd = lineStart;
        while (lineEnd < text.size() && !isLineEnd(text[lineEnd].unicode()))
            ++lineEnd;
        qsizetype lastClose = -1;
        for (qsizetype i = lineEnd - 1; i >= lineStart && lastClose < 0; --i)
            if (closes(text[i].unicode()))
                lastClose = i;
        for (qsizetype open = lineStart; open < lineEnd && lastClose >= 0; ++open) {
            if (!opens(text[open].unicode()) || open + 1 >= lineEnd)
                continue;
            qsizetype from = open + 1;
            TextScan::next(text, from);  // the one character the passage needs at least
            if (from > lastClose)
                break;
            for (qsizetype close = from; close <= lastClose; ++close)
                if (closes(text[close].unicode()))
                    return text.mid(open, close + 1 - open);
        }
        if (lineEnd >= text.size())
            break;
        lineStart = lineEnd + 1;
    }
    return std::nullopt;
}

QString voicePrompt(const QString& goal, const QStringList& details, Lang lang) {
    const bool ar = lang == Lang::ar;
    const std::optional<QStringView> quoted = firstQuoted(goal);
    const QString script = quoted ? TextScan::trimmedOf(*quoted, u"\"“”«»").toString()
                                  : say(lang, u"[Your script here]", u"[ضع النص هنا]");
    QStringList lines;
    lines << say(lang, u"Script:", u"النص:");
    lines << (ar ? QStringLiteral("«") + script + QStringLiteral("»") : u'"' + script + u'"');
    lines << QString() << say(lang, u"Delivery:", u"الأداء:");
    appendBulleted(lines, details);
    if (ar)
        lines << QStringLiteral("- اجعل الجمل قصيرة، وتوقف قليلًا عند الفواصل، وأبرز الكلمة الأهم في كل جملة.")
              << QStringLiteral("- انطق الأرقام والأسماء بوضوح.");
    else
        lines << QStringLiteral(
                     "- Short sentences, a brief pause at each comma, and stress the most important word in "
                     "each "
                     "line.")
              << QStringLiteral("- Say numbers and names clearly.");
    lines << QString() << say(lang, u"About: ", u"الموضوع: ") + bareGoal(goal) + u'.';
    return lines.join(u'\n');
}

}  // namespace

// ---- Analysis -------------------------------------------------------------

Lang language(const QString& text) {
    // Which characters of the Arabic block are letters or marks, worked out once.
    static const std::bitset<256> arabicLetters = [] {
        std::bitset<256> made;
        for (int i = 0; i < 256; ++i) {
            const QChar::Category category = QChar::category(char32_t(0x600 + i));
            made[i] = (category >= QChar::Mark_NonSpacing && category <= QChar::Mark_Enclosing) ||
                      (category >= QChar::Letter_Uppercase && category <= QChar::Letter_Other);
        }
        return made;
    }();
    qsizetype letters = 0;
    qsizetype arabic = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        char32_t c = text.at(i).unicode();
        if (c < 0x80) {
            if ((c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z'))
                ++letters;
            continue;
        }
        if (c >= 0x600 && c < 0x700) {
            if (arabicLetters[c - 0x600]) {
                ++letters;
                ++arabic;
            }
            continue;
        }
        if (QChar::isHighSurrogate(c) && i + 1 < n && text.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            ++i;
        }
        const QChar::Category category = QChar::category(c);
        const bool isLetterOrMark =
            (category >= QChar::Mark_NonSpacing && category <= QChar::Mark_Enclosing) ||
            (category >= QChar::Letter_Uppercase && category <= QChar::Letter_Other);
        if (!isLetterOrMark)
            continue;
        ++letters;
        if ((c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) || (c >= 0xFB50 && c <= 0xFEFF))
            ++arabic;
    }
    if (letters == 0)
        return Lang::en;
    return double(arabic) / double(letters) > 0.3 ? Lang::ar : Lang::en;
}

QString fold(const QString& text) {
    return FoldedText::fold(text);
}

KindGuess detectKind(const QString& text) {
    return detectKind(FoldedText(text));
}

KindGuess detectKind(const FoldedText& folded) {
    const FoldedText head = headOf(folded);
    const QList<Kind>& kinds = Kinds::all();
    const auto& keywords = kindKeywords();
    const Kind* best = &Kinds::general();
    double bestScore = 0;
    for (qsizetype k = 0; k < kinds.size() && std::size_t(k) < keywords.size(); ++k) {
        double score = 0;
        bool earlyHit = false;  // one of the first six keywords, which sharpens image and video
        for (std::size_t w = 0; w < keywords[k].size(); ++w) {
            const FoldedText::Keyword& keyword = keywords[k][w];
            if (!folded.contains(keyword))
                continue;
            const double weight = keyword.hasSpace ? 2 : 1;
            score += head.contains(keyword) ? 2 * weight : weight;
            if (w < 6)
                earlyHit = true;
        }
        if (earlyHit && (kinds[k].id == u"image" || kinds[k].id == u"video"))
            score += 0.75;
        if (score > bestScore) {
            best = &kinds[k];
            bestScore = score;
        }
    }
    return {*best, std::min(bestScore * 0.5, 1.0)};
}

std::optional<Target> detectTarget(const QString& text) {
    static const std::vector<std::pair<Target, QString>> names = [] {
        std::vector<std::pair<Target, QString>> made;
        for (Target target : Targets::all())
            if (target != Target::any)
                made.emplace_back(target, rawValue(target).toLower());
        return made;
    }();
    const FoldedText folded(text);
    for (const auto& [target, name] : names)
        if (folded.containsPlain(name))
            return target;
    return std::nullopt;
}

bool isLogo(const QString& text) {
    return isLogoIn(FoldedText(text));
}

QHash<QString, QString> answersFound(const QString& goal, const Kind& kind) {
    return answersIn(goal, FoldedText(goal), kind);
}

std::optional<QString> audience(const QString& text) {
    const FoldedText folded(text);
    return audienceIn(text, &folded);
}

std::optional<QString> audience(const QString& text, const FoldedText& folded) {
    return audienceIn(text, &folded);
}

std::optional<QString> tone(const QString& text) {
    const FoldedText folded(text);
    return toneIn(text, &folded);
}

QList<Question> questions(const QString& goal, const Kind& kind) {
    const FoldedText folded(goal);
    const Answers found = answersIn(goal, folded, kind);
    QList<Question> open;
    for (const Question& question : kind.questions)
        if (!found.contains(question.id))
            open.append(question);
    if (isLogoIn(folded))
        open.removeIf([](const Question& q) { return q.id == u"light"; });
    const auto isAudience = [](const Question& q) { return q.id == u"audience"; };
    if (!isOneOf(kind.id, {u"image", u"video", u"code", u"data", u"email", u"learning"}) &&
        !found.contains(QStringLiteral("audience")) && std::none_of(open.cbegin(), open.cend(), isAudience)) {
        const QList<Question>& general = Kinds::general().questions;
        const auto it = std::find_if(general.cbegin(), general.cend(), isAudience);
        if (it != general.cend())
            open.insert(std::min<qsizetype>(1, open.size()), *it);
    }
    const qsizetype words = folded.wordCount();
    const qsizetype most = words < 15 ? 3 : words < 30 ? 2 : 1;
    return open.mid(0, most);
}

QString cleanGoal(const QString& goal) {
    const QString trimmed = TextScan::trimmedWhiteSpace(goal).toString();
    // Each courtesy removed is a prefix; stepping past it costs nothing however many there are.
    qsizetype from = 0;
    for (bool removed = true; removed;) {
        removed = false;
        for (const Regex* courtesy : courtesies()) {
            const auto match = courtesy->prefixAt(trimmed, from);
            if (match && match->end > match->start) {
                from = match->end;
                removed = true;
            }
        }
    }
    QString text = TextScan::collapseWhiteSpace(trimmed.mid(from), 1);
    if (text.isEmpty())
        return text;
    const qsizetype firstEnd = TextScan::firstGraphemeEnd(text);
    text = text.left(firstEnd).toUpper() + text.mid(firstEnd);
    const QStringView last = QStringView(text).mid(TextScan::lastGraphemeStart(text));
    if (last != u"." && last != u"!" && last != u"?" && last != u"؟" && last != u"…")
        text.append(u'.');
    return text;
}

QString withoutVagueWords(const QString& text) {
    return withoutVagueWordsIn(text, std::nullopt);
}

// ---- Composer -------------------------------------------------------------

QString write(const PromptRequest& request) {
    return write(request, FoldedText(request.goal));
}

QString write(const PromptRequest& request, const FoldedText& goalFolded) {
    const Lang lang = request.lang;
    const Kind& kind = Kinds::kind(request.kindID);

    std::optional<FoldedText> folded(goalFolded);
    Answers answers = answersIn(request.goal, *folded, kind);
    for (auto it = request.answers.cbegin(); it != request.answers.cend(); ++it)
        if (!TextScan::trimmedOf(*it, u" \t").isEmpty())
            answers.insert(it.key(), *it);

    QString goal = cleanGoal(withoutVagueWordsIn(request.goal, std::move(folded)));
    if (kind.id == u"video") {
        // The length goes into the shot description instead.
        if (TextScan::hasDigit(goal)) {
            QList<Regex::Match> length;
            if (const auto first = videoLength().firstStartingAt(goal, videoLengthStarts(goal)))
                length << *first;
            const QString shorter = removedWithLead(goal, length);
            if (shorter.size() != goal.size())
                goal = cleanGoal(shorter);
        }
    }

    QList<Question> asked = kind.questions;
    asked.append(Kinds::general().questions.mid(0, 2));
    QStringList details;
    for (const Question& question : std::as_const(asked)) {
        const std::optional<QString> given = answer(answers, question.id);
        if (!given || *given == u"as stated")
            continue;
        const QString line = QString(question.line[lang]).replace(QStringLiteral("%@"), *given);
        if (!details.contains(line))
            details.append(line);
    }
    details.append(request.lines);
    const std::optional<QString> extra = answer(answers, QStringLiteral("extra"));
    if (extra)
        for (QStringView piece : TextScan::lines(*extra))
            if (!piece.isEmpty())
                details.append(changePrefix(lang) + piece.toString());
    const QString tonePrefix = say(lang, u"Tone", u"النبرة");
    const bool toneSaid = answers.contains(QStringLiteral("tone")) ||
                          isOneOf(kind.id, {u"code", u"data", u"research", u"learning"}) ||
                          std::any_of(details.cbegin(), details.cend(),
                                      [&](const QString& line) { return line.startsWith(tonePrefix); });
    if (!toneSaid)
        details.append(say(lang, u"Tone: clear and confident, written for real people",
                           u"النبرة: واضحة وواثقة، لأشخاص حقيقيين"));

    switch (Targets::layout(request.target, kind)) {
        case Layout::sections:
            return sectionsPrompt(kind, goal, details, lang);
        case Layout::tags:
            return tagsPrompt(kind, goal, details, lang);
        case Layout::imageLine: {
            QStringList extras;
            if (extra)
                extras << *extra;
            extras << request.lines;
            const QString joined = extras.join(QStringLiteral(", "));
            const QString described =
                joined.isEmpty() ? goal
                                 : TextScan::trimmedOf(goal, u".").toString() + QStringLiteral(", ") + joined;
            return imagePrompt(described, answers, request.target, lang);
        }
        case Layout::shotList: {
            QString text = videoPrompt(goal, answers, lang);
            if (extra) {
                QStringList pieces;
                for (QStringView piece : TextScan::lines(*extra))
                    pieces << piece.toString();
                text += u'\n' + changePrefix(lang) + pieces.join(QStringLiteral("; "));
            }
            if (!request.lines.isEmpty())
                text += u'\n' + request.lines.join(u'\n');
            return text;
        }
        case Layout::song: {
            QString text = songPrompt(goal, answers, lang);
            if (!request.lines.isEmpty())
                text += QStringLiteral("\n\n") + request.lines.join(u'\n');
            return text;
        }
        case Layout::voiceScript:
            return voicePrompt(goal, details, lang);
    }
    return sectionsPrompt(kind, goal, details, lang);
}

std::optional<QString> aspectRatio(const std::optional<QString>& text) {
    static const Regex ratio(uR"(\d{1,2}:\d{1,2})");
    if (!text)
        return std::nullopt;
    const auto match = ratio.first(*text);
    if (!match)
        return std::nullopt;
    return latinDigits(match->in(*text).toString());
}

QString imageShape(const QString& goal) {
    const FoldedText folded(goal);
    const auto any = [&](std::initializer_list<QStringView> parts) {
        return std::any_of(parts.begin(), parts.end(),
                           [&](QStringView part) { return folded.containsPlain(part); });
    };
    // "post", but not where it opens the word "poster" or "posters".
    const auto namesPost = [&] {
        const QStringView text = folded.text();
        for (qsizetype at = text.indexOf(u"post"); at >= 0; at = text.indexOf(u"post", at + 1)) {
            const QStringView rest = text.mid(at);
            const bool poster = TextScan::isWordBoundary(text, at) &&
                                ((rest.startsWith(u"poster") && TextScan::isWordBoundary(text, at + 6)) ||
                                 (rest.startsWith(u"posters") && TextScan::isWordBoundary(text, at + 7)));
            if (!poster)
                return true;
        }
        return false;
    };
    if (any({u"story", u"stories", u"reel", u"tiktok", u"phone wallpaper", u"ستوري", u"ريلز", u"تيك توك"}))
        return QStringLiteral("9:16");
    if (any({u"instagram", u"انستغرام", u"انستقرام", u"منشور"}) || namesPost())
        return QStringLiteral("4:5");
    if (any({u"poster", u"flyer", u"book cover", u"ملصق", u"بوستر", u"غلاف"}))
        return QStringLiteral("2:3");
    // "خلفيه" is "خلفية" (a wallpaper) as folding writes it.
    if (any({u"banner", u"header", u"wallpaper", u"youtube", u"thumbnail", u"بانر", u"خلفيه", u"يوتيوب"}))
        return QStringLiteral("16:9");
    return QStringLiteral("3:2");
}

QString videoShape(const QString& goal) {
    const FoldedText folded(goal);
    static const std::array<QStringView, 15> vertical{
        u"instagram", u"tiktok",   u"reel",    u"story", u"stories", u"shorts", u"snapchat", u"vertical",
        u"انستغرام",  u"انستقرام", u"تيك توك", u"ريلز",  u"ستوري",   u"سناب",   u"عمودي",
    };
    const bool isVertical = std::any_of(vertical.begin(), vertical.end(),
                                        [&](QStringView part) { return folded.containsPlain(part); });
    return isVertical ? QStringLiteral("9:16") : QStringLiteral("16:9");
}

}  // namespace PromptWriter
