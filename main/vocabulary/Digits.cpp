#include "vocabulary/Digits.h"

#include <QStringView>

#include <unicode/uchar.h>

namespace {

constexpr char16_t arabicPercent = u'\u066A';
constexpr char16_t arabicComma = u'\u060C';

bool isLatinDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}
bool isAsciiLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}

// A token made only of a number and its trailing punctuation, such as "3.5" or "4)".
bool isBareNumber(QStringView token) {
    if (token.isEmpty() || !isLatinDigit(token.front().unicode()))
        return false;
    for (QChar c : token) {
        const char16_t u = c.unicode();
        if (!isLatinDigit(u) && u != u'.' && u != u',' && u != u':' && u != u';' && u != u')')
            return false;
    }
    return true;
}

// Unicode White_Space, with the common ASCII and Arabic cases answered before asking ICU.
bool isWhiteSpace(char32_t c) {
    if (c < 0x80)
        return c == U' ' || (c >= U'\t' && c <= U'\r');
    if (c >= 0x0600 && c <= 0x06FF)
        return false;
    return u_hasBinaryProperty(UChar32(c), UCHAR_WHITE_SPACE);
}

bool endsLatinWord(QStringView token) {
    const char16_t last = token.back().unicode();
    return last == u'.' || last == u',' || last == u';' || last == u':' || last == arabicComma;
}

struct TokenFlags {
    bool afterLatinWord = false;
    bool afterDoubleDash = false;
};

// Converts one token in place when the rules allow it, then moves the flags on.
void settle(QString& text, qsizetype start, qsizetype end, TokenFlags& flags) {
    if (start == end)
        return;
    const QChar* data = text.constData();
    // One pass gathers everything the keep rules ask of the token.
    bool hasLatin = false;
    bool hasDigit = false;
    bool isAddress = false;
    for (qsizetype i = start; i < end; ++i) {
        const char16_t u = data[i].unicode();
        if (isAsciiLetter(u)) {
            hasLatin = true;
            if (u == u'w' && i + 3 < end && data[i + 1] == u'w' && data[i + 2] == u'w' && data[i + 3] == u'.')
                isAddress = true;
        } else if (isLatinDigit(u)) {
            hasDigit = true;
        } else if (u == u':' && i + 2 < end && data[i + 1] == u'/' && data[i + 2] == u'/') {
            isAddress = true;
        }
    }
    const QStringView token(data + start, end - start);
    const bool startsWithDoubleDash = token.startsWith(u"--");
    const bool keep = (flags.afterLatinWord && isBareNumber(token)) || flags.afterDoubleDash || hasLatin ||
                      startsWithDoubleDash || token.front() == u'#' || isAddress;
    const bool nextAfterLatinWord = hasLatin && !endsLatinWord(token);
    if (!keep && (hasDigit || token.contains(u'%'))) {
        QChar* out = text.data();
        for (qsizetype i = start; i < end; ++i) {
            const char16_t u = out[i].unicode();
            if (isLatinDigit(u))
                out[i] = QChar(char16_t(u + 0x0630));
            else if (u == u'%')
                out[i] = QChar(arabicPercent);
        }
    }
    flags.afterDoubleDash = startsWithDoubleDash;
    flags.afterLatinWord = nextAfterLatinWord;
}

}  // namespace

QString arabicDigits(const QString& text) {
    const auto hasDigit =
        std::any_of(text.cbegin(), text.cend(), [](QChar c) { return isLatinDigit(c.unicode()); });
    if (!hasDigit)
        return text;

    QString result = text;
    TokenFlags flags;
    qsizetype tokenStart = 0;
    qsizetype i = 0;
    const qsizetype n = result.size();
    while (i < n) {
        char32_t c = result.at(i).unicode();
        qsizetype width = 1;
        if (QChar::isHighSurrogate(c) && i + 1 < n && result.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(result.at(i), result.at(i + 1));
            width = 2;
        }
        if (isWhiteSpace(c)) {
            settle(result, tokenStart, i, flags);
            tokenStart = i + width;
        }
        i += width;
    }
    settle(result, tokenStart, n, flags);
    return result;
}

QString latinDigits(const QString& text) {
    const auto hasArabicDigit = std::any_of(
        text.cbegin(), text.cend(), [](QChar c) { return c.unicode() >= 0x0660 && c.unicode() <= 0x0669; });
    if (!hasArabicDigit)
        return text;
    QString result = text;
    for (QChar& c : result) {
        if (c.unicode() >= 0x0660 && c.unicode() <= 0x0669)
            c = QChar(char16_t(c.unicode() - 0x0630));
    }
    return result;
}

QString arabicDigitsIfArabic(const QString& text) {
    const bool hasArabic = std::any_of(
        text.cbegin(), text.cend(), [](QChar c) { return c.unicode() >= 0x0600 && c.unicode() <= 0x06FF; });
    return hasArabic ? arabicDigits(text) : text;
}
