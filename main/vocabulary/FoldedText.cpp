#include "vocabulary/FoldedText.h"

#include "vocabulary/TextScan.h"

#include <unicode/uchar.h>

#include <algorithm>

namespace {

// The one-letter and article prefixes an Arabic word takes in writing
// ("and", "with", "for", "the" ...): a short keyword still stands alone behind them.
const std::array<QStringView, 8>& attachedPrefixes() {
    static const std::array<QStringView, 8> prefixes{u"وال", u"بال", u"لل", u"ال", u"و", u"ب", u"ل", u"ف"};
    return prefixes;
}

// A short Arabic keyword stands alone: no letter may touch it, and no digit
// either, so the choice "١" is never found inside the number "١٠".
bool isWordPart(char32_t c) {
    return TextScan::isLetter(c) || TextScan::isDigit(c);
}

bool isWordPartAt(QStringView text, qsizetype i) {
    return i < text.size() && isWordPart(TextScan::next(text, i));
}

bool isWordPartBefore(QStringView text, qsizetype i) {
    return i > 0 && isWordPart(TextScan::previous(text, i));
}

// The Arabic letters written interchangeably, as one; 0 drops the character (tatweel).
char16_t foldedArabic(char16_t u) {
    switch (u) {
        case 0x0622:
        case 0x0623:
        case 0x0625:
            return 0x0627;
        case 0x0629:
            return 0x0647;
        case 0x0649:
            return 0x064A;
        case 0x0640:
            return 0;
        default:
            return u;
    }
}

}  // namespace

QString FoldedText::fold(const QString& text, bool* kept) {
    // Most text is ASCII and Arabic, which fold character by character.
    QString result(text.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(result.data());
    qsizetype length = 0;
    bool simple = true;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x80) {
            out[length++] = (u >= u'A' && u <= u'Z') ? char16_t(u + 32) : u;
        } else if (u >= 0x600 && u < 0x700) {
            if (const char16_t folded = foldedArabic(u))
                out[length++] = folded;
        } else {
            simple = false;
            break;
        }
    }
    if (simple) {
        result.truncate(length);
        if (kept)
            *kept = length == text.size();
        return result;
    }
    // Anything else takes the full Unicode lower-casing, which may lengthen the text.
    const QString lowered = text.toLower();
    result = QString(lowered.size(), Qt::Uninitialized);
    out = reinterpret_cast<char16_t*>(result.data());
    length = 0;
    for (QChar c : lowered) {
        const char16_t u = c.unicode();
        if (u < 0x600 || u >= 0x700)
            out[length++] = u;
        else if (const char16_t folded = foldedArabic(u))
            out[length++] = folded;
    }
    result.truncate(length);
    if (kept)
        *kept = length == text.size() && lowered.size() == text.size();
    return result;
}

FoldedText::FoldedText(const QString& text) : original_(text) {
    folded_ = fold(text, &kept_);
    noteFacts(text);
}

FoldedText FoldedText::ofFolded(QString folded) {
    FoldedText made;
    made.folded_ = std::move(folded);
    made.original_ = made.folded_;
    made.noteFacts(made.folded_);
    return made;
}

void FoldedText::noteFacts(const QString& original) {
    // One pass over the folded text notes which buckets are present and,
    // when it is all ASCII and Arabic, that case folding changes none of it.
    uint64_t ascii[2] = {0, 0};
    uint64_t arabic[4] = {0, 0, 0, 0};
    bool other = false;
    const char16_t* text = data();
    for (qsizetype i = 0, n = folded_.size(); i < n; ++i) {
        const char16_t u = text[i];
        if (u < 0x80)
            ascii[u >> 6] |= uint64_t(1) << (u & 63);
        else if (u >= 0x600 && u < 0x700)
            arabic[(u - 0x600) >> 6] |= uint64_t(1) << ((u - 0x600) & 63);
        else
            other = true;
    }
    present_[0] = ascii[0];
    present_[1] = ascii[1];
    for (int w = 0; w < 4; ++w)
        present_[2 + w] = arabic[w];                                 // buckets 128 to 383
    present_[6] = other ? 1 : 0;                                     // bucket 384
    const bool upper = (ascii[1] >> 1) & ((uint64_t(1) << 26) - 1);  // 'A' to 'Z'
    if (!other && !upper)
        caseStable_ = 1;
    // Digits: ASCII, and the Arabic-Indic and extended Arabic-Indic ones.
    hasDigit_ = (ascii[0] >> 48) & 0x3FF;
    for (int d = 0x60; d <= 0x69 && !hasDigit_; ++d)
        hasDigit_ = (arabic[d >> 6] >> (d & 63)) & 1;
    for (int d = 0xF0; d <= 0xF9 && !hasDigit_; ++d)
        hasDigit_ = (arabic[d >> 6] >> (d & 63)) & 1;
    if (other && !hasDigit_)
        hasDigit_ = TextScan::hasDigit(original);
}

qsizetype FoldedText::wordCount() const {
    if (wordCount_ < 0)
        wordCount_ = TextScan::wordCount(original_);
    return wordCount_;
}

FoldedText::Keyword FoldedText::keyword(const QString& word) {
    Keyword made;
    made.word = fold(word);
    made.ascii =
        std::all_of(made.word.cbegin(), made.word.cend(), [](QChar c) { return c.unicode() < 0x80; });
    made.isShort = TextScan::graphemeCount(made.word) <= (made.ascii ? 4 : 3);
    made.hasSpace = made.word.contains(u' ');
    return made;
}

FoldedText::Index FoldedText::indexOf(std::vector<uint32_t> positions) const {
    Index index;
    uint32_t groups = 16;  // about four positions a group
    while (groups * 4 < positions.size() && groups < 1024)
        groups *= 2;
    index.mask = groups - 1;
    index.offsets.assign(groups + 1, 0);
    const char16_t* text = data();
    const qsizetype n = folded_.size();
    const auto groupOf = [&](uint32_t p) {
        return pairHash(text[p], p + 1 < n ? text[p + 1] : 0) & index.mask;
    };
    for (uint32_t p : positions)
        ++index.offsets[groupOf(p) + 1];
    for (std::size_t g = 1; g < index.offsets.size(); ++g)
        index.offsets[g] += index.offsets[g - 1];
    index.positions.resize(positions.size());
    std::vector<uint32_t> fill(index.offsets.begin(), index.offsets.end() - 1);
    for (uint32_t p : positions)
        index.positions[fill[groupOf(p)]++] = p;
    index.all = std::move(positions);
    return index;
}

std::pair<const uint32_t*, const uint32_t*> FoldedText::Index::group(QStringView part) const {
    const uint32_t g = pairHash(part[0].unicode(), part[1].unicode()) & mask;
    return {positions.data() + offsets[g], positions.data() + offsets[g + 1]};
}

const FoldedText::Index& FoldedText::characters() const {
    if (!characters_) {
        std::vector<uint32_t> all(folded_.size());
        for (std::size_t i = 0; i < all.size(); ++i)
            all[i] = uint32_t(i);
        characters_ = indexOf(std::move(all));
    }
    return *characters_;
}

const FoldedText::Index& FoldedText::wordStarts() const {
    if (!wordStarts_) {
        // A word starts where a word character follows a non-word one,
        // looking through combining and format characters as \b does.
        std::vector<uint32_t> starts;
        bool afterWord = false;
        qsizetype i = 0;
        const qsizetype n = folded_.size();
        const char16_t* text = data();
        while (i < n) {
            const qsizetype at = i;
            if (text[i] < 0x80) {
                const char16_t u = text[i++];
                const bool word = (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') || u == u'_' ||
                                  (u >= u'A' && u <= u'Z');
                if (word && !afterWord)
                    starts.push_back(uint32_t(at));
                afterWord = word;
                continue;
            }
            const char32_t c = TextScan::next(folded_, i);
            if (TextScan::isBoundaryTransparent(c))
                continue;
            const bool word = TextScan::isWordChar(c);
            if (word && !afterWord)
                starts.push_back(uint32_t(at));
            afterWord = word;
        }
        wordStarts_ = indexOf(std::move(starts));
    }
    return *wordStarts_;
}

template <typename Found>
bool FoldedText::eachPlainPosition(QStringView part, Found found) const {
    if (part.isEmpty() || part.size() > folded_.size() || !isPresent(bucket(part[0].unicode())))
        return false;
    if (part.size() == 1) {
        for (qsizetype at = folded_.indexOf(part); at >= 0; at = folded_.indexOf(part, at + 1))
            if (found(at))
                return true;
        return false;
    }
    const auto [from, to] = characters().group(part);
    for (const uint32_t* p = from; p != to; ++p)
        if (startsAt(*p, part) && found(qsizetype(*p)))
            return true;
    return false;
}

bool FoldedText::containsPlain(QStringView part) const {
    if (part.isEmpty())
        return true;
    if (!isPresent(bucket(part[0].unicode())) || part.size() > folded_.size())
        return false;
    // Indexing every character pays off only over several searches.
    if (!characters_ && ++plainSearches_ <= 2)
        return QStringView(folded_).indexOf(part) >= 0;
    return eachPlainPosition(part, [](qsizetype) { return true; });
}

std::vector<qsizetype> FoldedText::plainPositions(QStringView part) const {
    std::vector<qsizetype> found;
    eachPlainPosition(part, [&](qsizetype p) {
        found.push_back(p);
        return false;
    });
    return found;
}

template <typename Found>
bool FoldedText::eachWordPosition(QStringView word, bool wholeWord, Found found) const {
    if (word.isEmpty() || word.size() > folded_.size() || !isPresent(bucket(word[0].unicode())))
        return false;
    qsizetype afterFirst = 0;
    const char32_t c = TextScan::next(word, afterFirst);
    const auto accept = [&](qsizetype p) {
        return (!wholeWord || TextScan::isWordBoundary(folded_, p + word.size())) && found(p);
    };
    // A word that begins with a word character can only follow \b at a word start.
    if (!TextScan::isWordChar(c) || TextScan::isBoundaryTransparent(c)) {
        // Rare: a word that begins with punctuation (such as "--ar").
        return eachPlainPosition(
            word, [&](qsizetype p) { return TextScan::isWordBoundary(folded_, p) && accept(p); });
    }
    const Index& starts = wordStarts();
    if (word.size() == 1) {
        for (uint32_t p : starts.all)
            if (startsAt(p, word) && accept(p))
                return true;
        return false;
    }
    const auto [from, to] = starts.group(word);
    for (const uint32_t* p = from; p != to; ++p)
        if (startsAt(*p, word) && accept(*p))
            return true;
    return false;
}

bool FoldedText::containsWord(QStringView word, bool wholeWord) const {
    return eachWordPosition(word, wholeWord, [](qsizetype) { return true; });
}

std::vector<qsizetype> FoldedText::wordPositions(QStringView word, bool wholeWord) const {
    std::vector<qsizetype> found;
    eachWordPosition(word, wholeWord, [&](qsizetype p) {
        found.push_back(p);
        return false;
    });
    return found;
}

bool FoldedText::contains(const Keyword& keyword) const {
    const QStringView word = keyword.word;
    if (word.isEmpty())
        return false;
    if (keyword.ascii)
        return containsWord(word, keyword.isShort);
    if (!keyword.isShort)
        return containsPlain(word);
    if (word.size() > folded_.size())
        return false;
    for (const qsizetype p : plainPositions(word)) {
        if (isWordPartAt(folded_, p + word.size()))
            continue;
        if (!isWordPartBefore(folded_, p))
            return true;
        for (QStringView prefix : attachedPrefixes()) {
            const qsizetype start = p - prefix.size();
            if (start >= 0 && startsAt(start, prefix) && !isWordPartBefore(folded_, start))
                return true;
        }
    }
    return false;
}

bool FoldedText::isCaseStable() const {
    if (caseStable_ < 0) {
        caseStable_ = 1;
        qsizetype i = 0;
        const char16_t* text = data();
        while (i < folded_.size()) {
            if (text[i] < 0x80 || (text[i] >= 0x600 && text[i] < 0x700)) {
                if (text[i] >= u'A' && text[i] <= u'Z') {
                    caseStable_ = 0;
                    break;
                }
                ++i;
                continue;
            }
            const char32_t c = TextScan::next(folded_, i);
            if (c < 0x80) {
                if (c >= U'A' && c <= U'Z') {
                    caseStable_ = 0;
                    break;
                }
                continue;
            }
            if (c >= 0x600 && c < 0x700)
                continue;
            if (u_hasBinaryProperty(UChar32(c), UCHAR_CHANGES_WHEN_CASEFOLDED) ||
                u_foldCase(UChar32(c), U_FOLD_CASE_DEFAULT) != UChar32(c)) {
                caseStable_ = 0;
                break;
            }
        }
    }
    return caseStable_ == 1;
}
