#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

#include <unicode/uversion.h>

U_NAMESPACE_BEGIN
class RegexPattern;
U_NAMESPACE_END

// A regular expression in ICU syntax, compiled once when it is made. Meant to
// live in a function-local static or a table built once: matching makes a
// matcher of its own on every call, so one Regex serves any number of threads.
// A pattern that does not compile never matches.
class Regex {
public:
    enum Flags { caseSensitive = 0, ignoreCase = 1 };

    explicit Regex(QStringView pattern, Flags flags = caseSensitive);
    ~Regex();
    Regex(const Regex&) = delete;
    Regex& operator=(const Regex&) = delete;

    bool isValid() const { return pattern_ != nullptr; }

    // Offsets into the searched text; the group is the first capturing group (-1 when it took no part).
    struct Match {
        qsizetype start = 0;
        qsizetype end = 0;
        qsizetype groupStart = -1;
        qsizetype groupEnd = -1;

        QStringView in(QStringView text) const { return text.mid(start, end - start); }
        QStringView groupIn(QStringView text) const {
            return groupStart < 0 ? QStringView() : text.mid(groupStart, groupEnd - groupStart);
        }
    };

    bool isFoundIn(QStringView text) const;
    std::optional<Match> first(QStringView text) const;
    QList<Match> all(QStringView text) const;
    // What lies before `from` when matching at it: hidden (so "^" matches at
    // `from`), or visible to look-behind and word boundaries.
    enum Before { hidden, visible };
    // A match starting exactly at `from`.
    std::optional<Match> prefixAt(QStringView text, qsizetype from, Before before = hidden) const;
    // The matches that start at the given positions (in increasing order),
    // each looked for only past the end of the one before, as a search would
    // find them: what lies before each position stays visible, and "^" and "$"
    // hold only at the ends of the text. When every match must start at one of
    // the positions, these are exactly the matches a search finds.
    QList<Match> allStartingAt(QStringView text, const std::vector<qsizetype>& starts) const;
    std::optional<Match> firstStartingAt(QStringView text, const std::vector<qsizetype>& starts) const;
    // The text with every match removed.
    QString removedFrom(const QString& text) const;

private:
    QList<Match> startingAt(QStringView text, const std::vector<qsizetype>& starts, bool firstOnly) const;

    icu::RegexPattern* pattern_ = nullptr;
};
