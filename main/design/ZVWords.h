#pragma once

#include <QHash>
#include <QSet>
#include <QString>

#include <optional>
#include <vector>

// The interface words that the design layer's sign-in, alert and menu
// pieces share, in the interface language (ZVLanguage::isArabic), with a few
// counting and word-form helpers.
namespace ZVWords {

QString signIn();
QString useAnotherAccount();
QString notNow();
QString browserWait();
QString signOut();
QString signOutMenu();
QString upToDate();
QString cancel();
QString tryAgain();
QString offline();

// "Signed in as <name>", "Continue as <name>".
QString signedIn(const QString& name);
QString continueAs(const QString& name);

// American word forms (lower case) and the British form to suggest; two
// entries suggest a plainer word instead ("utilize" → "use").
const QHash<QString, QString>& british();

// A sync status line for a number of documents ("Up to date" for none).
QString synced(int documents);

// An English count: the number in the user's number format, a space, then
// `one` for 1, otherwise `many` (or `one` + "s" when no plural is given).
QString count(long long n, const QString& one, const std::optional<QString>& many = std::nullopt);

// One American form found in a text: the word as written and its British form.
struct Americanism {
    QString found;
    QString british;
    friend bool operator==(const Americanism&, const Americanism&) = default;
};

// The words of the text that have a British form, in text order (repeats
// included), leaving out the lower-case words in `allow`.
std::vector<Americanism> americanisms(const QString& text,
                                      const QSet<QString>& allow = {QStringLiteral("program"),
                                                                    QStringLiteral("dialog"),
                                                                    QStringLiteral("license")});

// True when the text ends with "…" or "...".
bool isCutShort(const QString& text);

}  // namespace ZVWords

// The number wording of the language kit (design/ZVLanguage.h), kept with
// the shared words that use it.
namespace ZVLanguage {

// The number for the interface: Arabic-Indic digits without grouping in
// Arabic, else the user's number format.
QString n(long long n);

// A counted noun in the interface language. Arabic: 1 gives the singular
// alone, 2 the dual alone, 3 to 10 the number and `arFew`, any other number
// (0 too) the number and `arMany`. English: the number in the user's format,
// then `enOne` for 1, else `enMany`.
QString count(long long n, const QString& enOne, const QString& enMany, const QString& arOne,
              const QString& arTwo, const QString& arFew, const QString& arMany);

}  // namespace ZVLanguage
