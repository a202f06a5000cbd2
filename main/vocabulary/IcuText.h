#pragma once

#include <QString>

#include <unicode/regex.h>
#include <unicode/unistr.h>

#include <memory>

// Moving text between Qt and ICU, which share UTF-16, and compiling the
// program's fixed ICU patterns.
namespace IcuText {

inline icu::UnicodeString toIcu(const QString& s) {
    return icu::UnicodeString(reinterpret_cast<const UChar*>(s.utf16()), int32_t(s.size()));
}

inline QString fromIcu(const icu::UnicodeString& s) {
    return QString(reinterpret_cast<const QChar*>(s.getBuffer()), s.length());
}

// A fixed pattern, compiled; nothing when it does not compile.
inline std::unique_ptr<icu::RegexPattern> compile(const char16_t* pattern, uint32_t flags = 0) {
    UErrorCode status = U_ZERO_ERROR;
    UParseError error;
    std::unique_ptr<icu::RegexPattern> compiled(
        icu::RegexPattern::compile(icu::UnicodeString(pattern), flags, error, status));
    return U_SUCCESS(status) ? std::move(compiled) : nullptr;
}

}  // namespace IcuText
