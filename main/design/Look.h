#pragma once

#include "platform/appearance/Appearance.h"

#include <QString>

#include <optional>

// The stored appearance choice: the defaults string "ZVAppearance", "light"
// or "dark" (exactly); anything else follows the desktop. Read afresh each
// time; the program only reads it. The shell gives it to the application at
// launch (Appearance::shared().setApplication), and glass windows give it
// to themselves when they are made (ZV::setAppearance).
namespace Look {

inline const QString key = QStringLiteral("ZVAppearance");

std::optional<Appearance::Mode> appearance();

}  // namespace Look
