#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

class Defaults;

// The design layer's language kit. `isArabic` says whether the interface
// runs in Arabic (taken once, from the languages the program was started
// with); `digits` writes the numbers of a display text in Arabic-Indic digits
// when it does. The kit also carries a language choice of its own, shared
// with the sibling applications; the program's own setting is `L`.
namespace ZVLanguage {

enum class Choice { automatic, en, ar };
QString rawValue(Choice choice);                          // "auto", "en", "ar"
std::optional<Choice> choiceFromRaw(const QString& raw);  // exact
QString title(Choice choice);
QStringList appleLanguages(Choice choice);  // empty for automatic

// The key of the choice in the shared defaults, and the family-wide
// notification posted when it changes.
inline const QString key = QStringLiteral("language");
inline const QString changed = QStringLiteral("com.zorvane.languageChanged");

// True when the first of the program's preferred localisations ("en", "ar")
// is Arabic: the "AppleLanguages" list the program was started with, else
// the desktop's languages. Taken once, on first use; settable (tests).
bool isArabic();
void setArabic(bool arabic);

// Right-to-left when Arabic.
Qt::LayoutDirection direction();
// "ar@numbers=arab" when Arabic, else "en_GB".
QLocale locale();

// `arabic` with its digits converted when the interface is Arabic, else `english`.
QString t(const QString& english, const QString& arabic);
// A built-in text of the layer in the interface's language, digits unchanged
// (the counterpart of a localised resource string).
QString localized(const QString& english, const QString& arabic);

// The numbers of a display text in Arabic-Indic digits when the interface is
// Arabic; technical tokens ("GPT-4", "10:30", "#3", "--rows 5", web
// addresses) keep theirs. Unchanged, without a copy, when not Arabic or
// without ASCII digits.
QString digits(const QString& text);

// The defaults the kit works on: the suite shared with the sibling
// applications (nullptr: none) and the program's own. Both settable.
Defaults* shared();
void setShared(Defaults* defaults);
Defaults& own();
void setOwn(Defaults* defaults);

// The stored choice ("auto" when none, unknown or no shared suite); writing
// stores it, applies it to the own defaults and announces it.
Choice choice();
void setChoice(Choice choice);

// Applies the stored choice at launch (migrating `oldKey` of the own defaults
// when the shared suite has none); true when the process shows the other
// language and must be relaunched.
bool applyAtLaunch(const std::optional<QString>& oldKey = std::nullopt);
// Sets the right-to-left text direction in the argument domain when Arabic.
void mirrorIfArabic(Defaults* defaults = nullptr);
// The date relative to `from`, in the kit's locale ("3 minutes ago").
QString ago(const QDateTime& date, const QDateTime& from = QDateTime::currentDateTime());
// Starts the program again after a second and quits this process.
void reopen();

}  // namespace ZVLanguage
