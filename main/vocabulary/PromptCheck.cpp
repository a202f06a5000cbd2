#include "vocabulary/PromptCheck.h"

#include "content/LibraryBlanks.h"
#include "panel/PanelState.h"
#include "vocabulary/FoldedText.h"
#include "vocabulary/PromptRequest.h"
#include "vocabulary/PromptWriter.h"
#include "vocabulary/Regex.h"
#include "vocabulary/TextScan.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

namespace PromptCheck {
namespace {

struct Item {
    QString id;
    Words name;
    int weight;
    Words cost;
};

// The checklist, in order; the weights add up to 100.
const std::array<Item, 8>& checklist() {
    static const std::array<Item, 8> items{{
        {"task",
         {"A clear task", "مهمة واضحة"},
         15,
         {"Without a clear task, the AI guesses what you want and often guesses wrong.",
          "بدون مهمة واضحة، يخمّن الذكاء الاصطناعي ما تريد وكثيرًا ما يخطئ."}},
        {"context",
         {"Background", "الخلفية"},
         15,
         {"No background means generic answers you have to rewrite with your own details.",
          "بلا خلفية ستحصل على إجابات عامة تضطر إلى إعادة كتابتها بتفاصيلك."}},
        {"audience",
         {"Who it's for", "لمن هو"},
         10,
         {"Without an audience, it writes for everyone, which lands with no one.",
          "بدون جمهور محدد يكتب للجميع، فلا يصل كلامه إلى أحد."}},
        {"specifics",
         {"Specific details", "تفاصيل محددة"},
         15,
         {"Missing specifics (names, numbers, places) are the main reason for vague results.",
          "غياب التفاصيل المحددة (الأسماء والأرقام والأماكن) هو السبب الأول للنتائج المبهمة."}},
        {"format",
         {"The shape of the answer", "شكل الإجابة"},
         15,
         {"If you don't say the format, you get a wall of text and spend time reshaping it.",
          "إن لم تحدد الشكل ستحصل على كتلة نص وتقضي وقتًا في إعادة ترتيبها."}},
        {"style",
         {"Tone or style", "النبرة أو الأسلوب"},
         10,
         {"No tone or style means a flat, average voice that doesn't sound like you.",
          "بلا نبرة أو أسلوب ستحصل على صوت باهت عادي لا يشبهك."}},
        {"limits",
         {"Limits and must-nots", "الحدود والممنوعات"},
         10,
         {"Without limits, you get things you didn't want and have to ask again to remove them.",
          "بدون حدود ستحصل على أشياء لا تريدها وتضطر إلى الطلب من جديد لحذفها."}},
        {"success",
         {"What good looks like", "معيار النجاح"},
         10,
         {"No example or goal to aim at means more back and forth to get it right.",
          "بلا مثال أو هدف تصوّب نحوه ستكثر المراجعات حتى تصل إلى ما تريد."}},
    }};
    return items;
}

// One list of the checklist's tests. Its entries are searched case-insensitively
// in folded text. On text that case folding leaves alone (nearly all text) the
// ASCII entries are answered from the text's index instead of by an
// expression, which finds the same but costs a scan per entry.
struct MatchList {
    std::unique_ptr<Regex> asWritten;             // the ASCII entries as one expression
    QStringList words;                            // the same entries as whole words...
    QStringList phrases;                          // ...plain phrases...
    QStringList wordsBeforeWord;                  // ...and words at a word start followed by a word character
    QStringList arabic;                           // plain Arabic entries, folded
    std::vector<std::unique_ptr<Regex>> numbers;  // expressions that start with a run of digits

    // `numberStarts`: where the runs of digits in the folded text start.
    bool isFoundIn(const FoldedText& folded, const std::vector<qsizetype>& numberStarts) const {
        for (const QString& entry : arabic)
            if (folded.containsPlain(entry))
                return true;
        for (const auto& regex : numbers)
            if (regex->firstStartingAt(folded.text(), numberStarts))
                return true;
        if (!folded.isCaseStable())
            return asWritten && asWritten->isFoundIn(folded.text());
        for (const QString& word : words)
            if (folded.containsWord(word, true))
                return true;
        for (const QString& phrase : phrases)
            if (folded.containsPlain(phrase))
                return true;
        const QString& text = folded.text();
        for (const QString& word : wordsBeforeWord) {
            for (qsizetype at : folded.wordPositions(word, false)) {
                qsizetype after = at + word.size();
                if (after < text.size() && TextScan::isWordChar(TextScan::next(text, after)))
                    return true;
            }
        }
        return false;
    }
};

struct Entries {
    QStringView asWritten = {};
    QStringList words = {};
    QStringList phrases = {};
    QStringList wordsBeforeWord = {};
    QStringList arabic = {};
    std::initializer_list<QStringView> numbers = {};
};

std::unique_ptr<MatchList> makeList(const Entries& entries) {
    auto list = std::make_unique<MatchList>();
    if (!entries.asWritten.isEmpty())
        list->asWritten = std::make_unique<Regex>(entries.asWritten, Regex::ignoreCase);
    list->words = entries.words;
    list->phrases = entries.phrases;
    list->wordsBeforeWord = entries.wordsBeforeWord;
    for (const QString& entry : entries.arabic)
        list->arabic.append(PromptWriter::fold(entry));
    for (QStringView expression : entries.numbers)
        list->numbers.push_back(std::make_unique<Regex>(expression, Regex::ignoreCase));
    return list;
}

struct Lists {
    std::unique_ptr<MatchList> task, context, audience, visualFormat, format, style, limits, visualSuccess,
        success;
};

const Lists& lists() {
    static const Lists made = [] {
        Lists l;
        l.task = makeList({
            .asWritten =
                uR"(\b(write|create|make|design|plan|draft|explain|list|compare|summari[sz]e|build|generate|give|suggest|analy[sz]e|fix|rewrite|translate|describe|show|turn|find)\b)",
            .words = {"write",    "create",    "make",     "design",    "plan",      "draft",
                      "explain",  "list",      "compare",  "summarise", "summarize", "build",
                      "generate", "give",      "suggest",  "analyse",   "analyze",   "fix",
                      "rewrite",  "translate", "describe", "show",      "turn",      "find"},
            .arabic = {"اكتب", "صمم", "اصنع", "اشرح", "خطط", "قارن", "لخص", "اعط", "اقترح", "حلل", "انشئ",
                       "ترجم", "صف", "حول", "ابن"},
        });
        l.context = makeList({
            .asWritten =
                uR"(\b(because|so that|my|our|we|i am|i'm|we're|context|background|currently|about|for|called|named|based in)\b)",
            .words = {"because", "so that", "my", "our", "we", "i am", "i'm", "we're", "context",
                      "background", "currently", "about", "for", "called", "named", "based in"},
            .arabic = {"لان", "لكي", "شركتي", "مشروعي", "نحن", "انا", "حاليا", "عن "},
        });
        l.audience = makeList({
            .asWritten =
                uR"(\b(audience|readers|customers|clients|users|beginners|kids|children|students|investors|team)\b)",
            .words = {"audience", "readers", "customers", "clients", "users", "beginners", "kids", "children",
                      "students", "investors", "team"},
            .arabic = {"جمهور", "القراء", "العملاء", "المستخدمين", "المبتدئين", "الاطفال", "الطلاب",
                       "المستثمرين", "لفريق"},
        });
        l.visualFormat = makeList({
            .asWritten = uR"(seconds|shot:)",
            .phrases = {"seconds", "shot:"},
            .arabic = {"ثوان", "ثانيه", "اللقطه:"},
            .numbers = {uR"([\p{Nd}]+:[\p{Nd}]+)"},
        });
        l.format = makeList({
            .asWritten =
                uR"(\b(list|table|bullet|bullets|steps|paragraphs?|sections?|headings?|json|csv|words|sentences|pages|slides|outline|format|seconds|aspect ratio|--ar|\d+:\d+)\b)",
            .words = {"list",       "table",   "bullet",       "bullets", "steps",    "paragraph",
                      "paragraphs", "section", "sections",     "heading", "headings", "json",
                      "csv",        "words",   "sentences",    "pages",   "slides",   "outline",
                      "format",     "seconds", "aspect ratio", "--ar"},
            .arabic = {"قائمة", "جدول", "نقاط", "خطوات", "فقرة", "فقرات", "اقسام", "كلمة", "صفحات", "شرائح",
                       "ثوان", "ثانية", "نسبة الابعاد"},
            .numbers = {uR"(\b[\p{Nd}]+:[\p{Nd}]+\b)",
                        uR"([\p{Nd}]+[\s-]*(words?|sentences?|lines?|pages?|slides?|options|versions)\b)"},
        });
        l.style = makeList({
            .asWritten =
                uR"(\b(tone|style|voice|formal|casual|friendly|professional|playful|warm|bold|luxury|minimal|cinematic|realistic|photo-?real|watercolou?r|3d|vintage|modern|lighting|mood)\b)",
            .words = {"tone",         "style",     "voice",     "formal",     "casual",     "friendly",
                      "professional", "playful",   "warm",      "bold",       "luxury",     "minimal",
                      "cinematic",    "realistic", "photoreal", "photo-real", "watercolor", "watercolour",
                      "3d",           "vintage",   "modern",    "lighting",   "mood"},
            .arabic = {"نبره", "اسلوب", "رسمي", "ودود", "مهني", "مرح", "فاخر", "بسيط", "سينمائي", "واقعي",
                       "اضاءه", "مزاج", "طابع"},
        });
        l.limits = makeList({
            .asWritten =
                uR"(\b(avoid|don't|do not|never|no more than|under|max|maximum|at most|only|must|without|exclude)\b|\bno \w+|--no )",
            .words = {"avoid", "don't", "do not", "never", "no more than", "under", "max", "maximum",
                      "at most", "only", "must", "without", "exclude"},
            .phrases = {"--no "},
            .wordsBeforeWord = {"no "},
            .arabic = {"تجنب", "لا ت", "بدون", "فقط", "يجب", "لا يزيد", "حد اقصى", "دون"},
        });
        l.visualSuccess = makeList({
            .asWritten = uR"(final frame|ends on|sharp focus|readable)",
            .phrases = {"final frame", "ends on", "sharp focus", "readable"},
            .arabic = {"اطار ختامي", "تركيز حاد", "يبقى واضحا"},
        });
        l.success = makeList({
            .asWritten =
                uR"(\b(example|like this|such as|similar to|goal|so that|in order to|success|the aim|should feel|inspired by)\b)",
            .words = {"example", "like this", "such as", "similar to", "goal", "so that", "in order to",
                      "success", "the aim", "should feel", "inspired by"},
            .arabic = {"مثال", "مثل", "على غرار", "الهدف", "لكي", "حتى", "النجاح", "مستوحى"},
        });
        return l;
    }();
    return made;
}

// A capitalised word that neither opens the text nor a sentence: most likely a name.
const Regex& properName() {
    static const Regex regex(uR"((?<![.!?]\s)(?<!^)\b[A-Z][a-z]{2,})");
    return regex;
}

// Code points in text[from, to).
qsizetype codePoints(QStringView text, qsizetype from, qsizetype to) {
    qsizetype count = 0;
    while (from < to) {
        TextScan::next(text, from);
        ++count;
    }
    return count;
}

// An `open` mark, at least three characters that are not `close`, then
// `close`: what "[^"]{3,}" and “[^”]{3,}” find. Jumps from mark to mark.
bool hasQuoted(QStringView text, char16_t open, char16_t close) {
    qsizetype opened = text.indexOf(QChar(open));
    while (opened >= 0) {
        const qsizetype closed = text.indexOf(QChar(close), opened + 1);
        if (closed < 0)
            return false;
        if (closed - opened - 1 >= 6 || codePoints(text, opened + 1, closed) >= 3)
            return true;
        opened = open == close ? closed : text.indexOf(QChar(open), closed + 1);
    }
    return false;
}

bool hasSpecifics(const QString& prompt, bool digit) {
    if (digit || hasQuoted(prompt, u'"', u'"') || hasQuoted(prompt, u'“', u'”'))
        return true;
    // A name starts with a capital: only there is the expression worth trying.
    std::vector<qsizetype> capitals;
    for (qsizetype i = 0; i < prompt.size(); ++i)
        if (prompt[i] >= u'A' && prompt[i] <= u'Z')
            capitals.push_back(i);
    return properName().firstStartingAt(prompt, capitals).has_value();
}

// The vague words folded, each form once: "إلخ" folds to "الخ", which the list
// holds already, and one word in the prompt is one vague word.
const std::vector<std::pair<QString, QString>>& vagueForms() {
    static const std::vector<std::pair<QString, QString>> forms = [] {
        std::vector<std::pair<QString, QString>> made;
        QStringList seen;
        for (const QString& word : vague()) {
            const QString folded = PromptWriter::fold(word);
            if (!seen.contains(folded)) {
                seen.append(folded);
                made.emplace_back(word, folded);
            }
        }
        return made;
    }();
    return forms;
}

QStringList vagueIn(const FoldedText& folded) {
    QStringList found;
    for (const auto& [word, form] : vagueForms()) {
        const bool ascii =
            std::all_of(form.cbegin(), form.cend(), [](QChar c) { return c.unicode() < 0x80; });
        if (ascii ? folded.containsWord(form, true) : folded.containsPlain(form))
            found.append(word);
    }
    return found;
}

QList<Point> pointsOf(const QString& prompt, const FoldedText& folded, const Kind& kind, qsizetype words) {
    const Lists& l = lists();
    const QString& text = folded.text();
    const bool visual = kind.id == u"image" || kind.id == u"video" || text.contains(u"--ar") ||
                        text.startsWith(u"shot:") || text.startsWith(u"اللقطه:");

    // Folding changes no digit, so the prompt and its folded text agree on this.
    const bool digit = folded.hasDigit();
    const std::vector<qsizetype> numberStarts =
        digit ? TextScan::digitRunStarts(folded.text()) : std::vector<qsizetype>();
    const auto found = [&](const std::unique_ptr<MatchList>& list) {
        return list->isFoundIn(folded, numberStarts);
    };

    std::array<bool, 8> passed{};
    passed[0] = (visual && words > 11) || (words >= 4 && found(l.task));
    passed[1] = (visual && words >= 20) || (words >= 15 && found(l.context));
    passed[2] =
        (visual && words >= 20) || found(l.audience) || PromptWriter::audience(prompt, folded).has_value();
    passed[3] = hasSpecifics(prompt, digit);
    passed[4] = (visual && found(l.visualFormat)) || found(l.format);
    passed[5] = found(l.style);
    passed[6] = found(l.limits);
    passed[7] = (visual && found(l.visualSuccess)) || found(l.success);

    QList<Point> points;
    for (std::size_t i = 0; i < checklist().size(); ++i) {
        const Item& item = checklist()[i];
        points.append({item.id, item.name, item.weight, item.cost, passed[i]});
    }
    return points;
}

Scored scoreOf(const QString& prompt, const FoldedText& folded, const Kind& kind) {
    Scored result;
    const qsizetype words = folded.wordCount();
    result.points = pointsOf(prompt, folded, kind, words);
    result.vague = vagueIn(folded);
    int score = 0;
    for (const Point& point : std::as_const(result.points))
        if (point.passed)
            score += point.weight;
    score -= std::min<int>(3 * result.vague.size(), 12);
    if (words < 8)
        score = std::min(score, 35);

    QStringList open = Library::blanks(prompt);
    open.removeIf([](const QString& blank) { return PanelState::isAttachmentBlank(blank); });
    if (!open.isEmpty()) {
        score = std::min(score, 60);
        const QStringList first = open.mid(0, 3);
        result.points.append({"blanks",
                              {"Every gap filled", "كل الفراغات معبأة"},
                              0,
                              {"Still to fill: " + first.join(QStringLiteral(", ")) +
                                   ". The AI will guess or copy the brackets.",
                               "ما زال ناقصًا: " + first.join(QStringLiteral("، ")) +
                                   ". سيخمّن الذكاء الاصطناعي أو ينسخ الأقواس."},
                              false});
    }
    result.score = std::clamp(score, 0, 100);
    return result;
}

}  // namespace

const QStringList& vague() {
    static const QStringList words{
        "something", "stuff",       "things", "nice",     "good",         "cool",    "amazing",
        "awesome",   "great",       "etc",    "whatever", "some kind of", "kind of", "sort of",
        "better",    "interesting", "شيء ما", "اشياء",    "جميل",         "حلو",     "رائع",
        "ممتاز",     "الخ",         "إلخ",    "أي شيء",   "نوعا ما",
    };
    return words;
}

QList<Point> points(const QString& prompt) {
    const FoldedText folded(prompt);
    return pointsOf(prompt, folded, PromptWriter::detectKind(folded).kind, folded.wordCount());
}

Scored score(const QString& prompt) {
    const FoldedText folded(prompt);
    return scoreOf(prompt, folded, PromptWriter::detectKind(folded).kind);
}

Report check(const QString& prompt, std::optional<Lang> lang, Target target) {
    Report report;
    report.prompt = prompt;
    report.lang = lang.value_or(PromptWriter::language(prompt));
    const FoldedText folded(prompt);
    report.kind = PromptWriter::detectKind(folded).kind;
    const Scored scored = scoreOf(prompt, folded, report.kind);
    report.score = scored.score;
    report.points = scored.points;
    report.vagueWords = scored.vague;

    int missingWeight = 0;
    for (const Point& point : scored.points)
        if (!point.passed)
            missingWeight += point.weight;
    const double redos = std::min((missingWeight + 3.0 * scored.vague.size()) / 20.0, 6.0);
    report.likelyRedos = std::round(2 * redos) * 0.5;
    report.minutesLost = int(std::lround(minutesPerRedo(report.kind) * report.likelyRedos));

    if (report.score <= 84) {
        PromptRequest request;
        request.goal = prompt;
        request.kindID = report.kind.id;
        request.target = target;
        request.lang = report.lang;
        report.better = PromptWriter::write(request, folded);
    } else {
        report.better = prompt;
    }
    report.betterScore = score(report.better).score;
    return report;
}

int minutesPerRedo(const Kind& kind) {
    if (kind.id == u"video")
        return 6;
    if (kind.id == u"image")
        return 2;
    return 4;
}

Words Report::grade(int score) {
    if (score <= 39)
        return {"Weak", "ضعيف"};
    if (score <= 69)
        return {"Okay", "مقبول"};
    if (score <= 84)
        return {"Strong", "قوي"};
    return {"Excellent", "ممتاز"};
}

QList<Point> Report::missing() const {
    QList<Point> result;
    for (const Point& point : points)
        if (!point.passed)
            result.append(point);
    return result;
}

bool Report::wastesCredits() const {
    return kind.id == u"image" || kind.id == u"video";
}

QString Report::costWords() const {
    const bool ar = lang == Lang::ar;
    if (likelyRedos == 0)
        return ar ? QStringLiteral("هذا الطلب واضح. على الأغلب ستحصل على ما تريد من أول مرة.")
                  : QStringLiteral("This prompt is clear. You'll most likely get what you want first time.");
    const QString redos = number(likelyRedos, lang);
    const QString minutes = QString::number(minutesLost);
    QString text = ar ? QStringLiteral("بهذا الطلب ستعيد المحاولة نحو ") + redos +
                            QStringLiteral(" مرات وتخسر قرابة ") + minutes + QStringLiteral(" دقيقة.")
                      : QStringLiteral("With this prompt you'd likely redo it about ") + redos +
                            QStringLiteral(" times and lose around ") + minutes + QStringLiteral(" minutes.");
    if (wastesCredits()) {
        const QString generations = QString::number(qlonglong(std::ceil(likelyRedos)));
        text += ar ? QStringLiteral(" وفي الصور والفيديو، كل إعادة تستهلك رصيدًا: نحو ") + generations +
                         QStringLiteral(" توليدات ضائعة.")
                   : QStringLiteral(" For images and video every redo spends credits: about ") + generations +
                         QStringLiteral(" wasted generations.");
    }
    return text;
}

QString Report::number(double value, Lang) {
    if (value == std::floor(value) && std::abs(value) < 1e15)
        return QString::number(qlonglong(value));
    return QString::asprintf("%.1f", value);
}

}  // namespace PromptCheck
