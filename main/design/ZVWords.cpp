#include "design/ZVWords.h"

#include "design/ZVLanguage.h"

#include <QLocale>
#include <QTextBoundaryFinder>

namespace ZVWords {

// The layer's built-in words: English is the key, Arabic its translation.
QString signIn() {
    return ZVLanguage::localized(QStringLiteral("Sign in with Zorvane"),
                                 QStringLiteral("سجّل الدخول عبر Zorvane"));
}
QString useAnotherAccount() {
    return ZVLanguage::localized(QStringLiteral("Use another account"), QStringLiteral("استخدم حسابًا آخر"));
}
QString notNow() {
    return ZVLanguage::localized(QStringLiteral("Not now"), QStringLiteral("ليس الآن"));
}
QString browserWait() {
    return ZVLanguage::localized(
        QStringLiteral("Finish signing in in your browser. This window updates by itself."),
        QStringLiteral("أكمل تسجيل الدخول في متصفحك. تتحدّث هذه النافذة من تلقاء نفسها."));
}
QString signOut() {
    return ZVLanguage::localized(QStringLiteral("Sign out"), QStringLiteral("تسجيل الخروج"));
}
QString signOutMenu() {
    return ZVLanguage::localized(QStringLiteral("Sign Out"), QStringLiteral("تسجيل الخروج"));
}
QString upToDate() {
    return ZVLanguage::localized(QStringLiteral("Up to date"), QStringLiteral("لا جديد"));
}
QString cancel() {
    return ZVLanguage::localized(QStringLiteral("Cancel"), QStringLiteral("إلغاء"));
}
QString tryAgain() {
    return ZVLanguage::localized(QStringLiteral("Try again"), QStringLiteral("حاول مجددًا"));
}
QString offline() {
    return ZVLanguage::localized(QStringLiteral("You're offline. This carries on when you're back."),
                                 QStringLiteral("أنت غير متصل. سيُستأنف هذا عند عودة الاتصال."));
}

QString signedIn(const QString& name) {
    return ZVLanguage::localized(QStringLiteral("Signed in as %1"), QStringLiteral("تم تسجيل الدخول باسم %1"))
        .arg(name);
}

QString continueAs(const QString& name) {
    return ZVLanguage::localized(QStringLiteral("Continue as %1"), QStringLiteral("المتابعة باسم %1"))
        .arg(name);
}

const QHash<QString, QString>& british() {
    static const QHash<QString, QString> table = {
        {QStringLiteral("color"), QStringLiteral("colour")},
        {QStringLiteral("colors"), QStringLiteral("colours")},
        {QStringLiteral("favorite"), QStringLiteral("favourite")},
        {QStringLiteral("favorites"), QStringLiteral("favourites")},
        {QStringLiteral("center"), QStringLiteral("centre")},
        {QStringLiteral("centered"), QStringLiteral("centred")},
        {QStringLiteral("organize"), QStringLiteral("organise")},
        {QStringLiteral("organized"), QStringLiteral("organised")},
        {QStringLiteral("organizing"), QStringLiteral("organising")},
        {QStringLiteral("analyze"), QStringLiteral("analyse")},
        {QStringLiteral("analyzing"), QStringLiteral("analysing")},
        {QStringLiteral("behavior"), QStringLiteral("behaviour")},
        {QStringLiteral("canceled"), QStringLiteral("cancelled")},
        {QStringLiteral("canceling"), QStringLiteral("cancelling")},
        {QStringLiteral("gray"), QStringLiteral("grey")},
        {QStringLiteral("license"), QStringLiteral("licence")},
        {QStringLiteral("catalog"), QStringLiteral("catalogue")},
        {QStringLiteral("optimize"), QStringLiteral("optimise")},
        {QStringLiteral("optimized"), QStringLiteral("optimised")},
        {QStringLiteral("recognize"), QStringLiteral("recognise")},
        {QStringLiteral("customize"), QStringLiteral("customise")},
        {QStringLiteral("customized"), QStringLiteral("customised")},
        {QStringLiteral("synchronize"), QStringLiteral("synchronise")},
        {QStringLiteral("summarize"), QStringLiteral("summarise")},
        {QStringLiteral("prioritize"), QStringLiteral("prioritise")},
        {QStringLiteral("authorize"), QStringLiteral("authorise")},
        {QStringLiteral("authorized"), QStringLiteral("authorised")},
        {QStringLiteral("minimize"), QStringLiteral("minimise")},
        {QStringLiteral("maximize"), QStringLiteral("maximise")},
        {QStringLiteral("initialize"), QStringLiteral("initialise")},
        {QStringLiteral("finalize"), QStringLiteral("finalise")},
        {QStringLiteral("categorize"), QStringLiteral("categorise")},
        {QStringLiteral("apologize"), QStringLiteral("apologise")},
        {QStringLiteral("realize"), QStringLiteral("realise")},
        {QStringLiteral("labeled"), QStringLiteral("labelled")},
        {QStringLiteral("traveled"), QStringLiteral("travelled")},
        {QStringLiteral("modeled"), QStringLiteral("modelled")},
        {QStringLiteral("fulfill"), QStringLiteral("fulfil")},
        {QStringLiteral("enroll"), QStringLiteral("enrol")},
        {QStringLiteral("program"), QStringLiteral("programme")},
        {QStringLiteral("dialog"), QStringLiteral("dialogue")},
        {QStringLiteral("neighbor"), QStringLiteral("neighbour")},
        {QStringLiteral("honor"), QStringLiteral("honour")},
        {QStringLiteral("humor"), QStringLiteral("humour")},
        {QStringLiteral("defense"), QStringLiteral("defence")},
        {QStringLiteral("offense"), QStringLiteral("offence")},
        {QStringLiteral("judgment"), QStringLiteral("judgement")},
        {QStringLiteral("aging"), QStringLiteral("ageing")},
        {QStringLiteral("jewelry"), QStringLiteral("jewellery")},
        {QStringLiteral("personalize"), QStringLiteral("personalise")},
        {QStringLiteral("personalized"), QStringLiteral("personalised")},
        {QStringLiteral("utilize"), QStringLiteral("use")},
        {QStringLiteral("utilise"), QStringLiteral("use")},
    };
    return table;
}

QString synced(int documents) {
    if (documents == 0)
        return upToDate();
    if (!ZVLanguage::isArabic())
        return QStringLiteral("Synced %1 %2")
            .arg(documents)
            .arg(documents == 1 ? QStringLiteral("document") : QStringLiteral("documents"));
    const QString head = QStringLiteral("تمت مزامنة ");
    if (documents == 1)
        return head + QStringLiteral("مستند واحد");
    if (documents == 2)
        return head + QStringLiteral("مستندين");
    const QString number = ZVLanguage::digits(QString::number(documents));
    if (documents >= 3 && documents <= 10)
        return head + number + QStringLiteral(" مستندات");
    return head + number + QStringLiteral(" مستندًا");
}

QString count(long long n, const QString& one, const std::optional<QString>& many) {
    const QString noun = n == 1 ? one : many.value_or(one + QLatin1Char('s'));
    return QLocale().toString(n) + QLatin1Char(' ') + noun;
}

std::vector<Americanism> americanisms(const QString& text, const QSet<QString>& allow) {
    std::vector<Americanism> found;
    QTextBoundaryFinder words(QTextBoundaryFinder::Word, text);
    qsizetype start = 0;
    while (words.toNextBoundary() != -1) {
        const qsizetype end = words.position();
        const QString word = text.mid(start, end - start);
        start = end;
        const QString lower = word.toLower();
        const auto it = british().constFind(lower);
        if (it != british().cend() && !allow.contains(lower))
            found.push_back({word, *it});
    }
    return found;
}

bool isCutShort(const QString& text) {
    return text.endsWith(QChar(0x2026)) || text.endsWith(QStringLiteral("..."));
}

}  // namespace ZVWords

namespace {

// Arabic-Indic digits, one by one, with the sign kept in front: a lone
// "-5" would otherwise read to the digit rule like the tail of "GPT-5".
QString arabicNumber(long long n) {
    const QString plain = ZVLanguage::digits(QString::number(n < 0 ? -n : n));
    return n < 0 ? QLatin1Char('-') + plain : plain;
}

}  // namespace

namespace ZVLanguage {

QString n(long long n) {
    if (isArabic())
        return arabicNumber(n);
    return QLocale().toString(n);
}

QString count(long long n, const QString& enOne, const QString& enMany, const QString& arOne,
              const QString& arTwo, const QString& arFew, const QString& arMany) {
    if (!isArabic())
        return QLocale().toString(n) + QLatin1Char(' ') + (n == 1 ? enOne : enMany);
    if (n == 1)
        return arOne;
    if (n == 2)
        return arTwo;
    return arabicNumber(n) + QLatin1Char(' ') + (n >= 3 && n <= 10 ? arFew : arMany);
}

}  // namespace ZVLanguage
