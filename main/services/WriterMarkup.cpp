#include "services/Blanks.h"
#include "services/Writer.h"

#include <unicode/regex.h>

#include <memory>

using Blanks::trimBlanks;
using Blanks::trimWhite;

namespace {

constexpr QStringView blockMarker = u"### ";
constexpr QStringView detailMarker = u" — ";
constexpr QStringView noteMarker = u"~~~";

// The rest of the first line that starts with `marker`, blanks trimmed.
QString markedLine(const QStringList& lines, QStringView marker) {
    for (const QString& line : lines)
        if (line.startsWith(marker))
            return trimBlanks(line.mid(marker.size()));
    return {};
}

bool isMarkerLine(const QString& line) {
    const QString bare = trimBlanks(line);
    return bare.startsWith(QLatin1String("!!!")) || bare.startsWith(QLatin1String("???")) ||
           bare.startsWith(QLatin1String("+++"));
}

// Where the "| who" tag at the end of a head begins, and where it ends (UTF-16 offsets).
struct Span {
    qsizetype start;
    qsizetype end;
};

std::optional<Span> whoTag(const QString& head) {
    static const std::unique_ptr<icu::RegexPattern> pattern = [] {
        UErrorCode status = U_ZERO_ERROR;
        UParseError where;
        std::unique_ptr<icu::RegexPattern> made(
            icu::RegexPattern::compile(icu::UnicodeString(u"\\s*\\|\\s*(zorvane|claude|both)\\s*$"),
                                       UREGEX_CASE_INSENSITIVE, where, status));
        return U_SUCCESS(status) ? std::move(made) : nullptr;
    }();
    if (!pattern)
        return std::nullopt;
    const icu::UnicodeString text(false, reinterpret_cast<const UChar*>(head.utf16()), int32_t(head.size()));
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::RegexMatcher> matcher(pattern->matcher(text, status));
    if (U_FAILURE(status) || !matcher->find(status) || U_FAILURE(status))
        return std::nullopt;
    const int32_t start = matcher->start(status);
    const int32_t end = matcher->end(status);
    if (U_FAILURE(status))
        return std::nullopt;
    return Span{start, end};
}

}  // namespace

namespace Writer {

Result parse(const QString& text) {
    Result result;
    const QStringList lines = text.split(u'\n');
    result.question = markedLine(lines, u"???");
    result.summary = markedLine(lines, u"!!!");
    result.verdict = markedLine(lines, u"+++");

    const QStringList blocks = text.split(blockMarker.toString());
    for (qsizetype i = 1; i < blocks.size(); ++i) {
        QStringList blockLines = blocks[i].split(u'\n');
        QString head = trimBlanks(blockLines.takeFirst());

        CoachAnswer::Option option;
        if (const std::optional<Span> tag = whoTag(head)) {
            QString who = head.mid(tag->start, tag->end - tag->start);
            who.remove(u'|');
            option.who = trimBlanks(who).toLower();
            head.truncate(tag->start);
        }
        if (const qsizetype dash = head.indexOf(detailMarker); dash >= 0) {
            option.detail = trimBlanks(head.mid(dash + detailMarker.size()));
            head.truncate(dash);
        }
        option.label = trimBlanks(head);

        QString body = blockLines.join(u'\n');
        if (const qsizetype note = body.indexOf(noteMarker); note >= 0) {
            result.note = trimWhite(body.mid(note + noteMarker.size()));
            body.truncate(note);
        }
        QStringList kept;
        for (const QString& line : body.split(u'\n'))
            if (!isMarkerLine(line))
                kept << line;
        option.message = trimWhite(kept.join(u'\n'));
        result.options << option;
    }
    return result;
}

}  // namespace Writer
