#include "design/ZVSymbol.h"

#include "platform/symbols/Symbols.h"

#include <QFile>
#include <QHash>

namespace ZVSymbol {

std::optional<ZVSymbolImage> image(const QString& name, qreal size, QFont::Weight weight,
                                   const QString& label) {
    const auto path = Symbols::file(name);
    if (!path)
        return std::nullopt;
    // The few dozen icons are read once each and kept.
    static QHash<QString, QByteArray> cache;
    auto it = cache.find(*path);
    if (it == cache.end()) {
        QFile file(*path);
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        it = cache.insert(*path, file.readAll());
    }
    return ZVSymbolImage(name, *it, size, weight, label);
}

}  // namespace ZVSymbol
