#include "vocabulary/L.h"

#include "vocabulary/IcuText.h"

#include "platform/defaults/Defaults.h"
#include "platform/languages/SystemLanguages.h"
#include "platform/notifications/Notifications.h"
#include "vocabulary/Digits.h"

#include <QRegularExpression>

#include <unicode/datefmt.h>
#include <unicode/dtptngen.h>
#include <unicode/gregocal.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <memory>

namespace {

using IcuText::fromIcu;
using IcuText::toIcu;

// Parses exactly "yyyy-MM-dd" as a calendar date in the system time zone.
std::optional<UDate> parseDay(const QString& text) {
    static const QRegularExpression shape(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    if (!shape.match(text).hasMatch())
        return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    icu::SimpleDateFormat parser(icu::UnicodeString(u"yyyy-MM-dd"), icu::Locale("en_US_POSIX"), status);
    if (U_FAILURE(status))
        return std::nullopt;
    parser.setLenient(false);
    icu::ParsePosition position(0);
    const icu::UnicodeString source = toIcu(text);
    const UDate date = parser.parse(source, position);
    if (position.getErrorIndex() >= 0 || position.getIndex() != source.length())
        return std::nullopt;
    return date;
}

}  // namespace

namespace L {

QString choice() {
    return Defaults::standard().string(key).value_or(QStringLiteral("auto"));
}

void setChoice(const QString& value) {
    Defaults::standard().set(key, value);
    Notifications::shared().post(changed);
}

Lang lang() {
    if (auto stored = langFromRaw(choice()))
        return *stored;
    const QStringList preferred = SystemLanguages::preferred();
    return !preferred.isEmpty() && preferred.first().startsWith(QLatin1String("ar")) ? Lang::ar : Lang::en;
}

bool isArabic() {
    return lang() == Lang::ar;
}

QString t(const QString& english, const QString& arabic) {
    return isArabic() ? arabicDigits(arabic) : english;
}

QString t(const Words& words) {
    return words[lang()];
}

QString date(const QString& text) {
    const auto day = parseDay(text);
    if (!day)
        return text;
    const icu::Locale locale = isArabic() ? icu::Locale("ar") : icu::Locale("en_GB");
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(locale, status));
    if (U_FAILURE(status))
        return text;
    const icu::UnicodeString pattern = generator->getBestPattern(icu::UnicodeString(u"dMMMy"), status);
    icu::SimpleDateFormat formatter(pattern, locale, status);
    if (U_FAILURE(status))
        return text;
    icu::UnicodeString out;
    formatter.format(*day, out);
    return fromIcu(out);
}

}  // namespace L
