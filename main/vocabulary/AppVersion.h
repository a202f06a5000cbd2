#pragma once

#include <QString>

// The release's version.
namespace AppVersion {

inline const QString version = QStringLiteral("1.7");
inline const QString build = QStringLiteral("54");

}  // namespace AppVersion
