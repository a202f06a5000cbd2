#pragma once

#include <QString>
#include <QStringList>

// The interface language, decided once before the application object exists
// and fixed for the whole process through the argument domain of the
// defaults. A later change of the stored choice relaunches the program.
namespace LaunchLanguage {

// The stored choice under "appLanguage" as found at launch; "auto" when none is stored.
QString chosen();

// Whether the interface runs in Arabic: the choice "ar", or "auto" with a
// system whose first preferred language starts with "ar". Any other choice
// ("en", "fr", "AR" …) is English. Case-sensitive throughout.
bool isArabic(const QString& chosen, const QStringList& preferred);

// Writes "AppleTextDirection", "NSForceRightToLeftWritingDirection" (both
// always, false included) and "AppleLanguages" (["ar"] or ["en"]) into the
// argument domain; other entries there stay. Nothing reaches the disk.
void fix(bool arabic);

}  // namespace LaunchLanguage
