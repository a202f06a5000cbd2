#include "panel/PanelState.h"

#include <unicode/regex.h>
#include <unicode/utext.h>

#include <memory>

bool PanelState::isAttachmentBlank(const QString& blank) {
    // Compiled once; ICU patterns may be shared between threads, matchers may not.
    static const icu::RegexPattern* pattern = [] {
        UErrorCode status = U_ZERO_ERROR;
        UParseError where;
        icu::RegexPattern* compiled = icu::RegexPattern::compile(
            icu::UnicodeString(
                u"(selfie|photo|picture|image|logo|menu|video|clip|file|spreadsheet|screenshot|"
                u"صورت|صورة|شعار|قائمت|فيديو|ملف)"),
            UREGEX_CASE_INSENSITIVE, where, status);
        return U_SUCCESS(status) ? compiled : nullptr;
    }();
    if (!pattern)
        return false;
    UErrorCode status = U_ZERO_ERROR;
    UText input = UTEXT_INITIALIZER;
    utext_openUChars(&input, reinterpret_cast<const UChar*>(blank.utf16()), blank.size(), &status);
    bool found = false;
    {
        std::unique_ptr<icu::RegexMatcher> matcher(pattern->matcher(status));
        if (matcher && U_SUCCESS(status)) {
            matcher->reset(&input);
            found = matcher->find(status) && U_SUCCESS(status);
        }
    }
    utext_close(&input);
    return found;
}
