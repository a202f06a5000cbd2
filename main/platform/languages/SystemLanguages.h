#pragma once

#include <QStringList>

#include <optional>

// The user's preferred languages, most preferred first, as BCP 47 tags
// ("ar-EG", "en-US"). On Linux they come from LANGUAGE, LC_ALL, LC_MESSAGES
// and LANG through QLocale; tests replace the list.
namespace SystemLanguages {

QStringList preferred();

// Replaces the system's list until cleared with std::nullopt.
void setOverride(std::optional<QStringList> languages);

}  // namespace SystemLanguages
