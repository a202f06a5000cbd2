#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The symbol names the program uses (the SF Symbols naming, "checkmark.circle.fill")
// mapped to bundled SVG icons of an open-licensed set (Material Symbols,
// rounded, weight 400; Apache 2.0) in the resources' "Symbols" folder. The
// icons are fetched by scripts/fetch-assets.sh, which reads the same table
// through `iconNames()`. An unknown name, or an icon missing from the folder,
// gives nothing.
namespace Symbols {

// The icon of the set that stands for a symbol name.
std::optional<QString> iconName(const QString& symbol);

// The SVG file of a symbol name, when it is in the folder.
std::optional<QString> file(const QString& symbol);

// resources/Symbols.
QString folder();

// Every symbol name of the table, and every icon name it uses (sorted, unique).
QStringList symbolNames();
QStringList iconNames();

}  // namespace Symbols
