#pragma once

#include <QString>
#include <QStringView>

#include <array>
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
    qsizetype wordCount() const;

    // No character of the text changes under Unicode case folding, so a
    // case-insensitive expression of lower-case ASCII finds here exactly what
    // the same expression finds case-sensitively.
    bool isCaseStable() const;

    // A word prepared for the keyword test: folded, and how it is to be matched.
    struct Keyword {
        QString word;          // folded
        bool ascii = true;     // ASCII only: matched at a word start
        bool isShort = false;  // ASCII up to 4 characters, or other up to 3: matched as a whole word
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

    // Which code units occur: ASCII and the Arabic block one bucket each,
    // everything else together, so that a search for a word whose first
    // character is absent ends at once.
    static constexpr int buckets = 386;
    static int bucket(char16_t u) {
        if (u < 0x80)
            return u;
        if (u >= 0x600 && u < 0x700)
            return 128 + (u - 0x600);
        return 384;
    }
    bool isPresent(int b) const { return (present_[b >> 6] >> (b & 63)) & 1; }

    // Positions grouped by a hash of the two code units that start there, in
    // a table sized to the number of positions, so a look-up checks the few
    // positions of one group whether the text is one line or many pages.
    // Within a group the positions stay in order.
    static uint32_t pairHash(char16_t first, char16_t second) { return first * 31u + second; }
    struct Index {
        uint32_t mask = 0;                // number of groups - 1
        std::vector<uint32_t> offsets;    // where each group starts, and one past the last
        std::vector<uint32_t> all;        // every position, in order
        std::vector<uint32_t> positions;  // by group
        std::pair<const uint32_t*, const uint32_t*> group(QStringView part) const;
    };
    Index indexOf(std::vector<uint32_t> positions) const;
    const Index& characters() const;
    const Index& wordStarts() const;
    void noteFacts(const QString& original);
    const char16_t* data() const { return reinterpret_cast<const char16_t*>(folded_.constData()); }
    bool startsAt(qsizetype position, QStringView part) const {
        if (position + part.size() > folded_.size())
            return false;
        const char16_t* here = data() + position;
        for (qsizetype i = 0; i < part.size(); ++i)
            if (here[i] != part[i].unicode())
                return false;
        return true;
    }
    // Calls `found` for each position, in order, where `part` starts / where
    // the word test accepts `word`; stops when `found` returns true.
    template <typename Found>
    bool eachPlainPosition(QStringView part, Found found) const;
    template <typename Found>
    bool eachWordPosition(QStringView word, bool wholeWord, Found found) const;

    QString folded_;
    QString original_;  // shares the caller's text, for the word count
    bool kept_ = true;
    bool hasDigit_ = false;
    mutable qsizetype wordCount_ = -1;
    uint64_t present_[(buckets + 63) / 64] = {};
    mutable int plainSearches_ = 0;
    mutable std::optional<Index> characters_;
    mutable std::optional<Index> wordStarts_;
    mutable int caseStable_ = -1;
};
