#include "design/ZVLanguage.h"

#include "platform/defaults/Defaults.h"
#include "platform/languages/SystemLanguages.h"
#include "platform/notifications/Notifications.h"
#include "platform/paths/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

#include <unicode/reldatefmt.h>

#include <cmath>
#include <mutex>

namespace {

std::mutex arabicMutex;
std::optional<bool> arabicFlag;

Defaults* sharedDefaults = nullptr;
bool sharedMade = false;
Defaults* ownDefaults = nullptr;

bool isAsciiDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}
bool isAsciiLetter(QChar c) {
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}
bool isTechnicalMark(QChar c) {
    return QStringView(u"/_-~@#:\\").contains(c);
}

// The first localisation the program holds ("en" or "ar") among the languages it was started with.
bool firstLocalisationIsArabic() {
    QStringList languages;
    const QVariant stored = Defaults::standard().value(QStringLiteral("AppleLanguages"));
    if (stored.isValid())
        languages = stored.toStringList();
    if (languages.isEmpty())
        languages = SystemLanguages::preferred();
    for (const QString& language : languages) {
        if (language.startsWith(QLatin1String("ar")))
            return true;
        if (language.startsWith(QLatin1String("en")))
            return false;
    }
    return false;
}

// The word (maximal run without white space) around position `at`.
std::pair<qsizetype, qsizetype> wordAround(const QString& text, qsizetype at) {
    qsizetype start = at;
    while (start > 0 && !text.at(start - 1).isSpace())
        --start;
    qsizetype end = at;
    while (end < text.size() && !text.at(end).isSpace())
        ++end;
    return {start, end};
}

bool keepsLatinDigits(const QString& text, qsizetype start, qsizetype end) {
    if (start > 0) {
        const QChar before = text.at(start - 1);
        if (isAsciiLetter(before) || isTechnicalMark(before))
            return true;
        if (start > 1 && before == QLatin1Char('.') && text.at(start - 2).isLetter())
            return true;
    }
    if (end < text.size()) {
        const QChar after = text.at(end);
        if (isAsciiLetter(after) || isTechnicalMark(after))
            return true;
    }
    const auto [wordStart, wordEnd] = wordAround(text, start);
    const QStringView word = QStringView(text).mid(wordStart, wordEnd - wordStart);
    if (word.contains(u"://") || word.startsWith(u"www.") || word.startsWith(u"--"))
        return true;
    qsizetype previousEnd = wordStart;
    while (previousEnd > 0 && text.at(previousEnd - 1).isSpace())
        --previousEnd;
    if (previousEnd > 0) {
        const auto [previousStart, unused] = wordAround(text, previousEnd - 1);
        if (QStringView(text).mid(previousStart, previousEnd - previousStart).startsWith(u"--"))
            return true;
    }
    return false;
}

QString icuText(const icu::UnicodeString& s) {
    return QString(reinterpret_cast<const QChar*>(s.getBuffer()), s.length());
}

}  // namespace

namespace ZVLanguage {

QString rawValue(Choice choice) {
    switch (choice) {
        case Choice::automatic:
            return QStringLiteral("auto");
        case Choice::en:
            return QStringLiteral("en");
        case Choice::ar:
            return QStringLiteral("ar");
    }
    return {};
}

std::optional<Choice> choiceFromRaw(const QString& raw) {
    for (Choice choice : {Choice::automatic, Choice::en, Choice::ar}) {
        if (rawValue(choice) == raw)
            return choice;
    }
    return std::nullopt;
}

QString title(Choice choice) {
    switch (choice) {
        case Choice::automatic:
            return localized(QStringLiteral("Same as my Mac"), QStringLiteral("مثل جهازي"));
        case Choice::en:
            return QStringLiteral("English");
        case Choice::ar:
            return QStringLiteral("العربية");
    }
    return {};
}

QStringList appleLanguages(Choice choice) {
    switch (choice) {
        case Choice::automatic:
            return {};
        case Choice::en:
            return {QStringLiteral("en")};
        case Choice::ar:
            return {QStringLiteral("ar")};
    }
    return {};
}

bool isArabic() {
    std::lock_guard lock(arabicMutex);
    if (!arabicFlag)
        arabicFlag = firstLocalisationIsArabic();
    return *arabicFlag;
}

void setArabic(bool arabic) {
    std::lock_guard lock(arabicMutex);
    arabicFlag = arabic;
}

Qt::LayoutDirection direction() {
    return isArabic() ? Qt::RightToLeft : Qt::LeftToRight;
}

QLocale locale() {
    return isArabic() ? QLocale(QStringLiteral("ar")) : QLocale(QStringLiteral("en_GB"));
}

QString t(const QString& english, const QString& arabic) {
    return isArabic() ? digits(arabic) : english;
}

QString localized(const QString& english, const QString& arabic) {
    return isArabic() ? arabic : english;
}

QString digits(const QString& text) {
    if (!isArabic())
        return text;
    if (std::none_of(text.begin(), text.end(), isAsciiDigit))
        return text;
    QString out;
    out.reserve(text.size());
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        if (!isAsciiDigit(text.at(i))) {
            out.append(text.at(i));
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < n) {
            if (isAsciiDigit(text.at(end))) {
                ++end;
            } else if ((text.at(end) == QLatin1Char('.') || text.at(end) == QLatin1Char(',')) &&
                       end + 1 < n && isAsciiDigit(text.at(end + 1))) {
                ++end;
            } else {
                break;
            }
        }
        if (keepsLatinDigits(text, i, end)) {
            out.append(QStringView(text).mid(i, end - i));
        } else {
            for (qsizetype k = i; k < end; ++k) {
                const QChar c = text.at(k);
                if (c == QLatin1Char('.'))
                    out.append(QChar(0x066B));
                else if (c == QLatin1Char(','))
                    out.append(QChar(0x066C));
                else
                    out.append(QChar(char16_t(0x0660 + (c.unicode() - '0'))));
            }
            if (end < n && text.at(end) == QLatin1Char('%')) {
                out.append(QChar(0x066A));
                ++end;
            }
        }
        i = end;
    }
    return out;
}

Defaults* shared() {
    if (!sharedMade) {
        sharedMade = true;
        static Defaults suite(QDir(Paths::config()).filePath(QStringLiteral("com.zorvane.shared.ini")));
        sharedDefaults = &suite;
    }
    return sharedDefaults;
}

void setShared(Defaults* defaults) {
    sharedMade = true;
    sharedDefaults = defaults;
}

Defaults& own() {
    return ownDefaults ? *ownDefaults : Defaults::standard();
}

void setOwn(Defaults* defaults) {
    ownDefaults = defaults;
}

Choice choice() {
    Defaults* suite = shared();
    if (!suite)
        return Choice::automatic;
    const auto stored = suite->string(key);
    if (!stored)
        return Choice::automatic;
    return choiceFromRaw(*stored).value_or(Choice::automatic);
}

namespace {
void applyToOwn(Choice choice) {
    if (choice == Choice::automatic)
        own().remove(QStringLiteral("AppleLanguages"));
    else
        own().set(QStringLiteral("AppleLanguages"), appleLanguages(choice));
}
}  // namespace

void setChoice(Choice value) {
    if (Defaults* suite = shared())
        suite->set(key, rawValue(value));
    applyToOwn(value);
    Notifications::shared().post(changed, {{QStringLiteral("object"), rawValue(value)}});
}

bool applyAtLaunch(const std::optional<QString>& oldKey) {
    Defaults* suite = shared();
    if ((!suite || !suite->string(key)) && oldKey) {
        const auto old = own().string(*oldKey);
        if (old && choiceFromRaw(*old) && suite)
            suite->set(key, *old);
    }
    const Choice chosen = choice();
    applyToOwn(chosen);
    mirrorIfArabic(&Defaults::standard());
    if (chosen == Choice::automatic)
        return false;
    return isArabic() != (chosen == Choice::ar);
}

void mirrorIfArabic(Defaults* defaults) {
    if (!isArabic())
        return;
    (defaults ? *defaults : Defaults::standard()).setArgument(QStringLiteral("AppleTextDirection"), true);
}

QString ago(const QDateTime& date, const QDateTime& from) {
    const double seconds = double(from.msecsTo(date)) / 1000.0;
    const double magnitude = std::fabs(seconds);
    struct Step {
        double seconds;
        URelativeDateTimeUnit unit;
    };
    static const Step steps[] = {{365.0 * 86400, UDAT_REL_UNIT_YEAR}, {30.0 * 86400, UDAT_REL_UNIT_MONTH},
                                 {7.0 * 86400, UDAT_REL_UNIT_WEEK},   {86400, UDAT_REL_UNIT_DAY},
                                 {3600, UDAT_REL_UNIT_HOUR},          {60, UDAT_REL_UNIT_MINUTE}};
    double value = seconds;
    URelativeDateTimeUnit unit = UDAT_REL_UNIT_SECOND;
    for (const Step& step : steps) {
        if (magnitude >= step.seconds) {
            value = std::trunc(seconds / step.seconds);
            unit = step.unit;
            break;
        }
    }
    if (unit == UDAT_REL_UNIT_SECOND)
        value = std::trunc(seconds);
    const icu::Locale icuLocale = isArabic() ? icu::Locale("ar@numbers=arab") : icu::Locale("en_GB");
    UErrorCode status = U_ZERO_ERROR;
    icu::RelativeDateTimeFormatter formatter(icuLocale, nullptr, UDAT_STYLE_LONG,
                                             UDISPCTX_CAPITALIZATION_NONE, status);
    if (U_FAILURE(status))
        return {};
    icu::UnicodeString result;
    formatter.formatNumeric(value, unit, result, status);
    return U_FAILURE(status) ? QString() : icuText(result);
}

void reopen() {
    // The program's path reaches the shell as $0, never inside the command text.
    QProcess::startDetached(QStringLiteral("/bin/sh"),
                            {QStringLiteral("-c"), QStringLiteral("sleep 1; exec \"$0\""),
                             QCoreApplication::applicationFilePath()});
    QCoreApplication::quit();
}

}  // namespace ZVLanguage
