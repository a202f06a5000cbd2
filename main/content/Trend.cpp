#include "content/Trend.h"

#include "content/CanonicalText.h"
#include "content/CatalogueFields.h"
#include "vocabulary/AppConfig.h"

#include <QJsonArray>
#include <QStringList>
#include <QTextBoundaryFinder>

namespace {

QList<Trend::Category> makeCategories() {
    struct Row {
        const char* name;
        const char* arabic;
        const char* symbol;
    };
    static const Row rows[] = {
        {"Zorvane Originals", "من ابتكار Zorvane", "sparkles"},
        {"Turn me into…", "حوّلني إلى…", "theatermasks"},
        {"New in AI", "جديد الذكاء الاصطناعي", "bolt"},
        {"Seasons and occasions", "المواسم والمناسبات", "calendar"},
        {"Ramadan", "رمضان", "moon.stars"},
        {"Eid al-Fitr", "عيد الفطر", "gift"},
        {"Eid al-Adha", "عيد الأضحى", "moon"},
        {"National Days", "الأيام الوطنية", "flag"},
        {"Christmas and New Year", "الكريسماس ورأس السنة", "snowflake"},
        {"Halloween", "الهالوين", "theatermask.and.paintbrush"},
        {"Valentine's Day", "عيد الحب", "heart"},
        {"Mother's and Father's Day", "عيد الأم وعيد الأب", "figure.and.child.holdinghands"},
        {"Food and restaurants", "الطعام والمطاعم", "fork.knife"},
        {"Sports and events", "الرياضة والفعاليات", "trophy"},
        {"Fun and crazy", "مرح وجنون", "face.smiling"},
        {"Instagram and TikTok", "إنستغرام وتيك توك", "camera"},
        {"Images and photos", "الصور", "photo.artframe"},
        {"Video", "الفيديو", "film"},
        {"Marketing and campaigns", "التسويق والحملات", "megaphone"},
        {"Websites and landing pages", "المواقع وصفحات الهبوط", "globe"},
        {"Websites and apps", "المواقع والتطبيقات", "macwindow"},
        {"Games and apps", "الألعاب والتطبيقات", "gamecontroller"},
        {"Plans and planners", "الخطط والمخططات", "list.bullet.clipboard"},
        {"Shops and marketplaces", "المتاجر والأسواق الإلكترونية", "bag"},
        {"Business and LinkedIn", "الأعمال ولينكدإن", "briefcase"},
        {"Life and money", "الحياة والمال", "banknote"},
        {"Family", "العائلة", "figure.2.and.child.holdinghands"},
        {"Personal", "شخصي", "person.crop.circle"},
        {"Fashion and beauty", "الأزياء والجمال", "tshirt"},
        {"Real estate", "العقارات", "building.2"},
        {"Gulf and Ramadan", "الخليج ورمضان", "sun.horizon"},
        {"Music and voice", "الموسيقى والصوت", "music.note"},
        {"Learning", "التعلّم", "graduationcap"},
    };
    QList<Trend::Category> list;
    for (const Row& row : rows) {
        const QString name = QString::fromUtf8(row.name);
        list.append({name, Words(name, QString::fromUtf8(row.arabic)), QString::fromUtf8(row.symbol)});
    }
    return list;
}

// The group of a trend whose category names none of the list.
QString groupOfKind(const QString& kind) {
    static const QHash<QString, QString> groups = [] {
        QHash<QString, QString> map;
        for (const char* k : {"web", "code", "product"})
            map.insert(QString::fromLatin1(k), QStringLiteral("Websites and apps"));
        for (const char* k : {"social", "marketing"})
            map.insert(QString::fromLatin1(k), QStringLiteral("Instagram and TikTok"));
        map.insert(QStringLiteral("image"), QStringLiteral("Images and photos"));
        map.insert(QStringLiteral("video"), QStringLiteral("Video"));
        for (const char* k : {"business", "email", "data", "research"})
            map.insert(QString::fromLatin1(k), QStringLiteral("Business and LinkedIn"));
        for (const char* k : {"music", "voice"})
            map.insert(QString::fromLatin1(k), QStringLiteral("Music and voice"));
        map.insert(QStringLiteral("learning"), QStringLiteral("Learning"));
        return map;
    }();
    return groups.value(kind, QStringLiteral("Instagram and TikTok"));
}

QStringList graphemes(const QString& text) {
    QStringList out;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    for (qsizetype end = finder.toNextBoundary(); end != -1; end = finder.toNextBoundary()) {
        out.append(text.mid(start, end - start));
        start = end;
    }
    return out;
}

bool isAsciiDigit(const QString& c) {
    return c.size() == 1 && c[0] >= u'0' && c[0] <= u'9';
}

// Two characters read as a decimal number: a sign or a digit, then a digit.
std::optional<int> twoDigitNumber(const QString& first, const QString& second) {
    if (!isAsciiDigit(second))
        return std::nullopt;
    const int units = second[0].unicode() - u'0';
    if (isAsciiDigit(first))
        return (first[0].unicode() - u'0') * 10 + units;
    if (first == u"+")
        return units;
    if (first == u"-")
        return -units;
    return std::nullopt;
}

}  // namespace

const QList<Trend::Category>& Trend::categories() {
    static const QList<Category> list = makeCategories();
    return list;
}

QString Trend::group() const {
    if (category)
        for (const Category& entry : categories())
            if (entry.name == *category)
                return entry.name;
    return groupOfKind(kind);
}

std::optional<QDateTime> Trend::next(const QDateTime& from) const {
    if (!when)
        return std::nullopt;
    const QStringList characters = graphemes(*when);
    if (characters.size() != 5)
        return std::nullopt;
    const std::optional<int> month = twoDigitNumber(characters[0], characters[1]);
    const std::optional<int> day = twoDigitNumber(characters[3], characters[4]);
    if (!month || !day)
        return std::nullopt;
    const QDate today = from.toLocalTime().date();
    // Out-of-range values carry over as a lenient calendar does: February 29
    // of a common year is March 1, month 13 is January of the next year.
    const QDate candidate = QDate(today.year(), 1, 1).addMonths(*month - 1).addDays(*day - 1);
    if (!candidate.isValid())
        return std::nullopt;
    const QDate next = candidate >= today ? candidate : candidate.addYears(1);
    if (!next.isValid())
        return std::nullopt;
    return next.startOfDay();
}

std::optional<int> Trend::daysAway(const QDateTime& from) const {
    const std::optional<QDateTime> day = next(from);
    if (!day)
        return std::nullopt;
    return int(from.toLocalTime().date().daysTo(day->date()));
}

QString Trend::withCurrentName(const QString& text) {
    QString result = text;
    return result.replace(QStringLiteral("Zorvane Prompts"), AppConfig::appName);
}

std::optional<Trend> Trend::fromJson(const QJsonValue& value, QString* error, const QString& where) {
    CatalogueFields json(value, error, where);
    Trend t;
    t.id = json.text(QStringLiteral("id"));
    t.date = json.text(QStringLiteral("date"));
    t.kind = json.text(QStringLiteral("kind"));
    t.hue = json.integer(QStringLiteral("hue"));
    t.title = json.words(QStringLiteral("title"));
    t.summary = json.words(QStringLiteral("summary"));
    t.prompt = json.words(QStringLiteral("prompt"));
    t.credit = json.words(QStringLiteral("credit"));
    t.image = json.optionalText(QStringLiteral("image"));
    t.category = json.optionalText(QStringLiteral("category"));
    t.when = json.optionalText(QStringLiteral("when"));
    t.share = json.optionalWords(QStringLiteral("share"));
    t.needs = json.optionalText(QStringLiteral("needs"));
    t.why = json.optionalWords(QStringLiteral("why"));
    t.fields = json.optionalList<Field>(QStringLiteral("fields"), Field::fromJson);
    t.exclusive = json.optionalBoolean(QStringLiteral("exclusive"));
    if (!json.ok())
        return std::nullopt;
    return t;
}

QJsonObject Trend::toJson() const {
    QJsonObject object{{QStringLiteral("id"), id},
                       {QStringLiteral("date"), date},
                       {QStringLiteral("kind"), kind},
                       {QStringLiteral("hue"), hue},
                       {QStringLiteral("title"), title.toJson()},
                       {QStringLiteral("summary"), summary.toJson()},
                       {QStringLiteral("prompt"), prompt.toJson()},
                       {QStringLiteral("credit"), credit.toJson()}};
    if (image)
        object.insert(QStringLiteral("image"), *image);
    if (category)
        object.insert(QStringLiteral("category"), *category);
    if (when)
        object.insert(QStringLiteral("when"), *when);
    if (share)
        object.insert(QStringLiteral("share"), share->toJson());
    if (needs)
        object.insert(QStringLiteral("needs"), *needs);
    if (why)
        object.insert(QStringLiteral("why"), why->toJson());
    if (fields) {
        QJsonArray gaps;
        for (const Field& field : *fields)
            gaps.append(field.toJson());
        object.insert(QStringLiteral("fields"), gaps);
    }
    if (exclusive)
        object.insert(QStringLiteral("exclusive"), *exclusive);
    return object;
}

bool operator==(const Trend& a, const Trend& b) {
    using CanonicalText::same;
    return same(a.id, b.id) && same(a.date, b.date) && same(a.kind, b.kind) && a.hue == b.hue &&
           same(a.title, b.title) && same(a.summary, b.summary) && same(a.prompt, b.prompt) &&
           same(a.credit, b.credit) && same(a.image, b.image) && same(a.category, b.category) &&
           same(a.when, b.when) && same(a.share, b.share) && same(a.needs, b.needs) && same(a.why, b.why) &&
           same(a.fields, b.fields) && same(a.exclusive, b.exclusive);
}
