#include "services/Graphemes.h"

#include <unicode/brkiter.h>
#include <unicode/unistr.h>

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

int count(const QString& text) {
    icu::UnicodeString holder;
    icu::BreakIterator* it = iteratorOver(text, holder);
    if (!it)
        return int(text.size());
    int n = 0;
    for (int32_t at = it->next(); at != icu::BreakIterator::DONE; at = it->next())
        ++n;
    return n;
}

QString prefix(const QString& text, int n) {
    if (n <= 0)
        return {};
    if (text.size() <= n)  // never more characters than code units
        return text;
    icu::UnicodeString holder;
    icu::BreakIterator* it = iteratorOver(text, holder);
    if (!it)
        return text.left(n);
    int32_t end = it->first();
    for (int i = 0; i < n; ++i) {
        const int32_t next = it->next();
        if (next == icu::BreakIterator::DONE)
            return text;
        end = next;
    }
    return text.left(end);
}

QString suffix(const QString& text, int n) {
    if (n <= 0)
        return {};
    if (text.size() <= n)
        return text;
    icu::UnicodeString holder;
    icu::BreakIterator* it = iteratorOver(text, holder);
    if (!it)
        return text.right(n);
    int32_t start = it->last();
    for (int i = 0; i < n; ++i) {
        const int32_t previous = it->previous();
        if (previous == icu::BreakIterator::DONE)
            return text;
        start = previous;
    }
    return text.mid(start);
}

}  // namespace Graphemes
