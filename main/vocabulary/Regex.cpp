#include "vocabulary/Regex.h"

#include <unicode/regex.h>
#include <unicode/utext.h>

#include <memory>

namespace {

// One matcher over `text` for the length of a call; ICU matchers are not shared.
class Search {
public:
    Search(const icu::RegexPattern* pattern, QStringView text) {
        if (!pattern)
            return;
        utext_openUChars(&text_, reinterpret_cast<const UChar*>(text.utf16()), text.size(), &status_);
        matcher_.reset(pattern->matcher(status_));
        if (matcher_ && U_SUCCESS(status_))
            matcher_->reset(&text_);
    }
    ~Search() {
        matcher_.reset();
        utext_close(&text_);
    }

    bool ok() const { return matcher_ && U_SUCCESS(status_); }
    icu::RegexMatcher& matcher() { return *matcher_; }
    UErrorCode& status() { return status_; }

    // The next match; nothing at the end or on any failure (such as an overflow of ICU's stack).
    std::optional<Regex::Match> next() {
        if (!ok() || !matcher_->find(status_) || U_FAILURE(status_))
            return std::nullopt;
        return current();
    }

    std::optional<Regex::Match> current() {
        Regex::Match match;
        match.start = matcher_->start64(status_);
        match.end = matcher_->end64(status_);
        if (matcher_->groupCount() >= 1) {
            match.groupStart = matcher_->start64(1, status_);
            match.groupEnd = matcher_->end64(1, status_);
        }
        if (U_FAILURE(status_))
            return std::nullopt;
        return match;
    }

private:
    UErrorCode status_ = U_ZERO_ERROR;
    UText text_ = UTEXT_INITIALIZER;
    std::unique_ptr<icu::RegexMatcher> matcher_;
};

}  // namespace

Regex::Regex(QStringView pattern, Flags flags) {
    UErrorCode status = U_ZERO_ERROR;
    UParseError where;
    const icu::UnicodeString source(reinterpret_cast<const UChar*>(pattern.utf16()), int32_t(pattern.size()));
    pattern_ =
        icu::RegexPattern::compile(source, flags == ignoreCase ? UREGEX_CASE_INSENSITIVE : 0, where, status);
    if (U_FAILURE(status)) {
        delete pattern_;
        pattern_ = nullptr;
    }
}

Regex::~Regex() {
    delete pattern_;
}

bool Regex::isFoundIn(QStringView text) const {
    return first(text).has_value();
}

std::optional<Regex::Match> Regex::first(QStringView text) const {
    Search search(pattern_, text);
    return search.next();
}

QList<Regex::Match> Regex::all(QStringView text) const {
    QList<Match> matches;
    Search search(pattern_, text);
    while (const auto match = search.next())
        matches.append(*match);
    return matches;
}

std::optional<Regex::Match> Regex::prefixAt(QStringView text, qsizetype from, Before before) const {
    Search search(pattern_, text);
    if (!search.ok())
        return std::nullopt;
    search.matcher().region(from, text.size(), search.status());
    if (before == visible)
        search.matcher().useTransparentBounds(true);
    if (U_FAILURE(search.status()) || !search.matcher().lookingAt(search.status()) ||
        U_FAILURE(search.status()))
        return std::nullopt;
    return search.current();
}

QList<Regex::Match> Regex::allStartingAt(QStringView text, const std::vector<qsizetype>& starts) const {
    return startingAt(text, starts, false);
}

std::optional<Regex::Match> Regex::firstStartingAt(QStringView text,
                                                   const std::vector<qsizetype>& starts) const {
    const QList<Match> matches = startingAt(text, starts, true);
    if (matches.isEmpty())
        return std::nullopt;
    return matches.front();
}

QList<Regex::Match> Regex::startingAt(QStringView text, const std::vector<qsizetype>& starts,
                                      bool firstOnly) const {
    QList<Match> matches;
    Search search(pattern_, text);
    if (!search.ok())
        return matches;
    icu::RegexMatcher& matcher = search.matcher();
    qsizetype searchedTo = 0;
    for (qsizetype start : starts) {
        if (start < searchedTo || start > text.size())
            continue;
        matcher.region(start, text.size(), search.status());
        matcher.useTransparentBounds(true);
        matcher.useAnchoringBounds(false);  // "^" and "$" only at the ends of the text
        if (U_FAILURE(search.status()))
            break;
        if (!matcher.lookingAt(search.status()) || U_FAILURE(search.status()))
            continue;
        const auto match = search.current();
        if (!match)
            break;
        matches.append(*match);
        if (firstOnly)
            break;
        searchedTo = match->end;
    }
    return matches;
}

QString Regex::removedFrom(const QString& text) const {
    QString result;
    qsizetype copied = 0;
    Search search(pattern_, text);
    while (const auto match = search.next()) {
        if (match->end == match->start)
            continue;
        result.append(QStringView(text).mid(copied, match->start - copied));
        copied = match->end;
    }
    if (copied == 0)
        return text;
    result.append(QStringView(text).mid(copied));
    return result;
}
