#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <bitset>
#include <cstdint>
#include <optional>
#include <vector>

// A text folded for matching (lower case, with the interchangeable Arabic
// letters made one; see PromptWriter::fold) and a small index of where each
// character and each word starts, so that testing hundreds of keywords costs
// a few look-ups each instead of a scan of the whole text. Every answer is
// exactly what the corresponding ICU expression would give.
// A value made and used within one call; not for sharing between threads.
class FoldedText {
public:
    // Folds `text`.
    explicit FoldedText(const QString& text);
    // Takes text that is folded already.
    static FoldedText ofFolded(QString folded);

    // The folding itself. `kept`, when given, tells whether every character
    // of the folded text stands at the same position as the one it came from.
    static QString fold(const QString& text, bool* kept = nullptr);

    const QString& text() const { return folded_; }

    // Positions in the folded text are positions in the original too.
    bool keepsPositions() const { return kept_; }

    // Facts about the original text that folding keeps: whether it holds a
    // decimal digit, and how many white-space separated words it has.
    bool hasDigit() const { return hasDigit_; }
    qsizetype wordCount() const { return wordCount_; }

    // No character of the text changes under Unicode case folding, so a
    // case-insensitive expression of lower-case ASCII finds here exactly what
    // the same expression finds case-sensitively.
    bool isCaseStable() const;

    // A word prepared for the keyword test: folded, and how it is to be matched.
    struct Keyword {
        QString word;         // folded
        bool ascii = true;    // ASCII only: matched at a word start
        bool short_ = false;  // ASCII up to 4 characters, or other up to 3: matched as a whole word
        bool hasSpace = false;
    };
    static Keyword keyword(const QString& word);

    // The keyword test: an ASCII word at a word start (and ending at a word
    // end when short), a long other word anywhere, a short other word alone or
    // behind one of the attached Arabic prefixes. An empty word is never found.
    bool contains(const Keyword& keyword) const;

    // `part` anywhere, as a plain substring.
    bool containsPlain(QStringView part) const;
    // `word` starting at a word boundary (\b + word), and ending at one too (+ \b) when asked.
    bool containsWord(QStringView word, bool wholeWord) const;
    // Every position where containsWord would find `word`, in order.
    std::vector<qsizetype> wordPositions(QStringView word, bool wholeWord) const;
    // Every position where `part` starts, in order.
    std::vector<qsizetype> plainPositions(QStringView part) const;

private:
    FoldedText() = default;

    // Positions grouped by the code unit found there: ASCII and the Arabic
    // block one bucket each, everything else together.
    static constexpr int buckets = 386;
    static int bucket(char16_t u) {
        if (u < 0x80)
            return u;
        if (u >= 0x600 && u < 0x700)
            return 128 + (u - 0x600);
        return 384;
    }
    // Word starts are grouped by their first two code units when the first
    // is a lower-case letter or a digit (most of them), else like characters.
    static constexpr int pairedKeys = 36 * 28;
    static constexpr int wordKeys = pairedKeys + buckets;
    static int pairedBase(char16_t u) {
        if (u >= u'a' && u <= u'z')
            return (u - u'a') * 28;
        if (u >= u'0' && u <= u'9')
            return (26 + u - u'0') * 28;
        return -1;
    }
    static int secondOf(char16_t u) {
        if (u >= u'a' && u <= u'z')
            return u - u'a';
        return u >= u'0' && u <= u'9' ? 26 : 27;
    }
    struct Index {
        std::vector<uint32_t> offsets;  // one more than the number of keys
        std::vector<uint32_t> positions;
        // The positions of keys [first, last).
        std::pair<const uint32_t*, const uint32_t*> range(int first, int last) const {
            return {positions.data() + offsets[first], positions.data() + offsets[last]};
        }
    };
    void noteFacts(const QString& original);
    const char16_t* data() const { return reinterpret_cast<const char16_t*>(folded_.constData()); }
    int wordKey(qsizetype position) const;
    template <typename Key>
    Index indexOf(const std::vector<uint32_t>& positions, int keys, Key key) const;
    const Index& characters() const;
    const Index& wordStarts() const;
    bool startsAt(qsizetype position, QStringView part) const {
        if (position + part.size() > folded_.size())
            return false;
        const char16_t* here = data() + position;
        for (qsizetype i = 0; i < part.size(); ++i)
            if (here[i] != part[i].unicode())
                return false;
        return true;
    }
    // Calls `found` for each position of `word` that the word test accepts; stops when it returns true.
    template <typename Found>
    bool eachWordPosition(QStringView word, bool wholeWord, Found found) const;

    QString folded_;
    bool kept_ = true;
    bool hasDigit_ = false;
    qsizetype wordCount_ = 0;
    std::bitset<buckets> present_;  // the buckets that hold at least one position
    mutable int plainSearches_ = 0;
    mutable std::optional<Index> characters_;
    mutable std::optional<Index> wordStarts_;
    mutable int caseStable_ = -1;
};
