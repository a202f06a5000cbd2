#include "vocabulary/TextScan.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/uniset.h>
#include <unicode/utext.h>

#include <memory>

namespace TextScan {
namespace {

// The sets ICU's regular expressions use for \w and for looking through
// characters at a word boundary. Made once and frozen, so reading them from
// any thread is safe; they live as long as the process.
const icu::UnicodeSet* frozenSet(const char16_t* pattern) {
    UErrorCode status = U_ZERO_ERROR;
    auto* set = new icu::UnicodeSet(icu::UnicodeString(pattern), status);
    set->freeze();
    return set;
}

const icu::UnicodeSet& wordSet() {
    static const icu::UnicodeSet* set = frozenSet(u"[\\p{Alphabetic}\\p{M}\\p{Nd}\\p{Pc}\\u200c\\u200d]");
    return *set;
}

const icu::UnicodeSet& transparentSet() {
    static const icu::UnicodeSet* set = frozenSet(u"[\\p{Grapheme_Extend}\\p{Cf}]");
    return *set;
}

// One character iterator per thread: ICU iterators are not to be shared.
icu::BreakIterator* characterIterator() {
    thread_local std::unique_ptr<icu::BreakIterator> iterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made(
            icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
        return U_SUCCESS(status) ? std::move(made) : nullptr;
    }();
    return iterator.get();
}

// Runs `use` with the thread's character iterator over `text`; nullptr when ICU failed.
template <typename Use>
auto withCharacters(QStringView text, Use use) {
    icu::BreakIterator* iterator = characterIterator();
    UErrorCode status = U_ZERO_ERROR;
    UText ut = UTEXT_INITIALIZER;
    utext_openUChars(&ut, reinterpret_cast<const UChar*>(text.utf16()), text.size(), &status);
    if (iterator && U_SUCCESS(status))
        iterator->setText(&ut, status);
    // The iterator keeps pointing at `text` after this; every use sets new text first.
    auto result = use(U_SUCCESS(status) ? iterator : nullptr);
    utext_close(&ut);
    return result;
}

// Grapheme classes whose neighbours never join them into one cluster when
// both sides are of these classes (CR is left out: CR LF is one cluster).
bool standsAlone(char16_t u) {
    if (u < 0x80)
        return u != u'\r';
    if (QChar::isSurrogate(u))
        return false;
    const int gcb = u_getIntPropertyValue(u, UCHAR_GRAPHEME_CLUSTER_BREAK);
    return gcb == U_GCB_OTHER || gcb == U_GCB_CONTROL || gcb == U_GCB_LF;
}

}  // namespace

bool isWordCharSlow(char32_t c) {
    return wordSet().contains(UChar32(c));
}

bool isBoundaryTransparentSlow(char32_t c) {
    return transparentSet().contains(UChar32(c));
}

bool isDigitSlow(char32_t c) {
    return u_charType(UChar32(c)) == U_DECIMAL_DIGIT_NUMBER;
}

bool hasDigit(QStringView text) {
    qsizetype i = 0;
    while (i < text.size()) {
        const char16_t u = text[i].unicode();
        if (u < 0x80) {
            if (u >= u'0' && u <= u'9')
                return true;
            ++i;
            continue;
        }
        if (isDigitSlow(next(text, i)))
            return true;
    }
    return false;
}

bool isLetter(char32_t c) {
    if (c < 0x80)
        return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
    return (U_GET_GC_MASK(UChar32(c)) & U_GC_L_MASK) != 0;
}

bool isWordBoundary(QStringView text, qsizetype pos) {
    const qsizetype n = text.size();
    if (pos < 0 || pos > n)
        return false;
    bool here = false;
    if (pos < n) {
        qsizetype at = pos;
        if (at > 0 && text[at].isLowSurrogate() && text[at - 1].isHighSurrogate())
            --at;
        const char32_t c = next(text, at);
        if (isBoundaryTransparent(c))
            return false;
        here = isWordChar(c);
    }
    bool before = false;
    qsizetype i = pos;
    while (i > 0) {
        const char32_t c = previous(text, i);
        if (!isBoundaryTransparent(c)) {
            before = isWordChar(c);
            break;
        }
    }
    return here != before;
}

std::vector<qsizetype> digitRunStarts(QStringView text) {
    std::vector<qsizetype> starts;
    bool afterDigit = false;
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype at = i;
        const bool digit = isDigit(next(text, i));
        if (digit && !afterDigit)
            starts.push_back(at);
        afterDigit = digit;
    }
    return starts;
}

qsizetype graphemeCount(QStringView text) {
    bool simple = true;
    for (QChar c : text) {
        if (!standsAlone(c.unicode())) {
            simple = false;
            break;
        }
    }
    if (simple)
        return text.size();
    return withCharacters(text, [&](icu::BreakIterator* iterator) -> qsizetype {
        if (!iterator) {
            qsizetype count = 0;
            for (qsizetype i = 0; i < text.size(); ++count)
                next(text, i);
            return count;
        }
        qsizetype count = 0;
        iterator->first();
        while (iterator->next() != icu::BreakIterator::DONE)
            ++count;
        return count;
    });
}

qsizetype firstGraphemeEnd(QStringView text) {
    if (text.isEmpty())
        return 0;
    if (text.size() == 1 || (standsAlone(text[0].unicode()) && standsAlone(text[1].unicode())))
        return 1;
    return withCharacters(text, [&](icu::BreakIterator* iterator) -> qsizetype {
        if (!iterator) {
            qsizetype i = 0;
            next(text, i);
            return i;
        }
        iterator->first();
        const int32_t end = iterator->next();
        return end == icu::BreakIterator::DONE ? text.size() : end;
    });
}

qsizetype lastGraphemeStart(QStringView text) {
    const qsizetype n = text.size();
    if (n == 0)
        return 0;
    if (n == 1 || (standsAlone(text[n - 1].unicode()) && standsAlone(text[n - 2].unicode())))
        return n - 1;
    return withCharacters(text, [&](icu::BreakIterator* iterator) -> qsizetype {
        if (!iterator) {
            qsizetype i = n;
            previous(text, i);
            return i;
        }
        iterator->last();
        const int32_t start = iterator->previous();
        return start == icu::BreakIterator::DONE ? 0 : start;
    });
}

QList<QStringView> words(QStringView text, qsizetype most) {
    QList<QStringView> result;
    qsizetype start = -1;
    qsizetype i = 0;
    while (i < text.size() && result.size() != most) {
        const qsizetype at = i;
        const bool space = isWhiteSpace(next(text, i));
        if (space && start >= 0) {
            result.append(text.mid(start, at - start));
            start = -1;
        } else if (!space && start < 0) {
            start = at;
        }
    }
    if (start >= 0 && result.size() != most)
        result.append(text.mid(start, i - start));
    return result;
}

qsizetype wordCount(QStringView text) {
    qsizetype count = 0;
    bool inWord = false;
    qsizetype i = 0;
    while (i < text.size()) {
        const bool space = isWhiteSpace(next(text, i));
        if (!space && !inWord)
            ++count;
        inWord = !space;
    }
    return count;
}

QString collapseWhiteSpace(const QString& text, int shortest) {
    QString result;
    qsizetype copied = 0;  // text before this is in `result` already
    qsizetype i = 0;
    const qsizetype n = text.size();
    const QChar* data = text.constData();
    while (i < n) {
        const char16_t u = data[i].unicode();
        if (u < 0x80 && u != u' ' && (u < 0x09 || u > 0x0D)) {
            ++i;
            continue;
        }
        const qsizetype start = i;
        if (!isWhiteSpace(next(text, i)))
            continue;
        int run = 1;
        while (i < n) {
            qsizetype after = i;
            if (!isWhiteSpace(next(text, after)))
                break;
            i = after;
            ++run;
        }
        // A single blank where one is wanted needs no change.
        if (run >= shortest && !(run == 1 && u == u' ')) {
            if (result.isNull())
                result.reserve(n);
            result.append(QStringView(text).mid(copied, start - copied));
            result.append(u' ');
            copied = i;
        }
    }
    if (result.isNull())
        return text;
    result.append(QStringView(text).mid(copied));
    return result;
}

QStringView trimmedWhiteSpace(QStringView text) {
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end) {
        qsizetype i = start;
        if (!isWhiteSpace(next(text, i)))
            break;
        start = i;
    }
    while (end > start) {
        qsizetype i = end;
        if (!isWhiteSpace(previous(text, i)))
            break;
        end = i;
    }
    return text.mid(start, end - start);
}

QStringView trimmedOf(QStringView text, QStringView characters) {
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && characters.contains(text[start]))
        ++start;
    while (end > start && characters.contains(text[end - 1]))
        --end;
    return text.mid(start, end - start);
}

QList<QStringView> lines(QStringView text) {
    QList<QStringView> result;
    qsizetype start = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        const char16_t u = text[i].unicode();
        const bool lineBreak =
            u == u'\n' || u == u'\r' || u == 0x0B || u == 0x0C || u == 0x85 || u == 0x2028 || u == 0x2029;
        if (!lineBreak) {
            ++i;
            continue;
        }
        result.append(text.mid(start, i - start));
        i += (u == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ? 2 : 1;
        start = i;
    }
    result.append(text.mid(start));
    return result;
}

}  // namespace TextScan
