#include "content/LibraryBlanks.h"

#include <unicode/regex.h>
#include <unicode/utext.h>

#include <memory>

namespace Library {

QStringList blanks(const QString& text) {
    // Compiled once; ICU patterns may be shared between threads, matchers may not.
    static const icu::RegexPattern* pattern = [] {
        UErrorCode status = U_ZERO_ERROR;
        UParseError where;
        icu::RegexPattern* compiled =
            icu::RegexPattern::compile(icu::UnicodeString(u"\\[[^\\]\\n]{1,60}\\]"), 0, where, status);
        return U_SUCCESS(status) ? compiled : nullptr;
    }();
    QStringList found;
    if (!pattern)
        return found;
    UErrorCode status = U_ZERO_ERROR;
    UText input = UTEXT_INITIALIZER;
    utext_openUChars(&input, reinterpret_cast<const UChar*>(text.utf16()), text.size(), &status);
    {
        std::unique_ptr<icu::RegexMatcher> matcher(pattern->matcher(status));
        if (matcher && U_SUCCESS(status)) {
            matcher->reset(&input);
            while (matcher->find(status) && U_SUCCESS(status)) {
                const int64_t start = matcher->start64(status);
                const int64_t end = matcher->end64(status);
                if (U_FAILURE(status))
                    break;
                found.append(text.mid(start, end - start));
            }
        }
    }
    utext_close(&input);
    return found;
}

}  // namespace Library
