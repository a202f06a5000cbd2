#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <vector>

// Character tests and small scans over UTF-16 text that agree exactly with
// what ICU regular expressions mean by \w, \s, \d, \p{L} and \b, so the
// prompt engine can answer the common questions without running an
// expression. Lone surrogates are taken as code points of their own, as ICU does.
// Pure functions; safe on any thread.
namespace TextScan {

// The code point starting at `i` (a whole surrogate pair when one starts
// there); `i` moves past it. `i` must be below the text's size.
inline char32_t next(QStringView text, qsizetype& i) {
    const char16_t u = text[i].unicode();
    ++i;
    if (QChar::isHighSurrogate(u) && i < text.size() && text[i].isLowSurrogate())
        return QChar::surrogateToUcs4(u, text[i++].unicode());
    return u;
}

// The code point ending just before `i`; `i` moves to its start. `i` must be above 0.
inline char32_t previous(QStringView text, qsizetype& i) {
    --i;
    const char16_t u = text[i].unicode();
    if (QChar::isLowSurrogate(u) && i > 0 && text[i - 1].isHighSurrogate()) {
        --i;
        return QChar::surrogateToUcs4(text[i].unicode(), u);
    }
    return u;
}

bool isWordCharSlow(char32_t c);
bool isBoundaryTransparentSlow(char32_t c);

// \w: alphabetic, marks, decimal digits, connector punctuation, ZWNJ, ZWJ.
inline bool isWordChar(char32_t c) {
    if (c < 0x80)
        return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9') || c == U'_';
    return isWordCharSlow(c);
}

// \s: the Unicode White_Space property (the same 25 characters since Unicode 6.3).
inline bool isWhiteSpace(char32_t c) {
    if (c < 0x80)
        return c == U' ' || (c >= 0x09 && c <= 0x0D);
    if (c < 0x1680)
        return c == 0x85 || c == 0xA0;
    return c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

// Grapheme extenders and format characters, which \b looks through.
inline bool isBoundaryTransparent(char32_t c) {
    return c >= 0x80 && isBoundaryTransparentSlow(c);
}

bool isDigitSlow(char32_t c);

// \d: decimal digits of any script.
inline bool isDigit(char32_t c) {
    if (c < 0x80)
        return c >= U'0' && c <= U'9';
    return isDigitSlow(c);
}

// Some character is a decimal digit.
bool hasDigit(QStringView text);
// Where each run of decimal digits starts, in order. An expression that
// begins with \d+ can only start its leftmost match at one of these.
std::vector<qsizetype> digitRunStarts(QStringView text);

bool isLetter(char32_t c);  // \p{L}

// Whether \b holds at `pos`: a word character on exactly one side, looking
// through combining and format characters, and never just before one of them.
bool isWordBoundary(QStringView text, qsizetype pos);

// User-perceived characters (grapheme clusters).
qsizetype graphemeCount(QStringView text);
// End of the first and start of the last grapheme cluster; 0 for an empty text.
qsizetype firstGraphemeEnd(QStringView text);
qsizetype lastGraphemeStart(QStringView text);

// The runs of non-white-space characters, in order; at most `most` of them.
QList<QStringView> words(QStringView text, qsizetype most = -1);
qsizetype wordCount(QStringView text);

// Every run of at least `shortest` white-space characters becomes one space.
QString collapseWhiteSpace(const QString& text, int shortest);

// The text without white space at either end.
QStringView trimmedWhiteSpace(QStringView text);
// The text without the given characters at either end.
QStringView trimmedOf(QStringView text, QStringView characters);

// The pieces between line breaks (a CR LF pair is one break), empty pieces kept.
QList<QStringView> lines(QStringView text);

}  // namespace TextScan
