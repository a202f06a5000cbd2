#include "services/ChatLead.h"

#include "services/Blanks.h"
#include "vocabulary/Graphemes.h"
#include "vocabulary/PromptCheck.h"
#include "vocabulary/PromptWriter.h"

#include <QStringList>

namespace {

constexpr int recentLength = 6000;   // characters of the chat that count as recent
constexpr int kindContext = 1500;    // characters read with the last request to guess the kind
constexpr int shortestLine = 12;     // shorter lines are chatter, not requests
constexpr int longestRequest = 600;  // longer lines are pasted text, not requests

// Words that mark a line as something the user asks for.
const QStringList& requestWords() {
    static const QStringList words = [] {
        QStringList folded;
        for (const char16_t* word : {u"i want", u"i need", u"can you", u"please", u"make", u"اريد", u"ابغى",
                                     u"ممكن", u"من فضلك", u"اكتب", u"صمم"})
            folded << PromptWriter::fold(QString::fromUtf16(word));
        return folded;
    }();
    return words;
}

// Phrases of a user whose chat is going round in circles.
const QStringList& frustrationPhrases() {
    static const QStringList phrases = [] {
        QStringList folded;
        for (const char16_t* phrase :
             {u"not what i", u"i meant",  u"try again",    u"still wrong", u"that's wrong",
              u"no, ",       u"again",    u"doesn't work", u"didn't work", u"not quite",
              u"wrong",      u"ليس ما",   u"قصدت",         u"حاول مرة",    u"خطأ",
              u"ما زال",     u"مرة اخرى", u"لا يعمل",      u"مو هذا",      u"مش هيك"})
            folded << PromptWriter::fold(QString::fromUtf16(phrase));
        return folded;
    }();
    return phrases;
}

QStringList candidateLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && !Blanks::isLineBreak(text.at(i)))
            continue;
        const QString line = Blanks::trimBlanks(text.mid(start, i - start));
        if (Graphemes::count(line) >= shortestLine)
            lines << line;
        start = i + 1;
    }
    return lines;
}

bool looksLikeRequest(const QString& line) {
    const QString folded = PromptWriter::fold(line);
    if (folded.contains(u'?') || folded.contains(u'؟'))
        return true;
    const QList<PromptCheck::Point> checklist = PromptCheck::points(line);
    if (!checklist.isEmpty() && checklist.first().passed)  // the task point
        return true;
    for (const QString& word : requestWords())
        if (folded.contains(word))
            return true;
    return false;
}

QString lastRequest(const QStringList& lines) {
    for (auto it = lines.crbegin(); it != lines.crend(); ++it)
        if (Graphemes::count(*it) <= longestRequest && looksLikeRequest(*it))
            return *it;
    return lines.isEmpty() ? QString() : lines.last();
}

int occurrences(const QString& text, const QString& phrase) {
    int count = 0;
    for (qsizetype at = text.indexOf(phrase); at >= 0; at = text.indexOf(phrase, at + phrase.size()))
        ++count;
    return count;
}

}  // namespace

namespace ChatLead {

Reading read(const QString& chat) {
    const QString recent = Graphemes::suffix(chat, recentLength);
    Reading reading;
    reading.lang = PromptWriter::language(recent);
    reading.lastAsk = lastRequest(candidateLines(recent));

    const QString foldedRecent = PromptWriter::fold(recent);
    for (const QString& phrase : frustrationPhrases())
        reading.frustration += occurrences(foldedRecent, phrase);

    reading.kind =
        PromptWriter::detectKind(reading.lastAsk.isEmpty()
                                     ? recent
                                     : reading.lastAsk + u' ' + Graphemes::suffix(chat, kindContext))
            .kind;
    reading.questions = PromptWriter::questions(reading.lastAsk, reading.kind);
    return reading;
}

QString opening(const Reading& reading) {
    const bool circles = reading.frustration > 1;
    if (reading.lang == Lang::ar) {
        QString line = QStringLiteral("قرأت المحادثة. يبدو أنك تعمل على: ") + reading.kind.name.ar + u'.';
        if (circles)
            line += QStringLiteral(" ولاحظت أنها تدور في حلقة، فلنصلح التعليمات بدل المحاولة مجددًا.");
        return line + QStringLiteral(" سأسأل فقط عمّا ينقص، ثم أرسل للذكاء الاصطناعي تعليمات واضحة واحدة.");
    }
    QString line = QStringLiteral("I've read the chat. It looks like you're working on ") +
                   reading.kind.name.en.toLower() + u'.';
    if (circles)
        line += QStringLiteral(
            " It's been going round in circles, so let's fix the instruction instead of trying again.");
    return line + QStringLiteral(" I'll ask only what's missing, then send the AI one clear instruction.");
}

QString takeover(const std::optional<QString>& goal, Lang lang) {
    const bool arabic = lang == Lang::ar;
    QStringList lines;
    if (arabic) {
        lines = {
            QStringLiteral("وضع Zorvane AI Prompts مفعّل. من الآن، أنت تعمل بطريقة Zorvane:"),
            QStringLiteral(
                "١. اقرأ المحادثة، وقل في سطر أو سطرين ما يريده المستخدم وما ينقص أو ما الذي لم ينجح."),
            QStringLiteral(
                "٢. اسأل فقط عمّا يغيّر النتيجة: ٣ أسئلة قصيرة كحد أقصى، لكل منها خيارات جاهزة (أداة "
                "ask_questions تعطيك إياها). لا تسأل عمّا أجابت عنه المحادثة، وإن كان الطلب واضحًا فلا "
                "تسأل شيئًا."),
            QStringLiteral(
                "٣. استخدم أداة write_prompt من Zorvane AI Prompts مع الهدف والإجابات لكتابة تعليمات "
                "واضحة واحدة، واعرضها."),
            QStringLiteral(
                "٤. نفّذها: النصوص والخطط والشيفرة مباشرة، وما يستهلك رصيدًا (صور، فيديو، موسيقى، صوت) "
                "بعد فرصة واحدة للتعديل."),
            QStringLiteral(
                "٥. تحقق من النتيجة مقابل التعليمات. إن كانت تؤدي الغرض فقل ذلك وتوقف، وإلا فاقترح "
                "الإصلاح الأهم فقط."),
            QStringLiteral("اكتب بالعربية، باختصار، ودون حشو."),
        };
    } else {
        lines = {
            QStringLiteral("Zorvane AI Prompts mode is on. From now on, work the Zorvane way:"),
            QStringLiteral(
                "1. Read the conversation and say, in one or two lines, what the person is after and "
                "what's missing or hasn't worked."),
            QStringLiteral(
                "2. Ask only what would change the result: at most 3 short questions, each with ready "
                "answers to pick from (the ask_questions tool gives them). Never ask what the chat "
                "already answers; if the request is clear, ask nothing."),
            QStringLiteral(
                "3. Use Zorvane AI Prompts' write_prompt tool with the goal and the answers to write one "
                "clear instruction, and show it."),
            QStringLiteral(
                "4. Carry it out: words, plans and code straight away; anything that spends credits "
                "(images, video, music, voice) after one chance to tweak it."),
            QStringLiteral(
                "5. Check the result against the instruction. If it does the job, say so and stop; "
                "otherwise suggest only the one fix that matters most."),
            QStringLiteral("Keep it short, with no filler."),
        };
    }
    const QString trimmedGoal = goal ? Blanks::trimWhite(*goal) : QString();
    if (!trimmedGoal.isEmpty())
        lines << (arabic ? QStringLiteral("هدف المستخدم: ") : QStringLiteral("The person's goal: ")) +
                     trimmedGoal;
    return lines.join(u'\n');
}

}  // namespace ChatLead
