#pragma once

#include "design/ZVSymbolImage.h"

#include <QFont>
#include <QString>

#include <optional>

// Symbols by their SF Symbols names, from the bundled icon set (platform
// Symbols). The set comes in one weight; the weight is kept on the image for
// callers that size around it.
namespace ZVSymbol {

// The symbol at the point size; nothing when the name is unknown or its icon missing.
std::optional<ZVSymbolImage> image(const QString& name, qreal size = 15, QFont::Weight weight = QFont::Normal,
                                   const QString& label = QString());

}  // namespace ZVSymbol
