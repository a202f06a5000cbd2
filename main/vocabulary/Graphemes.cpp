#include "vocabulary/Graphemes.h"

#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>

namespace {

// One iterator per thread: creating one costs far more than a walk over a short text.
icu::BreakIterator* iteratorOver(const QString& text, icu::UnicodeString& holder) {
    thread_local std::unique_ptr<icu::BreakIterator> iterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made(
            icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
        return U_SUCCESS(status) ? std::move(made) : nullptr;
    }();
    if (!iterator)
        return nullptr;
    holder.setTo(false, reinterpret_cast<const UChar*>(text.utf16()), int32_t(text.size()));
    iterator->setText(holder);
    return iterator.get();
}

}  // namespace

namespace Graphemes {

qsizetype count(const QString& text, qsizetype limit) {
    const auto capped = [limit](qsizetype n) { return limit >= 0 ? std::min(n, limit) : n; };
    // Below U+0300 nothing joins into a larger character except CR LF.
    const bool plain = std::none_of(text.cbegin(), text.cend(),
                                    [](QChar c) { return c.unicode() >= 0x0300 || c.unicode() == u'\r'; });
    if (plain)
        return capped(text.size());
    icu::UnicodeString holder;
    icu::BreakIterator* it = iteratorOver(text, holder);
    if (!it)
        return capped(text.size());
    qsizetype n = 0;
    for (int32_t at = it->next(); at != icu::BreakIterator::DONE; at = it->next()) {
        if (limit >= 0 && n >= limit)
            break;
        ++n;
    }
    return n;
}

QString prefix(const QString& text, qsizetype n) {
    if (n <= 0)
        return {};
    if (text.size() <= n)  // never more characters than code units
        return text;
    icu::UnicodeString holder;
    icu::BreakIterator* it = iteratorOver(text, holder);
    if (!it)
        return text.left(n);
    int32_t end = it->first();
    for (qsizetype i = 0; i < n; ++i) {
        const int32_t next = it->next();
        if (next == icu::BreakIterator::DONE)
            return text;
        end = next;
    }
    return text.left(end);
}

QString suffix(const QString& text, qsizetype n) {
    if (n <= 0)
        return {};
    if (text.size() <= n)
        return text;
    icu::UnicodeString holder;
    icu::BreakIterator* it = iteratorOver(text, holder);
    if (!it)
        return text.right(n);
    int32_t start = it->last();
    for (qsizetype i = 0; i < n; ++i) {
        const int32_t previous = it->previous();
        if (previous == icu::BreakIterator::DONE)
            return text;
        start = previous;
    }
    return text.mid(start);
}

}  // namespace Graphemes
