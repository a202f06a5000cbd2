#include "account/ZorvaneAccount.h"
#include "content/Habits.h"
#include "content/Outcomes.h"
#include "platform/defaults/Defaults.h"
#include "services/Blanks.h"
#include "vocabulary/Graphemes.h"
#include "services/Writer.h"
#include "vocabulary/L.h"

#include <QVariant>

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

namespace {

// Plain literals: these are read by functions that may run during other files' static set-up.
constexpr QLatin1String aboutKey("aboutYou");
constexpr QLatin1String lessonsKey("zorvaneLessons");
constexpr QLatin1String unsentKey("zorvaneLessonsUnsent");

constexpr int lessonsKept = 12;
constexpr int unsentKept = 50;
constexpr int lessonsInStyle = 6;

// A stored list of texts. INI files keep a list's element types only inside
// a variant list, which is how the lists here are written.
std::optional<QStringList> textList(const QVariant& value) {
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList();
    if (value.typeId() != QMetaType::QVariantList)
        return std::nullopt;
    QStringList texts;
    for (const QVariant& item : value.toList()) {
        if (item.typeId() != QMetaType::QString)
            return std::nullopt;
        texts << item.toString();
    }
    return texts;
}

QVariantList variantList(const QStringList& texts) {
    QVariantList list;
    for (const QString& text : texts)
        list << text;
    return list;
}

void storeUnsent(const QList<QMap<QString, QString>>& records) {
    QVariantList list;
    for (const auto& record : records) {
        QVariantMap map;
        for (auto it = record.begin(); it != record.end(); ++it)
            map.insert(it.key(), it.value());
        list << map;
    }
    Defaults::standard().set(unsentKey, list);
}

// The system account's full name: the first field of its GECOS entry.
QString fullUserName() {
    const long suggested = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(suggested > 0 ? size_t(suggested) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_gecos)
        return {};
    return QString::fromLocal8Bit(found->pw_gecos).section(u',', 0, 0);
}

}  // namespace

namespace Writer {

QString about() {
    const QVariant value = Defaults::standard().value(aboutKey);
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

void setAbout(const QString& text) {
    Defaults::standard().set(aboutKey, Blanks::trimWhite(text));
}

QStringList lessons() {
    return textList(Defaults::standard().value(lessonsKey)).value_or(QStringList());
}

void setLessons(const QStringList& lessons) {
    Defaults::standard().set(lessonsKey,
                             variantList(lessons.mid(qMax<qsizetype>(0, lessons.size() - lessonsKept))));
}

void learn(const QString& suggested, const QString& wanted) {
    const QString want = Blanks::trimWhite(wanted);
    if (want.isEmpty() || suggested.isEmpty())
        return;
    const QChar quote(u'"');
    setLessons(lessons() << QStringLiteral("Zorvane suggested ") + quote + Graphemes::prefix(suggested, 160) +
                                quote + QStringLiteral(", but they wanted: ") + quote +
                                Graphemes::prefix(want, 200) + quote);

    QList<QMap<QString, QString>> unsent = unsentLessons();
    unsent << QMap<QString, QString>{{QStringLiteral("suggested"), Graphemes::prefix(suggested, 600)},
                                     {QStringLiteral("wanted"), Graphemes::prefix(want, 600)}};
    storeUnsent(unsent.mid(qMax<qsizetype>(0, unsent.size() - unsentKept)));

    // The upload reads the queue through these; handing them over again is harmless.
    Outcomes::setLessons({unsentLessons, markLessonsSent});
    Outcomes::sync();
}

QList<QMap<QString, QString>> unsentLessons() {
    const QVariant value = Defaults::standard().value(unsentKey);
    if (value.typeId() != QMetaType::QVariantList)
        return {};
    QList<QMap<QString, QString>> records;
    for (const QVariant& item : value.toList()) {
        if (item.typeId() != QMetaType::QVariantMap)
            return {};
        const QVariantMap map = item.toMap();
        QMap<QString, QString> record;
        for (auto it = map.begin(); it != map.end(); ++it) {
            if (it.value().typeId() != QMetaType::QString)
                return {};
            record.insert(it.key(), it.value().toString());
        }
        records << record;
    }
    return records;
}

void markLessonsSent(int count) {
    const QList<QMap<QString, QString>> unsent = unsentLessons();
    storeUnsent(unsent.mid(std::clamp<qsizetype>(count, 0, unsent.size())));
}

QString styleLine(const QString& about, const QStringList& lessons, std::optional<Target> usualTarget,
                  const std::optional<QString>& habitTip) {
    QStringList parts;
    if (!about.isEmpty())
        parts << QStringLiteral("About this person, in their words: ") + about;
    if (!lessons.isEmpty())
        parts << QStringLiteral("They corrected you before; do it their way: ") +
                     lessons.mid(qMax<qsizetype>(0, lessons.size() - lessonsInStyle))
                         .join(QStringLiteral(" | "));
    if (usualTarget && *usualTarget != Target::any)
        parts << QStringLiteral("Usually writes for ") + Targets::name(*usualTarget) + u'.';
    if (habitTip)
        parts << *habitTip;
    return parts.join(u' ');
}

QString style() {
    const Habits habits = Habits::load();
    return styleLine(about(), lessons(), habits.usualTarget(), habits.tip(Lang::en));
}

std::optional<QString> firstWord(const QString& name) {
    for (const QString& piece : name.split(u' ', Qt::SkipEmptyParts))
        return piece;
    return std::nullopt;
}

std::optional<QString> firstName() {
    const std::optional<QString> accountName = ZorvaneAccount::shared().displayName();
    return firstWord(accountName && !accountName->isEmpty() ? *accountName : fullUserName());
}

QString greeting() {
    return greeting(QDateTime::currentDateTime());
}

QString greeting(const QDateTime& now) {
    const int hour = now.toLocalTime().time().hour();
    QString words;
    if (hour < 5)
        words = L::t(QStringLiteral("Working late"), QStringLiteral("تعمل لوقت متأخر"));
    else if (hour < 12)
        words = L::t(QStringLiteral("Good morning"), QStringLiteral("صباح الخير"));
    else if (hour < 17)
        words = L::t(QStringLiteral("Good afternoon"), QStringLiteral("مساء الخير"));
    else
        words = L::t(QStringLiteral("Good evening"), QStringLiteral("مساء الخير"));
    if (const std::optional<QString> name = firstName())
        return words + QStringLiteral(", ") + *name + u'.';
    return words + u'.';
}

}  // namespace Writer
