#pragma once

#include "vocabulary/Lang.h"
#include "vocabulary/Words.h"

#include <QString>

// The interface language. Its only state is the stored choice under
// "appLanguage"; every call reads it afresh. The shell relaunches on a change,
// so within one process the language stays fixed in practice.
namespace L {

// The defaults key of the stored choice, and the notification posted after it is written.
inline const QString key = QStringLiteral("appLanguage");
inline const QString changed = QStringLiteral("zorvanePromptsLanguageChanged");

// "auto", "en" or "ar" as stored; "auto" when nothing is.
QString choice();
// Stores the choice (also when unchanged) and posts `changed` on the writing thread.
void setChoice(const QString& value);

// The effective language: the stored "en" or "ar", else the system's first
// preferred language ("ar…" gives Arabic, anything else or none English).
Lang lang();
bool isArabic();

// The text for the interface: `arabic` with Arabic-Indic digits, or `english`.
QString t(const QString& english, const QString& arabic);
// The half of a pair for the interface language, unchanged.
QString t(const Words& words);

// A "yyyy-MM-dd" date as day, short month and year in the interface
// language's own order and digits; any other text comes back unchanged.
QString date(const QString& text);

}  // namespace L
