#pragma once

#include <QString>

// The program's fixed identity and the web service's address.
namespace AppConfig {

inline const QString appName = QStringLiteral("Zorvane AI Prompts");
inline const QString bundleID = QStringLiteral("com.zorvane.prompts");
inline const QString appID = QStringLiteral("prompts");

// Defaults keys of the two settings below.
inline const QString websiteKey = QStringLiteral("zorvaneWebsite");
inline const QString teamIDKey = QStringLiteral("zorvaneTeamID");

// The web service's base address, without a trailing slash. A setting: the
// defaults key "zorvaneWebsite" (the argument domain included) overrides the
// built-in address.
QString website();

// The maker's code-signing team identifier; a setting under "zorvaneTeamID".
QString appleTeamID();

}  // namespace AppConfig
