#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The byte form of a search text: one query word, or one entry's prepared
// haystack. Matching is a plain byte-substring test, so both sides must be
// folded the same way before they get here.
struct SearchWords {
    QByteArray bytes;

    SearchWords() = default;
    // The UTF-8 bytes of `text`, unchanged (no folding).
    explicit SearchWords(const QString& text);

    // True when `word` is empty or occurs in `bytes` as a contiguous run.
    bool has(const SearchWords& word) const;
    // True when every non-empty word occurs; an empty list gives true.
    bool has(const QList<SearchWords>& all) const;

    friend bool operator==(const SearchWords& a, const SearchWords& b) { return a.bytes == b.bytes; }
};
